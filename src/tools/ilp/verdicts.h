// The solver's "NOT" lines.
#pragma once

#include <string>
#include <string_view>

#include "common/reduced_model.h"

namespace greenhouse::ilp {

// Turns a reason, one of these constants or the caller's own text, into an answer that holds no
// values.
inline constexpr std::string_view kNoPlan = "no plan meets every constraint";
inline constexpr std::string_view kUnbounded =
    "the objective grows without bound (a crop that no constraint limits)";

// The reason comes without the prefix, which is added here: kNoPlan gives "NOT solved: no plan
// meets every constraint".
inline SolverAnswer Failure(std::string_view reason) {
  return {.Values = {}, .Failure = "NOT solved: " + std::string(reason)};
}

}  // namespace greenhouse::ilp
