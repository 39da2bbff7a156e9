#include "text/limits.h"

#include <cmath>

#include "text/numbers.h"
#include "text/strings.h"

namespace greenhouse {

namespace {

/// A limit in a message, in digits wherever they fit a line: "1000000000", not "1E+09".
std::string LimitText(float value) { return std::string(Trim(FreeFormWithin(value, 16))); }

}  // namespace

std::optional<std::string> Objection(float value, const Limits& limits) {
  if (value >= limits.Min && value <= limits.Max && (!limits.Whole || value == std::floor(value))) {
    return std::nullopt;
  }
  if (limits.Whole) {
    return "Must be a whole number from " + LimitText(limits.Min) + " to " + LimitText(limits.Max);
  }
  if (value > limits.Max) return "Must be at most " + LimitText(limits.Max);
  // A small least value only keeps a divisor away from 0; a larger one is what the user must know.
  if (limits.Min > 0 && limits.Min < 1 && value <= 0) return "Must be above 0";
  if (limits.Min == 0) return "Must not be negative";
  return "Must be at least " + LimitText(limits.Min);
}

std::string Wanted(const Limits& limits) {
  if (limits.Whole) {
    return "a whole number from " + LimitText(limits.Min) + " to " + LimitText(limits.Max);
  }
  const bool has_max = limits.Max < kLargestValue;
  // As in the refusals above: a small least value only keeps a divisor away from 0.
  std::string least;
  if (limits.Min > 0 && limits.Min < 1) {
    least = "above 0";
  } else if (limits.Min == 0) {
    least = has_max ? "from 0" : "of 0 or more";
  } else if (limits.Min > -kLargestValue) {
    least = (has_max ? "from " : "of at least ") + LimitText(limits.Min);
  }
  if (!has_max) return least.empty() ? "a number" : "a number " + least;
  const std::string most = LimitText(limits.Max);
  if (least.empty()) return "a number of at most " + most;
  return "a number " + least + (least == "above 0" ? " and at most " : " to ") + most;
}

}  // namespace greenhouse
