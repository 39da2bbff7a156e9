// Numbers to and from their free form. Writing an infinite or undefined value throws a ValueError,
// so that none ever reaches a screen or a file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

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

/// At most seven significant digits and no blanks: "64", "-.53", "1.234568E+07".
std::string NumberText(double value);

/// With a blank in the place of the sign: " 64", "-.53".
std::string SignedText(double value);

/// The free number form: " 64 ", "-.53 ".
std::string FreeForm(double value);

/// `NumberText` in at most `width` characters: with fewer significant digits, rounded, where the
/// seven do not fit ("1.2346E+08" for 123456789 in 10), and all "%" where no form fits.
std::string NumberTextWithin(double value, int width);

/// `FreeForm` in at most `width` characters, its trailing blank included, for a field that ends
/// where the next one starts.
std::string FreeFormWithin(double value, int width);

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
