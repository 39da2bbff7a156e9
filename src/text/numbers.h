// Numbers to and from their free form. Writing an infinite or undefined value throws a ValueError,
// so that none ever reaches a screen or a file.
#pragma once

#include <concepts>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "text/decimal.h"

namespace greenhouse {

/// The one way from a real to an integer: the nearest, a half going to the even neighbour.
/// Saturates at a thousand million, so that two results can be added; an undefined value gives 0.
int ToInt(double value);

/// The largest integer not above the value, saturating like `ToInt`.
int FloorToInt(double value);

/// Rounded to so many decimals, a half going up.
float RoundToDecimals(float value, int decimals);

/// Throws a ValueError for an infinite or undefined value.
void RequireFinite(double value);

/// A number to be shown, as the decimal that it stands for: a single-precision figure its shortest
/// decimal ("62.4", not 62.400002; 680932000, not 680931968), a double its nearest decimal of 15
/// significant digits, a whole number itself. An infinite or undefined value throws a ValueError.
class ShownNumber {
 public:
  ShownNumber(float value);   // NOLINT(google-explicit-constructor): every figure is shown so
  ShownNumber(double value);  // NOLINT(google-explicit-constructor)
  template <std::integral Whole>
  ShownNumber(Whole value) : value_(Decimal::Of(value)) {}  // NOLINT(google-explicit-constructor)
  ShownNumber(const Decimal& value) : value_(value) {}      // NOLINT(google-explicit-constructor)

  const Decimal& Value() const { return value_; }

 private:
  Decimal value_;
};

/// The free form without blanks: every digit of the shown decimal, plain from .0000001 up to
/// 9999999 and with an exponent beyond: "64", "-.53", "1.2345678E+07", "6.80932E+08".
std::string NumberText(const ShownNumber& value);

/// With a blank in the place of the sign: " 64", "-.53".
std::string SignedText(const ShownNumber& value);

/// The free number form: " 64 ", "-.53 ".
std::string FreeForm(const ShownNumber& value);

/// The number in at most `width` characters with as many of its digits as fit: plain where its
/// whole part fits ("12111391" in 8, "1234.6" for 1234.5678 in 6), otherwise with an exponent
/// ("1.2346E+08" for 123456789 in 10), and all "%" where no form fits.
std::string NumberTextWithin(const ShownNumber& value, int width);

/// `NumberTextWithin` as a free form of at most `width` characters, its trailing blank included,
/// for a field that ends where the next one starts.
std::string FreeFormWithin(const ShownNumber& value, int width);

/// The exact sum of the decimals that the figures stand for: a total shown beside its parts, which
/// equals what the user adds up (672000000 + 8932000 = 680932000, where single precision would
/// keep 680931968). Throws a ValueError where the sum needs more than 38 digits.
Decimal ShownSum(std::span<const float> parts);

/// The decimal text of a value cut to `decimals` places, a half going away from zero, with
/// exactly that many decimals and its sign ("-12.50", "0.40", "-0" never: "0"); with `point`,
/// a point even without decimals ("3.").
std::string FixedText(const Decimal& value, int decimals, bool point);

/// The number that a text begins with, after any blanks; 0 when there is none. A magnitude beyond
/// single precision gives the largest real.
float LeadingNumber(std::string_view text);

/// The digits of `NumberText`, or as many more as the value needs to read back as itself:
/// "139999.99" where seven digits would give "140000".
std::string FullNumberText(double value);

/// The value of a text that is one number and nothing else but blanks.
std::optional<double> ParseNumber(std::string_view text);

/// The nearest single-precision value, and the largest one for a magnitude beyond them all.
float ToSingle(double value);

}  // namespace greenhouse
