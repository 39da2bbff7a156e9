// The whole-number optimum of the model, proved in the file's decimals.
#pragma once

#include "common/reduced_model.h"

namespace greenhouse::ilp {

/// The best whole-number plan, by a branch and bound whose every cut-off is proved on rows in
/// double precision that hold every whole plan that meets the file's rows: by dual bounds with
/// room for their rounding, or by exact rational arithmetic. A plan is taken only after it meets
/// every row in the file's decimals. Otherwise a true verdict (no plan, unbounded), or "NOT solved"
/// where the proof does not end within the time limit or needs more digits than exact arithmetic
/// holds.
SolverAnswer ProvenWholeOptimum(const ReducedModel& model, int time_limit_ms);

}  // namespace greenhouse::ilp
