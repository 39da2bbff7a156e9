// The solver of the production scheduling model: reads "aft_sort.dat", finds the optimum and
// writes "aft_ilp.dat", or a "NOT" line that says why there is none.
#pragma once

#include "common/reduced_model.h"
#include "platform/folder.h"

namespace greenhouse::ilp {

inline constexpr int kTimeLimitMs = 5000;

/// The proven optimum of the model as its file writes it: of the real-valued model, or in whole
/// numbers for the integer technique. Real values have the seven significant digits of the answer
/// file, or as many more as it takes for every row to hold exactly.
SolverAnswer Solve(const ReducedModel& model, int time_limit_ms = kTimeLimitMs);

/// Reads the model and writes the answer, also when the model cannot be read.
void SolveModelFile(Folder& folder, int time_limit_ms = kTimeLimitMs);

}  // namespace greenhouse::ilp
