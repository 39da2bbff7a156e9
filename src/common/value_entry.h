// Typing numbers. A value outside its limits is refused with the reason and typed again, so a
// caller only ever sees one that it can use. All of these ask at the cursor, after "? ".
#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/console.h"
#include "text/limits.h"

namespace greenhouse {

/// One line of an editor.
struct Field {
  std::string_view Label;
  float* Value = nullptr;
  Limits Range = kAnyValue;
};

/// Both are empty after an empty line.
struct Answer {
  std::optional<float> Number;
  std::string Word;
};

/// Where a program asks for a number in its own way.
struct EntryOptions {
  std::string_view Prompt = "? ";

  /// A further reason to refuse a number that lies within its limits.
  std::function<std::optional<std::string>(float number)> Check{};
};

/// Takes the leading number of a line, or one of `words` (such as "*" or "Q") in any capitals.
Answer AskNumberOrWord(Console& console, const Limits& limits,
                       std::initializer_list<std::string_view> words);
Answer AskNumberOrWord(Console& console, const Limits& limits,
                       std::initializer_list<std::string_view> words, const EntryOptions& options);

/// An empty line keeps the value. True when a number was typed.
bool EditNumber(Console& console, float& value, const Limits& limits);
bool EditNumber(Console& console, float& value, const Limits& limits, const EntryOptions& options);

/// The same for a figure kept in double precision, such as a budget to the cent.
bool EditNumber(Console& console, double& value, const Limits& limits);

/// Takes nothing but a number; an empty line counts as 0.
float ReadNumber(Console& console, const Limits& limits);

/// Shows `label`, a blank and the current value, then puts the cursor after the label, where the
/// "? " leaves the digits in view to be typed over.
void ShowValueToEdit(Console& console, int row, int column, std::string_view label, float value);

/// Visits each field once, one to a row. True when any number was typed.
bool EditValueList(Console& console, int row, int column, std::span<const Field> fields);

}  // namespace greenhouse
