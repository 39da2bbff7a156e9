// Decimal figures as whole numbers of one unit: the form in which a model's decisions are exact.
#pragma once

#include <optional>
#include <vector>

#include "text/decimal.h"

namespace greenhouse {

/// The exponent of the unit at which every one of these decimals is a whole number: the least
/// exponent of those that are not 0, and never above `most`; `most` where all are 0.
int CommonExponent(const std::vector<Decimal>& values, int most);

/// Figures as whole numbers without a common divisor: figure = Units × Divisor × 10^Exponent.
/// Throws a ValueError where they need more than 38 digits.
struct WholeUnits {
  std::vector<WideInteger> Units;
  int Exponent = 0;
  WideInteger Divisor = 0;  ///< 0 where every figure is 0.

  /// Whether every unit is a whole number that double precision holds exactly (2^53 at most).
  bool FitDouble() const;
};

WholeUnits InWholeUnits(const std::vector<Decimal>& figures);

}  // namespace greenhouse
