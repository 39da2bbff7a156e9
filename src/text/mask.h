// Masks lay numbers and texts out in fixed columns.
//
//   ###.##   a number, right-aligned and rounded to the decimals shown; one that is too wide is
//            written in full after a "%"
//   \  \     a text, cut or padded to the width of the field, backslashes included
//
// Everything else stands as written. With more values than fields the mask is used again from its
// start; with fewer, the result ends before the first field that has no value.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace greenhouse {

using MaskValue = std::variant<int, float, double, std::string_view>;

std::string FormatMaskValues(std::string_view mask, std::initializer_list<MaskValue> values);

/// Throws a ValueError for an infinite or undefined value.
template <typename... Values>
std::string FormatMask(std::string_view mask, const Values&... values) {
  return FormatMaskValues(mask, {MaskValue(values)...});
}

/// The whole mask once for each value of a range.
template <typename Range>
std::string FormatEach(std::string_view mask, const Range& values) {
  std::string text;
  for (const auto& value : values) text += FormatMask(mask, value);
  return text;
}

}  // namespace greenhouse
