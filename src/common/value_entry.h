// Typing numbers. A number is read whole: blanks around it, a sign, digits, a point and an
// exponent ("1E3"). Any other text ("1,000", "$50", "5%", "abc") is refused with what the field
// wants, and so is a value outside its limits, and the line is typed again; so a caller only ever
// sees a value that it can use. All of these ask at the cursor, after "? ", and all of them are
// one routine.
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

  /// Said of a text that is no number, in place of what the field wants.
  std::string_view NotANumber{};

  /// The number that an empty line stands for, where it does not keep the value.
  std::optional<float> EmptyLine{};

  /// A further reason to refuse a number that lies within its limits.
  std::function<std::optional<std::string>(float number)> Check{};
};

/// Takes a number, or one of `words` (such as "*" or "Q") in any capitals.
Answer AskNumberOrWord(Console& console, const Limits& limits,
                       std::initializer_list<std::string_view> words);
Answer AskNumberOrWord(Console& console, const Limits& limits,
                       std::initializer_list<std::string_view> words, const EntryOptions& options);

/// An empty line keeps the value. True when a number was typed.
bool EditNumber(Console& console, float& value, const Limits& limits);
bool EditNumber(Console& console, float& value, const Limits& limits, const EntryOptions& options);

/// The same for a figure kept in double precision, such as a budget to the cent.
bool EditNumber(Console& console, double& value, const Limits& limits);

/// Takes nothing but a number; an empty line counts as 0, and any other text that is no number is
/// refused with "Redo from start".
float ReadNumber(Console& console, const Limits& limits);

/// A typed yes or no: Y or yes in any capitals, N or no, blanks around allowed. An empty line gives
/// `empty_line`; any other text is refused and typed again.
bool AskYesOrNo(Console& console, bool empty_line, std::string_view prompt = "? ");

/// Shows `label`, a blank and the current value, then puts the cursor after the label, where the
/// "? " leaves the digits in view until typing begins.
void ShowValueToEdit(Console& console, int row, int column, std::string_view label, float value);

/// Visits each field once, one to a row. True when any number was typed.
bool EditValueList(Console& console, int row, int column, std::span<const Field> fields);

}  // namespace greenhouse
