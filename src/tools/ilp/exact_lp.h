// The real-valued optimum of the model in exact rational arithmetic.
#pragma once

#include <gmpxx.h>

#include <vector>

#include "tools/ilp/exact_model.h"

namespace greenhouse::ilp {

enum class LpVerdict { kOptimal, kInfeasible, kUnbounded };

struct ExactLpAnswer {
  LpVerdict Verdict = LpVerdict::kInfeasible;
  std::vector<mpq_class> Values;  ///< At the optimum
  mpq_class Worth;                ///< Of the objective as the file writes it
};

/// The simplex method on the rows as written, every value at least 0, in exact rationals with
/// Bland's rule, so that it ends on every model: the optimum or a true verdict. Its steps grow
/// with the rows and the variables only, so it suits one solve of a model, not every node of a
/// branch and bound.
ExactLpAnswer SolveExactly(const ExactModel& model, bool maximise);

}  // namespace greenhouse::ilp
