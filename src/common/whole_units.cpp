#include "common/whole_units.h"

#include <algorithm>
#include <climits>

namespace greenhouse {

int CommonExponent(const std::vector<Decimal>& values, int most) {
  int exponent = most;
  for (const Decimal& value : values) {
    if (!value.IsZero()) exponent = std::min(exponent, value.Exponent());
  }
  return exponent;
}

bool WholeUnits::FitDouble() const {
  constexpr WideInteger kLargestWhole = WideInteger{1} << 53;
  return std::ranges::all_of(
      Units, [](WideInteger u) { return u <= kLargestWhole && -u <= kLargestWhole; });
}

WholeUnits InWholeUnits(const std::vector<double>& figures) {
  std::vector<Decimal> decimals;
  decimals.reserve(figures.size());
  for (const double figure : figures) decimals.push_back(Decimal::OfDouble(figure));
  WholeUnits whole;
  whole.Exponent = CommonExponent(decimals, INT_MAX);
  if (whole.Exponent == INT_MAX) whole.Exponent = 0;
  for (const Decimal& decimal : decimals) {
    whole.Units.push_back(decimal.UnitsAt(whole.Exponent));
    whole.Divisor = CommonDivisor(whole.Divisor, whole.Units.back());
  }
  if (whole.Divisor != 0) {
    for (WideInteger& units : whole.Units) units /= whole.Divisor;
  }
  return whole;
}

}  // namespace greenhouse
