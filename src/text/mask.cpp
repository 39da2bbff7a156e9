#include "text/mask.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "text/numbers.h"
#include "text/strings.h"

namespace greenhouse {
namespace {

constexpr std::size_t kNone = std::string_view::npos;

/// The length of the field at the start of a mask, 0 when none starts there.
std::size_t FieldLength(std::string_view mask) {
  if (mask.starts_with('\\')) {
    const std::size_t end = mask.find_first_not_of(' ', 1);
    return end != kNone && mask[end] == '\\' ? end + 1 : 0;
  }
  if (!mask.starts_with('#') && !mask.starts_with(".#")) return 0;
  std::size_t end = mask.find_first_not_of('#');
  if (end != kNone && mask[end] == '.') end = mask.find_first_not_of('#', end + 1);
  return std::min(end, mask.size());
}

/// Moves the text before the next field from the mask to the result.
void CopyLiteral(std::string_view& mask, std::string& result) {
  while (!mask.empty() && FieldLength(mask) == 0) {
    result += mask.front();
    mask.remove_prefix(1);
  }
}

void AddOneInLastPlace(std::string& digits) {
  for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
    if (*digit == '.') continue;
    if (*digit != '9') {
      ++*digit;
      return;
    }
    *digit = '0';
  }
  digits.insert(0, 1, '1');
}

/// Rounds the decimal text and not the binary value, so that 2.675 gives 2.68 as on paper.
template <typename Real>
std::string RoundedDigits(Real magnitude, std::size_t decimals) {
  std::array<char, 400> buffer;  // Holds any double without an exponent.
  char* end = std::to_chars(buffer.begin(), buffer.end(), magnitude, std::chars_format::fixed).ptr;
  std::string digits(buffer.begin(), end);
  if (digits.find('.') == kNone) digits += '.';

  const std::size_t length = digits.find('.') + 1 + decimals;
  const bool round_up = digits.size() > length && digits[length] >= '5';
  digits.resize(length, '0');
  if (round_up) AddOneInLastPlace(digits);
  return digits;
}

/// The value rounded to so many decimals, with its sign.
template <typename Real>
std::string Rounded(Real value, std::size_t decimals, bool point, std::size_t field_size) {
  std::string text = RoundedDigits(std::abs(value), decimals);
  if (!point) text.pop_back();
  const bool negative = value < 0 && text.find_first_not_of("0.") != kNone;
  const std::size_t room = field_size - (negative ? 1 : 0);
  if (text.size() == room + 1 && text.starts_with("0.")) text.erase(0, 1);
  if (negative) text.insert(0, 1, '-');
  return text;
}

template <typename Real>
std::string FormatNumber(std::string_view field, Real value, MaskOverflow overflow) {
  RequireFinite(value);
  const std::size_t point = field.find('.');
  const std::size_t decimals = point == kNone ? 0 : field.size() - point - 1;
  std::string text = Rounded(value, decimals, point != kNone, field.size());
  if (text.size() <= field.size()) return AlignRight(text, Width(field));
  if (overflow == MaskOverflow::kInFull) return '%' + text;
  // Fewer decimals, then fewer significant digits, and the "%" of the mask when nothing fits.
  for (std::size_t fewer = decimals; fewer-- > 0;) {
    text = Rounded(value, fewer, fewer > 0, field.size());
    if (text.size() <= field.size()) return AlignRight(text, Width(field));
  }
  return AlignRight(NumberTextWithin(value, Width(field)), Width(field));
}

struct FieldFormatter {
  std::string_view Field;
  MaskOverflow Overflow;

  std::string operator()(std::string_view text) const { return Fit(text, Width(Field)); }
  std::string operator()(int value) const { return FormatNumber<double>(Field, value, Overflow); }
  std::string operator()(float value) const { return FormatNumber(Field, value, Overflow); }
  std::string operator()(double value) const { return FormatNumber(Field, value, Overflow); }
};

}  // namespace

std::string FormatMaskValues(std::string_view mask, std::initializer_list<MaskValue> values,
                             MaskOverflow overflow) {
  std::string result;
  std::string_view rest;
  for (const MaskValue& value : values) {
    if (rest.empty()) {
      rest = mask;
      CopyLiteral(rest, result);
    }
    const std::string_view field = rest.substr(0, FieldLength(rest));
    if (field.empty() ||
        field.starts_with('\\') != std::holds_alternative<std::string_view>(value)) {
      throw std::logic_error("The mask has no field for this value: " + std::string(mask));
    }
    result += std::visit(FieldFormatter{field, overflow}, value);
    rest.remove_prefix(field.size());
    CopyLiteral(rest, result);
  }
  return result;
}

}  // namespace greenhouse
