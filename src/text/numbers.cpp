#include "text/numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "text/errors.h"
#include "text/strings.h"

namespace greenhouse {
namespace {

/// Plain in the free form: leading digits from the place of .0000001 to that of 1000000.
constexpr int kLowestPlainPlace = -7;
constexpr int kHighestPlainPlace = 6;
constexpr int kDoubleDigits = 15;

int DigitCount(const Decimal& value) {
  return value.IsZero() ? 1 : value.LeadingPlace() - value.Exponent() + 1;
}

Decimal Magnitude(const Decimal& value) { return value.Sign() < 0 ? -value : value; }

/// Every digit of a value that is not negative, no zero before the point: "64", ".053", "3000".
std::string PlainDigits(const Decimal& magnitude) {
  std::string text = magnitude.Text();
  if (text.starts_with("0.")) text.erase(0, 1);
  return text;
}

/// "1.2345678E+07" for a value that is not negative, with at least so many digits ("2.0E-26").
std::string ExponentDigits(const Decimal& magnitude, int digits = 1) {
  if (magnitude.IsZero()) return "0";
  const int place = magnitude.LeadingPlace();
  std::string text = Decimal::Of(magnitude.Units(), magnitude.Exponent() - place).Text();
  if (digits > 1 && text.size() == 1) text += '.';
  if (std::ssize(text) < digits + 1 && digits > 1) text.append(digits + 1 - text.size(), '0');
  text += place < 0 ? "E-" : "E+";
  if (std::abs(place) < 10) text += '0';
  return text + std::to_string(std::abs(place));
}

std::string WithSign(const Decimal& value, std::string digits) {
  if (value.Sign() < 0) digits.insert(0, 1, '-');
  return digits;
}

/// The length of the number at the start of a text, 0 when there is none.
std::size_t NumberLength(std::string_view text) {
  std::size_t end = 0;
  const auto take = [&](std::string_view choices) {
    const bool found = end < text.size() && choices.find(text[end]) != std::string_view::npos;
    if (found) ++end;
    return found;
  };
  const auto take_digits = [&] {
    const std::size_t start = end;
    while (end < text.size() && IsDigit(text[end])) ++end;
    return end > start;
  };

  take("+-");
  const bool has_whole_part = take_digits();
  const bool has_fraction = take(".") && take_digits();
  if (!has_whole_part && !has_fraction) return 0;

  const std::size_t mantissa_end = end;
  if (!take("EeDd")) return mantissa_end;
  take("+-");
  return take_digits() ? end : mantissa_end;
}

double ValueOf(std::string_view number) {
  std::string text = ToUpper(number);
  std::ranges::replace(text, 'D', 'E');  // The exponent letter of double precision.
  return std::strtod(text.c_str(), nullptr);
}

}  // namespace

int ToInt(double value) {
  constexpr double kLargest = 1e9;
  if (std::isnan(value)) return 0;
  return static_cast<int>(std::nearbyint(std::clamp(value, -kLargest, kLargest)));
}

int FloorToInt(double value) { return ToInt(std::floor(value)); }

float RoundToDecimals(float value, int decimals) {
  const auto scale = static_cast<float>(std::pow(10, decimals));
  return std::floor(value * scale + 0.5F) / scale;
}

void RequireFinite(double value) {
  if (!std::isfinite(value)) {
    throw ValueError("Overflow: a result is too large or undefined with these values");
  }
}

ShownNumber::ShownNumber(float value) : value_(Decimal::OfFigure(value)) {}

ShownNumber::ShownNumber(double value) {
  // Fifteen digits: every text of that many comes back from its double as typed, and the noise of
  // a computation in the last bits (0.30000000000000004) does not show.
  RequireFinite(value);
  std::array<char, 32> buffer{};
  const auto end = std::to_chars(buffer.begin(), buffer.end(), value, std::chars_format::scientific,
                                 kDoubleDigits - 1)
                       .ptr;
  value_ = *Decimal::Parse(std::string_view(buffer.data(), end));
}

std::string NumberText(const ShownNumber& value) {
  const Decimal& number = value.Value();
  const int place = number.LeadingPlace();
  const bool plain = place >= kLowestPlainPlace && place <= kHighestPlainPlace;
  const Decimal magnitude = Magnitude(number);
  return WithSign(number, plain ? PlainDigits(magnitude) : ExponentDigits(magnitude));
}

std::string SignedText(const ShownNumber& value) {
  return (value.Value().Sign() < 0 ? "" : " ") + NumberText(value);
}

std::string FreeForm(const ShownNumber& value) { return SignedText(value) + ' '; }

std::string NumberTextWithin(const ShownNumber& value, int width) {
  const Decimal& number = value.Value();
  const int all_digits = DigitCount(number);
  const int place = number.LeadingPlace();
  // Every digit, plain, where it fits. Otherwise the form that keeps most of the value's digits;
  // the plain one where they tie, so that an exponent stands only where the whole part does not.
  if (std::string whole = WithSign(number, PlainDigits(Magnitude(number))); Width(whole) <= width)
    return whole;
  std::string best;
  int best_digits = 0;
  const auto consider = [&](const Decimal& shown, std::string text, int digits) {
    text = WithSign(shown, std::move(text));
    if (Width(text) > width || digits <= best_digits) return;
    best = std::move(text);
    best_digits = digits;
  };
  // Plain with fewer and fewer decimals, never giving up a whole digit.
  for (int decimals = std::max(0, -number.Exponent()); decimals >= 0; --decimals) {
    const Decimal shown = number.CutTo(-decimals, Cut::kNearest);
    const int digits = shown == number ? all_digits : place + decimals + 1;
    if (digits < 1 || shown.IsZero()) continue;
    // Zeros that were rounded to stay: "1235.0" for 1234.96 in six places.
    std::string text = FixedText(Magnitude(shown), decimals, false);
    if (text.starts_with("0.")) text.erase(0, 1);
    consider(shown, text, digits);
  }
  if (number.IsZero()) consider(number, "0", 1);
  for (int digits = all_digits; digits >= 1; --digits) {
    const Decimal shown = number.WithDigits(digits, Cut::kNearest);
    consider(shown, ExponentDigits(Magnitude(shown), digits), digits);
  }
  return best_digits > 0 ? best : Repeat("%", width);
}

std::string FreeFormWithin(const ShownNumber& value, int width) {
  // A negative value's sign is part of its text; another has a blank there.
  if (value.Value().Sign() < 0) return NumberTextWithin(value, width - 1) + ' ';
  return ' ' + NumberTextWithin(value, width - 2) + ' ';
}

Decimal ShownSum(std::span<const float> parts) {
  Decimal sum;
  for (const float part : parts) sum += Decimal::OfFigure(part);
  return sum;
}

std::string FixedText(const Decimal& value, int decimals, bool point) {
  const Decimal shown = value.CutTo(-decimals, Cut::kNearest);
  const WideInteger units = shown.Units() < 0 ? -shown.Units() : shown.Units();
  if (units > std::numeric_limits<std::uint64_t>::max()) {
    std::string text = shown.Text();  // its sign, and no zeros after its last digit
    const std::size_t dot = text.find('.');
    const int has = dot == std::string::npos ? 0 : static_cast<int>(text.size() - dot - 1);
    if (dot == std::string::npos && (decimals > 0 || point)) text += '.';
    text.append(static_cast<std::size_t>(decimals - has), '0');
    return text;
  }
  // The digits of its units and the zeros after them: units of the last decimal.
  std::array<char, 24> buffer{};
  char* const end = buffer.data() + buffer.size();
  char* first = end;
  for (auto small = static_cast<std::uint64_t>(units); first == end || small != 0; small /= 10) {
    *--first = static_cast<char>('0' + small % 10);
  }
  std::string text;
  if (shown.Sign() < 0) text += '-';
  const int zeros = shown.Exponent() + decimals;  // after the digits of its units
  const int digits = static_cast<int>(end - first) + zeros;
  if (digits <= decimals) text.append(static_cast<std::size_t>(decimals + 1 - digits), '0');
  text.append(first, end);
  text.append(static_cast<std::size_t>(zeros), '0');
  if (decimals > 0 || point) text.insert(text.size() - static_cast<std::size_t>(decimals), 1, '.');
  return text;
}

float LeadingNumber(std::string_view text) {
  text = Trim(text);
  return ToSingle(ValueOf(text.substr(0, NumberLength(text))));
}

std::string FullNumberText(double value) {
  // Seven digits or fewer as the free form has them; more in full, without an exponent.
  if (DigitCount(Decimal::OfDouble(value)) <= 7) return NumberText(value);
  std::array<char, 40> buffer{};
  const auto end = std::to_chars(buffer.begin(), buffer.end(), value, std::chars_format::fixed).ptr;
  std::string digits(buffer.data(), end);
  const std::size_t sign = value < 0 ? 1 : 0;
  if (digits.compare(sign, 2, "0.") == 0) digits.erase(sign, 1);  // No zero before the point.
  return digits;
}

std::optional<double> ParseNumber(std::string_view text) {
  text = Trim(text);
  if (text.empty() || NumberLength(text) != text.size()) return std::nullopt;
  return ValueOf(text);
}

float ToSingle(double value) {
  constexpr double kLargest = std::numeric_limits<float>::max();
  return static_cast<float>(std::clamp(value, -kLargest, kLargest));
}

}  // namespace greenhouse
