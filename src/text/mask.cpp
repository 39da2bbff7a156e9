#include "text/mask.h"

#include <algorithm>
#include <stdexcept>
#include <type_traits>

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

/// The decimals of a number field, and whether it shows a point.
struct NumberField {
  int Width = 0;
  int Decimals = 0;
  bool Point = false;
};

NumberField NumberFieldOf(std::string_view field) {
  const std::size_t point = field.find('.');
  return {.Width = Width(field),
          .Decimals = point == kNone ? 0 : static_cast<int>(field.size() - point - 1),
          .Point = point != kNone};
}

/// Rounded to so many decimals, from the decimal that the value stands for and not from its
/// binary digits, so that 2.675 gives 2.68 as on paper. A leading zero goes where it would not
/// fit: ".50" for -0.5 in "#.##".
std::string Rounded(const Decimal& value, int decimals, bool point, int room) {
  std::string text = FixedText(value, decimals, point);
  const std::size_t digits = text.starts_with('-') ? 1 : 0;
  if (Width(text) == room + 1 && text.compare(digits, 2, "0.") == 0) text.erase(digits, 1);
  return text;
}

/// The text of a number in its field. `room` is the field's width and the blanks before it that
/// it may take: the whole number with all its decimals first, its point then in line with the
/// column; then fewer decimals; then as many significant digits as fit.
std::string FormatNumber(const NumberField& field, const Decimal& value, int room,
                         MaskOverflow overflow) {
  std::string text = Rounded(value, field.Decimals, field.Point, field.Width);
  if (Width(text) <= field.Width) return AlignRight(text, field.Width);
  if (overflow == MaskOverflow::kInFull) return '%' + text;
  for (int decimals = field.Decimals; decimals >= 0; --decimals) {
    text = Rounded(value, decimals, decimals > 0, room);
    if (Width(text) <= room) return AlignRight(text, field.Width);
  }
  text = NumberTextWithin(value, room);
  if (text.find_first_not_of('%') == kNone) return Repeat("%", field.Width);
  return AlignRight(text, field.Width);
}

/// The blanks at the end of a text.
int TrailingBlanks(std::string_view text) {
  const std::size_t last = text.find_last_not_of(' ');
  return static_cast<int>(last == kNone ? text.size() : text.size() - last - 1);
}

/// The decimal that a number value stands for.
Decimal ShownOf(const MaskValue& value) {
  return std::visit(
      [](const auto& number) -> Decimal {
        if constexpr (std::is_same_v<std::decay_t<decltype(number)>, std::string_view>) {
          throw std::logic_error("A text field has no number");
        } else {
          return ShownNumber(number).Value();
        }
      },
      value);
}

}  // namespace

std::string FormatMaskValues(std::string_view mask, std::initializer_list<MaskValue> values,
                             MaskOverflow overflow) {
  std::string result;
  std::string_view rest;
  int blanks_before = 0;  // The mask's own blanks just before the field.
  const auto copy_literal = [&] {
    const std::size_t start = result.size();
    CopyLiteral(rest, result);
    blanks_before = TrailingBlanks(std::string_view(result).substr(start));
  };
  for (const MaskValue& value : values) {
    if (rest.empty()) {
      rest = mask;
      copy_literal();
    }
    const std::string_view field = rest.substr(0, FieldLength(rest));
    if (field.empty() ||
        field.starts_with('\\') != std::holds_alternative<std::string_view>(value)) {
      throw std::logic_error("The mask has no field for this value: " + std::string(mask));
    }
    if (const auto* text = std::get_if<std::string_view>(&value)) {
      result += Fit(*text, Width(field));
    } else {
      const NumberField number = NumberFieldOf(field);
      // A number too wide for its field may take the blanks before it, all but one.
      const int spare = std::max(0, blanks_before - 1);
      const std::string shown =
          FormatNumber(number, ShownOf(value), number.Width + spare, overflow);
      const int taken = overflow == MaskOverflow::kInFull ? 0 : Width(shown) - number.Width;
      if (taken > 0) result.resize(result.size() - static_cast<std::size_t>(taken));
      result += shown;
    }
    rest.remove_prefix(field.size());
    copy_literal();
  }
  return result;
}

}  // namespace greenhouse
