/*
 * Scales decimal figures to whole numbers of a shared power of ten, then divides out their common
 * divisor.
 */
#include "common/whole_units.h"

#include <algorithm>
#include <climits>

namespace greenhouse {

int CommonExponent(const std::vector<Decimal>& values, int most) {
  int exponent = most;
  for (const Decimal& value : values) {
    // Zero is whole in any unit, so it must not lower the exponent.
    if (!value.IsZero()) exponent = std::min(exponent, value.Exponent());
  }
  return exponent;
}

bool WholeUnits::FitDouble() const {
  constexpr WideInteger kLargestWhole = WideInteger{1} << 53;
  return std::ranges::all_of(
      Units, [](WideInteger u) { return u <= kLargestWhole && -u <= kLargestWhole; });
}

WholeUnits InWholeUnits(const std::vector<Decimal>& figures) {
  WholeUnits whole;
  whole.Exponent = CommonExponent(figures, INT_MAX);
  // INT_MAX is left over when the list is empty or holds only zeros.
  if (whole.Exponent == INT_MAX) whole.Exponent = 0;
  for (const Decimal& decimal : figures) {
    whole.Units.push_back(decimal.UnitsAt(whole.Exponent));
    whole.Divisor = CommonDivisor(whole.Divisor, whole.Units.back());
  }
  // Figures 0.5 and 1.25 give units 50 and 125 at exponent -2, then 2 and 5 with divisor 25. A
  // divisor of 0 must not be divided by.
  if (whole.Divisor != 0) {
    for (WideInteger& units : whole.Units) units /= whole.Divisor;
  }
  return whole;
}

}  // namespace greenhouse
