// Exact decimal numbers, for the decisions that are taken in the figures as typed: a sum against
// a limit, two plans of equal worth, a whole-number plan against its rows.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace greenhouse {

/// A signed integer of 128 bits: 38 decimal digits, room for the product of three figures.
__extension__ typedef __int128 WideInteger;  // NOLINT(modernize-use-using)

enum class Cut { kDown, kUp, kNearest };

/// Units × 10^Exponent, exactly. The one rule where a figure does not fit: arithmetic that would
/// need more than 38 digits throws a ValueError, so that no result is ever rounded without a word.
/// Cutting to a place (`CutTo`, `WithDigits`) never needs more, whatever the value: the number
/// forms show every figure through it.
class Decimal {
 public:
  constexpr Decimal() = default;
  /// Units × 10^exponent.
  static Decimal Of(WideInteger units, int exponent = 0);
  /// The shortest decimal that reads back as this double: the decimal that a text of up to 15
  /// significant digits gave it.
  static Decimal OfDouble(double value);
  /// The shortest decimal that reads back as this single-precision figure: the decimal that was
  /// typed or read for it ("62.4", not 62.400002; 680932000, not 680931968). Eight digits at
  /// most for nearly every figure, nine for a few.
  static Decimal OfFigure(float value);
  /// The exact value of a text that is one number ("-1.5", ".25", "3E+02"), blanks around it
  /// allowed; nothing otherwise.
  static std::optional<Decimal> Parse(std::string_view text);

  WideInteger Units() const { return units_; }
  int Exponent() const { return exponent_; }
  bool IsZero() const { return units_ == 0; }
  bool IsWhole() const { return exponent_ >= 0; }
  int Sign() const { return units_ > 0 ? 1 : units_ < 0 ? -1 : 0; }

  /// The units of this value at a power of ten not above its own; throws when they need more
  /// than 38 digits or the value is not a whole number of them.
  WideInteger UnitsAt(int exponent) const;

  /// A whole multiple of 10^exponent, on the side asked for (a half goes away from zero).
  Decimal CutTo(int exponent, Cut cut) const;
  /// The value with at most so many significant digits, cut on the side asked for.
  Decimal WithDigits(int digits, Cut cut) const;
  /// The place of its leading digit: 0 for 1 to 9, -1 for .1 to .9; 0 for zero.
  int LeadingPlace() const;
  /// The largest whole number not above the value, and the smallest not below it.
  Decimal Floor() const { return CutTo(0, Cut::kDown); }
  Decimal Ceil() const { return CutTo(0, Cut::kUp); }

  /// The nearest double.
  double ToDouble() const;
  /// All its digits, without exponent: "-12.5", "0.25", "3000".
  std::string Text() const;

  friend Decimal operator+(const Decimal& a, const Decimal& b);
  friend Decimal operator-(const Decimal& a, const Decimal& b);
  friend Decimal operator*(const Decimal& a, const Decimal& b);
  friend Decimal operator-(const Decimal& a) { return Of(-a.units_, a.exponent_); }
  Decimal& operator+=(const Decimal& b) { return *this = *this + b; }
  Decimal& operator-=(const Decimal& b) { return *this = *this - b; }
  Decimal& operator*=(const Decimal& b) { return *this = *this * b; }
  friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b);
  friend bool operator==(const Decimal& a, const Decimal& b) = default;

 private:
  WideInteger units_ = 0;
  int exponent_ = 0;
};

/// 10^exponent for 0 to 38; throws beyond.
WideInteger PowerOfTen(int exponent);

/// Throws a ValueError when a × b needs more than 38 digits.
WideInteger CheckedProduct(WideInteger a, WideInteger b);
WideInteger CheckedSum(WideInteger a, WideInteger b);

/// The greatest common divisor of the magnitudes; 0 for two zeros.
WideInteger CommonDivisor(WideInteger a, WideInteger b);

/// The nearest double of a wide integer.
double ToDouble(WideInteger value);

/// The largest whole number not above a / b, for b > 0; in 64 bits where a and b fit them.
inline WideInteger FloorDivided(WideInteger a, WideInteger b) {
  constexpr WideInteger kSmall = INT64_MAX;
  if (a <= kSmall && a >= -kSmall && b <= kSmall) {
    const auto small_a = static_cast<std::int64_t>(a);
    const auto small_b = static_cast<std::int64_t>(b);
    const std::int64_t quotient = small_a / small_b;
    return (small_a % small_b != 0 && small_a < 0) ? quotient - 1 : quotient;
  }
  const WideInteger quotient = a / b;
  return (a % b != 0 && a < 0) ? quotient - 1 : quotient;
}

/// The smallest whole number not below a / b, for b > 0.
inline WideInteger CeilDivided(WideInteger a, WideInteger b) { return -FloorDivided(-a, b); }

}  // namespace greenhouse
