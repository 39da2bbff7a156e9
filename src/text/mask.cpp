#include "text/mask.h"

#include <algorithm>
#include <map>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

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
  std::size_t end = 0;
  for (; end < mask.size(); ++end) {
    // Only a backslash, a "#" or a point can start a field.
    const char c = mask[end];
    if ((c == '\\' || c == '#' || c == '.') && FieldLength(mask.substr(end)) != 0) break;
  }
  result.append(mask.substr(0, end));
  mask.remove_prefix(end);
}

/// The decimals of a number field, and whether it shows a point.
struct NumberField {
  int Width = 0;
  int Decimals = 0;
  bool Point = false;
};

NumberField NumberFieldOf(std::string_view field) {
  const std::size_t point = field.find('.');
  return {.Width = static_cast<int>(field.size()),  // "#", "." and "\\" only
          .Decimals = point == kNone ? 0 : static_cast<int>(field.size() - point - 1),
          .Point = point != kNone};
}

/// Rounded to so many decimals, from the decimal that the value stands for and not from its
/// binary digits, so that 2.675 gives 2.68 as on paper. A leading zero goes where it would not
/// fit: ".50" for -0.5 in "#.##".
std::string Rounded(const Decimal& value, int decimals, bool point, int room) {
  std::string text = FixedText(value, decimals, point);
  const std::size_t digits = text.starts_with('-') ? 1 : 0;
  if (std::ssize(text) == room + 1 && text.compare(digits, 2, "0.") == 0) text.erase(digits, 1);
  return text;
}

/// A point with decimals, and with none where the field itself shows one ("##.").
bool HasPoint(const NumberField& field, int decimals) {
  return decimals > 0 || (decimals == field.Decimals && field.Point);
}

/// The most decimals, up to the field's own, with which a value fits in `room`; none where it fits
/// with none.
std::optional<int> MostDecimals(const NumberField& field, const Decimal& value, int room) {
  for (int decimals = field.Decimals; decimals >= 0; --decimals) {
    if (std::ssize(Rounded(value, decimals, HasPoint(field, decimals), room)) <= room) {
      return decimals;
    }
  }
  return std::nullopt;
}

/// The text of a number in its field. `room` is the field's width and the blanks before it that
/// it may take: the whole number with all its decimals first, its point then in line with the
/// column; then fewer decimals; then as many significant digits as fit.
std::string FormatNumber(const NumberField& field, const Decimal& value, int room,
                         MaskOverflow overflow) {
  std::string text = Rounded(value, field.Decimals, field.Point, field.Width);
  if (std::ssize(text) <= field.Width) return AlignRight(text, field.Width);
  if (overflow == MaskOverflow::kInFull) return '%' + text;
  if (const std::optional<int> decimals = MostDecimals(field, value, room)) {
    return AlignRight(Rounded(value, *decimals, HasPoint(field, *decimals), room), field.Width);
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

/// A field of a mask as a line lays it out.
struct PlacedField {
  std::size_t Start = 0;  ///< in the mask
  std::size_t Length = 0;
  int End = 0;    ///< the column after it, counted in the mask's characters
  int Spare = 0;  ///< the blanks before it that a number too wide for it may take
};

/// The fields that so many values fill in one pass of the mask; fewer where it is used again.
std::vector<PlacedField> PlaceFields(std::string_view mask, std::size_t count) {
  std::vector<PlacedField> fields;
  std::size_t at = 0;
  while (fields.size() < count && at < mask.size()) {
    int blanks = 0;
    while (at < mask.size() && FieldLength(mask.substr(at)) == 0) {
      blanks = mask[at] == ' ' ? blanks + 1 : 0;
      ++at;
    }
    if (at == mask.size()) break;
    const std::size_t length = FieldLength(mask.substr(at));
    fields.push_back({.Start = at,
                      .Length = length,
                      .End = Width(mask.substr(0, at + length)),
                      .Spare = std::max(0, blanks - 1)});
    at += length;
  }
  return fields;
}

/// A number field of the same width with fewer decimals: "##########" for "########.##" and 0.
std::string WithDecimals(std::string_view field, int decimals) {
  const int width = Width(field);
  if (decimals == 0) return Repeat("#", width);
  return Repeat("#", width - decimals - 1) + '.' + Repeat("#", decimals);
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

std::string FormatMaskValues(std::string_view mask, std::span<const MaskValue> values,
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
      const int taken = overflow == MaskOverflow::kInFull
                            ? 0
                            : static_cast<int>(std::ssize(shown)) - number.Width;
      if (taken > 0) result.resize(result.size() - static_cast<std::size_t>(taken));
      result += shown;
    }
    rest.remove_prefix(field.size());
    copy_literal();
  }
  return result;
}

void MaskTable::AddLine(std::string_view mask, std::initializer_list<MaskValue> values) {
  Line line{.Mask = std::string(mask), .Values = {}};
  for (const MaskValue& value : values) {
    if (const auto* text = std::get_if<std::string_view>(&value)) {
      line.Values.emplace_back(std::string_view(texts_.emplace_back(*text)));
    } else {
      line.Values.push_back(value);
    }
  }
  lines_.push_back(std::move(line));
}

std::vector<std::string> MaskTable::Lines() const {
  // The decimals of each column, the fields that end at one place with their points in line: the
  // fewest that one of its values can keep.
  std::map<std::pair<int, int>, int> column_decimals;
  std::vector<std::vector<PlacedField>> placed;
  for (const Line& line : lines_) {
    placed.push_back(PlaceFields(line.Mask, line.Values.size()));
    for (std::size_t k = 0; k < placed.back().size(); ++k) {
      if (std::holds_alternative<std::string_view>(line.Values[k])) continue;
      const PlacedField& place = placed.back()[k];
      const NumberField field =
          NumberFieldOf(std::string_view(line.Mask).substr(place.Start, place.Length));
      const std::optional<int> decimals =
          MostDecimals(field, ShownOf(line.Values[k]), field.Width + place.Spare);
      if (!decimals) continue;  // An exponent, whatever the column.
      const auto [column, added] =
          column_decimals.try_emplace({place.End, field.Decimals}, *decimals);
      if (!added) column->second = std::min(column->second, *decimals);
    }
  }
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const Line& line = lines_[i];
    std::string mask = line.Mask;
    // From the last field, so that the places of the others stay.
    for (auto place = placed[i].rbegin(); place != placed[i].rend(); ++place) {
      const std::string_view field =
          std::string_view(line.Mask).substr(place->Start, place->Length);
      if (field.starts_with('\\')) continue;
      const int decimals = NumberFieldOf(field).Decimals;
      const auto column = column_decimals.find({place->End, decimals});
      if (column == column_decimals.end() || column->second >= decimals) continue;
      mask.replace(place->Start, place->Length, WithDecimals(field, column->second));
    }
    lines.push_back(FormatMaskValues(mask, line.Values, MaskOverflow::kFitField));
  }
  return lines;
}

}  // namespace greenhouse
