#pragma once

#include <optional>
#include <string>

namespace greenhouse {

/// No quantity of a greenhouse is larger than this, and no divisor smaller.
inline constexpr float kLargestValue = 1e9F;
inline constexpr float kSmallestPositive = 1e-6F;

/// The values that an input may take, typed or read from a file. Both ends belong to it.
struct Limits {
  float Min = -kLargestValue;
  float Max = kLargestValue;
  bool Whole = false;
};

inline constexpr Limits kAnyValue{};
inline constexpr Limits kNotNegative{.Min = 0};
inline constexpr Limits kPositive{.Min = kSmallestPositive};

constexpr Limits Between(float min, float max) { return {.Min = min, .Max = max}; }

constexpr Limits WholeNumber(int min, int max) {
  return {.Min = static_cast<float>(min), .Max = static_cast<float>(max), .Whole = true};
}

/// Why a value is refused, in a few words; nothing when it lies within the limits.
std::optional<std::string> Objection(float value, const Limits& limits);

/// What a value within the limits is, for a message: "a number", "a number above 0", "a whole
/// number from 1 to 20".
std::string Wanted(const Limits& limits);

}  // namespace greenhouse
