// A linear programme as the solver library takes it.
#pragma once

#include <glpk.h>

#include <limits>
#include <memory>
#include <vector>

namespace greenhouse::ilp {

using Problem = std::unique_ptr<glp_prob, decltype(&glp_delete_prob)>;

inline constexpr double kInfinity = std::numeric_limits<double>::infinity();

/// Low <= the sum of Coefficients × values <= High.
struct LpRow {
  std::vector<double> Coefficients;
  double Low = -kInfinity;
  double High = kInfinity;
};

/// Every value at least 0, the objective maximised or minimised.
Problem BuildProblem(const std::vector<LpRow>& rows, const std::vector<double>& objective,
                     bool maximise);

}  // namespace greenhouse::ilp
