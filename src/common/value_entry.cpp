/*
 * Reads typed lines from the console and turns them into numbers, words or yes-or-no answers.
 * AskNumberOrWord and the double-precision EditNumber call ReadAnswer, which hands the console an
 * objection callback that judges each line; the single-precision EditNumber, ReadNumber and
 * EditValueList build on AskNumberOrWord. AskYesOrNo works the same way with a callback of its
 * own. Values are edited through references or pointers, and they change only after a line has
 * been accepted.
 */
#include "common/value_entry.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/menus.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace greenhouse {

namespace {

/// A typed line: a number, one of the words in capitals, or neither after an empty line.
struct TypedAnswer {
  std::optional<double> Number;
  std::string Word;
};

std::string NotANumberReason(const Limits& limits, std::initializer_list<std::string_view> words,
                             const EntryOptions& options) {
  // This text replaces the whole reason, so neither the limits nor the accepted words are
  // mentioned.
  if (!options.NotANumber.empty()) return std::string(options.NotANumber);
  std::string reason = "Must be " + Wanted(limits) + " in digits alone";
  // Only the first word is joined with a comma: the words "*" and "Q" end the reason with "in
  // digits alone, or * or Q".
  const char* separator = ", or ";
  for (const std::string_view word : words) {
    // Y and N stand for yes and no in any of their forms.
    if (word.size() > 1 && YesOrNo(word)) continue;
    reason.append(separator).append(word);
    separator = " or ";
  }
  return reason;
}

/// The decimal that a limit stands for: 999.99 for the single-precision 999.99F.
double DecimalOf(float limit) { return *ParseNumber(NumberText(limit)); }

/// The one reading of a typed number that every field goes through. A number kept in double
/// precision is held to its limits as typed.
TypedAnswer ReadAnswer(Console& console, const Limits& limits,
                       std::initializer_list<std::string_view> words, const EntryOptions& options,
                       bool keeps_every_digit = false) {
  // Gives nothing for a text that is neither a number nor a listed word. The line is trimmed and
  // capitalised before the comparison, so `words` must be given in capitals.
  const auto interpret = [&](std::string_view line) -> std::optional<TypedAnswer> {
    std::string text = ToUpper(Trim(line));
    // Has to come before the next test, which would turn the empty line into an answer without a
    // number. The substitute then passes through the same limits and Check as a typed number.
    if (text.empty() && options.EmptyLine) return TypedAnswer{.Number = *options.EmptyLine};
    if (text.empty() || std::ranges::find(words, text) != words.end()) {
      return TypedAnswer{.Number = std::nullopt, .Word = std::move(text)};
    }
    const std::optional<double> number = ParseNumber(text);
    if (!number) return std::nullopt;
    return TypedAnswer{.Number = number, .Word = ""};
  };
  const auto objection = [&](const std::string& line) -> std::optional<std::string> {
    const std::optional<TypedAnswer> answer = interpret(line);
    if (!answer) return NotANumberReason(limits, words, options);
    // An empty line or a listed word has no limits to meet.
    if (!answer->Number) return std::nullopt;
    // Limits are tested on the rounded number, because that is what a single-precision caller
    // stores.
    const float number = ToSingle(*answer->Number);
    if (auto reason = Objection(number, limits)) return reason;
    if (keeps_every_digit) {
      // 1000000000.01 is 1E+09 in single precision, but is kept as it was typed.
      constexpr float kBeyond = std::numeric_limits<float>::infinity();
      // The rounded number has already passed, so the typed one can exceed the limit only by what
      // rounding took off. Objection takes a float and would accept Max itself, so the next float
      // above it is passed to get the wording of a refusal.
      if (*answer->Number > DecimalOf(limits.Max)) {
        return Objection(std::nextafter(limits.Max, kBeyond), limits);
      }
      if (*answer->Number < DecimalOf(limits.Min)) {
        return Objection(std::nextafter(limits.Min, -kBeyond), limits);
      }
    }
    // Comes last, so Check sees only numbers that are within the limits, in single precision.
    return options.Check ? options.Check(number) : std::nullopt;
  };
  // The dereference relies on ReadLine returning only a line that `objection` let through, since
  // that refuses every line for which `interpret` gives nothing.
  return *interpret(console.ReadLine({.Prompt = options.Prompt, .Objection = objection}));
}

}  // namespace

Answer AskNumberOrWord(Console& console, const Limits& limits,
                       std::initializer_list<std::string_view> words) {
  return AskNumberOrWord(console, limits, words, {});
}

Answer AskNumberOrWord(Console& console, const Limits& limits,
                       std::initializer_list<std::string_view> words, const EntryOptions& options) {
  TypedAnswer answer = ReadAnswer(console, limits, words, options);
  if (!answer.Number) return {.Number = std::nullopt, .Word = std::move(answer.Word)};
  return {.Number = ToSingle(*answer.Number), .Word = ""};
}

bool EditNumber(Console& console, float& value, const Limits& limits) {
  return EditNumber(console, value, limits, {});
}

bool EditNumber(Console& console, float& value, const Limits& limits, const EntryOptions& options) {
  // No words are offered, so a missing number means an empty line. If the options set EmptyLine,
  // an empty line brings a number too: the value is then overwritten and the result is true.
  const std::optional<float> number = AskNumberOrWord(console, limits, {}, options).Number;
  value = number.value_or(value);
  return number.has_value();
}

bool EditNumber(Console& console, double& value, const Limits& limits) {
  const std::optional<double> number = ReadAnswer(console, limits, {}, {}, true).Number;
  // Every typed digit is kept; a magnitude beyond all reals has been refused by the limits.
  value = number.value_or(value);
  return number.has_value();
}

float ReadNumber(Console& console, const Limits& limits) {
  const EntryOptions options{.NotANumber = "Redo from start", .EmptyLine = 0};
  // EmptyLine is set and no words are offered, so every accepted line carries a number and the
  // dereference holds.
  return *AskNumberOrWord(console, limits, {}, options).Number;
}

bool AskYesOrNo(Console& console, bool empty_line, std::string_view prompt) {
  const auto objection = [](const std::string& line) -> std::optional<std::string> {
    // An empty line has to pass here, or the caller's default could never be chosen.
    if (Trim(line).empty() || YesOrNo(line)) return std::nullopt;
    return "Answer Y or N";
  };
  return YesOrNo(console.ReadLine({.Prompt = prompt, .Objection = objection})).value_or(empty_line);
}

void ShowValueToEdit(Console& console, int row, int column, std::string_view label, float value) {
  console.PrintAt(row, column, std::string(label) + ' ' + FreeForm(value));
  console.Locate(row, column + Width(label));
}

bool EditValueList(Console& console, int row, int column, std::span<const Field> fields) {
  bool changed = false;
  console.SetCursor(CursorShape::kBlock);
  for (const Field& field : fields) {
    // The label's last character is left off while asking, and the prompt starts in its place. The
    // full label returns with the value below.
    console.PrintAt(row, column, Left(field.Label, Width(field.Label) - 1));
    // The operator does not short-circuit, so later fields are still asked after one has changed.
    changed |= EditNumber(console, *field.Value, field.Range);
    // Removes the prompt and the typed text, which could be longer than the value printed over it.
    ClearScreenRows(console, row, 1);
    console.PrintAt(row, column, std::string(field.Label) + FreeForm(*field.Value));
    console.Locate(++row, 1);
  }
  return changed;
}

}  // namespace greenhouse
