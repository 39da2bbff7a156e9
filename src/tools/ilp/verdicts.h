// The solver's "NOT" lines, and its exact test of a row.
#pragma once

#include <string>
#include <string_view>

#include "common/reduced_model.h"
#include "text/decimal.h"

namespace greenhouse::ilp {

inline constexpr std::string_view kNoPlan = "no plan meets every constraint";
inline constexpr std::string_view kUnbounded =
    "the objective grows without bound (a crop that no constraint limits)";

inline SolverAnswer Failure(std::string_view reason) {
  return {.Values = {}, .Failure = "NOT solved: " + std::string(reason)};
}

/// Whether a row's sum meets its limit, exactly.
inline bool Holds(RowSense sense, const Decimal& sum, const Decimal& limit) {
  return sense == RowSense::kAtMost    ? sum <= limit
         : sense == RowSense::kAtLeast ? sum >= limit
                                       : sum == limit;
}

}  // namespace greenhouse::ilp
