// Masks lay numbers and texts out in fixed columns.
//
//   ###.##   a number, right-aligned and rounded to the decimals shown, from the decimal that it
//            stands for (2.675 gives 2.68, 680931968 in single precision 680932000.00). One that
//            is too wide first takes the mask's blanks before the field, all but one, and keeps
//            its point in the column; then it gives up decimals, then significant digits
//            ("1.2346E+08"), and shows "%" signs where no form fits. A file that is read back
//            has it in full after a "%" instead
//   \  \     a text, cut or padded to the width of the field, backslashes included
//
// Everything else stands as written. With more values than fields the mask is used again from its
// start; with fewer, the result ends before the first field that has no value.
#pragma once

#include <deque>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "text/decimal.h"

namespace greenhouse {

using MaskValue = std::variant<int, float, double, Decimal, std::string_view>;

enum class MaskOverflow {
  kFitField,  ///< For the screen and listings: every field keeps its width.
  kInFull,    ///< For a file that is read back: every digit, after a "%".
};

std::string FormatMaskValues(std::string_view mask, std::span<const MaskValue> values,
                             MaskOverflow overflow);
inline std::string FormatMaskValues(std::string_view mask, std::initializer_list<MaskValue> values,
                                    MaskOverflow overflow) {
  return FormatMaskValues(mask, std::span(values.begin(), values.size()), overflow);
}

/// Throws a ValueError for an infinite or undefined value.
template <typename... Values>
std::string FormatMask(std::string_view mask, const Values&... values) {
  return FormatMaskValues(mask, {MaskValue(values)...}, MaskOverflow::kFitField);
}

/// For a file that is read back: a number too wide for its field keeps every digit.
template <typename... Values>
std::string FormatMaskInFull(std::string_view mask, const Values&... values) {
  return FormatMaskValues(mask, {MaskValue(values)...}, MaskOverflow::kInFull);
}

/// The lines of a table, each through its own mask, for the screen, whose columns of numbers keep
/// their points one under another. A column is the number fields that end at the same place of
/// their lines. Where a value cannot keep the decimals of its field, even with the blanks before
/// it, the whole column shows as many decimals as that value can: "  80018384" under "110731830"
/// and over "-158980670", not "80018384.00".
class MaskTable {
 public:
  template <typename... Values>
  void Add(std::string_view mask, const Values&... values) {
    AddLine(mask, {MaskValue(values)...});
  }
  std::vector<std::string> Lines() const;

 private:
  struct Line {
    std::string Mask;
    std::vector<MaskValue> Values;
  };
  void AddLine(std::string_view mask, std::initializer_list<MaskValue> values);

  std::vector<Line> lines_;
  std::deque<std::string> texts_;  // What the texts of the lines look at.
};

/// The whole mask once for each value of a range, in full as for a file.
template <typename Range>
std::string FormatEach(std::string_view mask, const Range& values) {
  std::string text;
  for (const auto& value : values) text += FormatMaskInFull(mask, value);
  return text;
}

}  // namespace greenhouse
