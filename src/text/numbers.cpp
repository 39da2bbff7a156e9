#include "text/numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "text/errors.h"
#include "text/strings.h"

namespace greenhouse {
namespace {

constexpr int kSignificantDigits = 7;

/// The value is Digits[0].Digits[1...] times ten to the Exponent; Digits ends in no zero.
struct DigitForm {
  std::string Digits;
  int Exponent = 0;
};

/// Rounded from the exact value to so many significant digits.
DigitForm ToDecimal(double magnitude, int significant_digits = kSignificantDigits) {
  std::array<char, 32> buffer{};
  std::to_chars(buffer.begin(), buffer.end(), magnitude, std::chars_format::scientific,
                significant_digits - 1);
  const std::string text = buffer.data();  // d.dddddde+xx, or de+xx for one digit
  const std::size_t mark = text.find('e');
  std::string digits = text.substr(0, mark);
  std::erase(digits, '.');
  digits.erase(digits.find_last_not_of('0') + 1);
  return {.Digits = digits, .Exponent = std::stoi(text.substr(mark + 1))};
}

std::string ExponentForm(const DigitForm& number) {
  std::string text = number.Digits;
  if (text.size() > 1) text.insert(1, 1, '.');
  text += number.Exponent < 0 ? "E-" : "E+";
  if (std::abs(number.Exponent) < 10) text += '0';
  return text + std::to_string(std::abs(number.Exponent));
}

std::string PlainForm(const DigitForm& number) {
  if (number.Exponent < 0) return '.' + Repeat("0", -number.Exponent - 1) + number.Digits;
  const int whole_digits = number.Exponent + 1;
  const int missing = whole_digits - Width(number.Digits);
  if (missing >= 0) return number.Digits + Repeat("0", missing);
  return std::string(number.Digits).insert(whole_digits, 1, '.');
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

std::string NumberText(double value) {
  RequireFinite(value);
  if (value == 0) return "0";
  const DigitForm number = ToDecimal(std::abs(value));
  const bool plain = number.Exponent >= -kSignificantDigits && number.Exponent < kSignificantDigits;
  return (value < 0 ? "-" : "") + (plain ? PlainForm(number) : ExponentForm(number));
}

std::string SignedText(double value) { return (value < 0 ? "" : " ") + NumberText(value); }

std::string FreeForm(double value) { return SignedText(value) + ' '; }

std::string NumberTextWithin(double value, int width) {
  std::string text = NumberText(value);
  if (Width(text) <= width) return text;
  const std::string sign = value < 0 ? "-" : "";
  // All seven digits first: a small value whose plain form is too long may fit them with an
  // exponent ("1.234567E-07" for .0000001234567).
  for (int digits = kSignificantDigits; digits >= 1; --digits) {
    const DigitForm number = ToDecimal(std::abs(value), digits);
    // Plain only while every whole digit is kept: zeros in place of rounded digits would look
    // exact. A small value may fit only with an exponent.
    if (number.Exponent >= -kSignificantDigits && number.Exponent < digits) {
      text = sign + PlainForm(number);
      if (Width(text) <= width) return text;
    }
    text = sign + ExponentForm(number);
    if (Width(text) <= width) return text;
  }
  return Repeat("%", width);
}

std::string FreeFormWithin(double value, int width) {
  // A negative value's sign is part of its text; another has a blank there.
  if (value < 0) return NumberTextWithin(value, width - 1) + ' ';
  return ' ' + NumberTextWithin(value, width - 2) + ' ';
}

float LeadingNumber(std::string_view text) {
  text = Trim(text);
  return ToSingle(ValueOf(text.substr(0, NumberLength(text))));
}

std::string FullNumberText(double value) {
  if (std::string text = NumberText(value); ValueOf(text) == value) return text;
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
