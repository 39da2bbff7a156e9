#include "text/limits.h"

#include <cmath>

#include "text/numbers.h"

namespace greenhouse {

std::optional<std::string> Objection(float value, const Limits& limits) {
  if (value >= limits.Min && value <= limits.Max && (!limits.Whole || value == std::floor(value))) {
    return std::nullopt;
  }
  if (limits.Whole) {
    return "Must be a whole number from " + NumberText(limits.Min) + " to " +
           NumberText(limits.Max);
  }
  if (value > limits.Max) return "Must be at most " + NumberText(limits.Max);
  // A small least value only keeps a divisor away from 0; a larger one is what the user must know.
  if (limits.Min > 0 && limits.Min < 1 && value <= 0) return "Must be above 0";
  if (limits.Min == 0) return "Must not be negative";
  return "Must be at least " + NumberText(limits.Min);
}

}  // namespace greenhouse
