#include "common/value_entry.h"

#include <algorithm>

#include "common/menus.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace greenhouse {

Answer AskNumberOrWord(Console& console, const Limits& limits,
                       std::initializer_list<std::string_view> words) {
  return AskNumberOrWord(console, limits, words, {});
}

Answer AskNumberOrWord(Console& console, const Limits& limits,
                       std::initializer_list<std::string_view> words, const EntryOptions& options) {
  const auto interpret = [&](std::string_view line) -> Answer {
    const std::string text = ToUpper(Trim(line));
    if (text.empty() || std::ranges::find(words, text) != words.end()) {
      return {.Number = std::nullopt, .Word = text};
    }
    return {.Number = LeadingNumber(text), .Word = ""};
  };
  const auto objection = [&](const std::string& line) -> std::optional<std::string> {
    const std::optional<float> number = interpret(line).Number;
    if (!number) return std::nullopt;
    if (auto reason = Objection(*number, limits)) return reason;
    return options.Check ? options.Check(*number) : std::nullopt;
  };
  return interpret(console.ReadLine({.Prompt = options.Prompt, .Objection = objection}));
}

bool EditNumber(Console& console, float& value, const Limits& limits) {
  return EditNumber(console, value, limits, {});
}

bool EditNumber(Console& console, float& value, const Limits& limits, const EntryOptions& options) {
  const std::optional<float> number = AskNumberOrWord(console, limits, {}, options).Number;
  value = number.value_or(value);
  return number.has_value();
}

bool EditNumber(Console& console, double& value, const Limits& limits) {
  const auto objection = [&](const std::string& line) -> std::optional<std::string> {
    if (Trim(line).empty()) return std::nullopt;
    return Objection(LeadingNumber(line), limits);
  };
  const std::string line = console.ReadLine({.Objection = objection});
  if (Trim(line).empty()) return false;
  value = LeadingDouble(line);
  return true;
}

float ReadNumber(Console& console, const Limits& limits) {
  const auto objection = [&](const std::string& line) -> std::optional<std::string> {
    if (!Trim(line).empty() && !ParseNumber(line)) return "Redo from start";
    return Objection(LeadingNumber(line), limits);
  };
  return LeadingNumber(console.ReadLine({.Objection = objection}));
}

void ShowValueToEdit(Console& console, int row, int column, std::string_view label, float value) {
  console.PrintAt(row, column, std::string(label) + ' ' + FreeForm(value));
  console.Locate(row, column + Width(label));
}

bool EditValueList(Console& console, int row, int column, std::span<const Field> fields) {
  bool changed = false;
  console.SetCursor(CursorShape::kBlock);
  for (const Field& field : fields) {
    console.PrintAt(row, column, Left(field.Label, Width(field.Label) - 1));
    changed |= EditNumber(console, *field.Value, field.Range);
    ClearScreenRows(console, row, 1);
    console.PrintAt(row, column, std::string(field.Label) + FreeForm(*field.Value));
    console.Locate(++row, 1);
  }
  return changed;
}

}  // namespace greenhouse
