/*
 * Draws a numbered menu or a list of values on the text screen and reads the keys that choose from
 * it. EditBoundedValueList draws through DrawMenu, turns a key into an item's position with
 * ItemOfKey and hands that item to EditItem, which stores the number through the item's pointer.
 * The rows of the items are not kept: they are worked back from the prompt's place, so DrawMenu's
 * layout and the editor's arithmetic must change together.
 */
#include "layout_study/menu_screen.h"

#include <vector>

#include "common/value_entry.h"
#include "text/limits.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace greenhouse::layout_study {
namespace {

constexpr int kValueWidth = 10;
constexpr int kPlainLabelEnd = 70;  // A plain menu's labels end before this column.
// A key's position here is its item's index, so a list can offer 17 items at most, with labels
// numbered in this order. C gives 11: the twelfth item of a list of 17, but nothing in a list of
// 7.
constexpr std::string_view kItemKeys = "123456789ABCDEFGH";

/// The item that a key selects, from 0, or nothing.
std::optional<int> ItemOfKey(Key key, int count) {
  const std::size_t index = kItemKeys.find(key.Upper());
  if (key.Ascii == 0 || index == std::string_view::npos || static_cast<int>(index) >= count) {
    return std::nullopt;
  }
  return static_cast<int>(index);
}

/// The value and its text after a typed line; the text bears the mark of a bound that applied.
std::string Bounded(float& value, const BoundedItem& item) {
  // The number gets 8 of the 10 places, so that the two characters of the mark still fit.
  constexpr int kMarkWidth = 2;
  if (value < item.Minimum) {
    value = item.Minimum;
    return NumberTextWithin(value, kValueWidth - kMarkWidth) + " *";
  }
  if (item.Maximum > 0 && value > item.Maximum) {
    value = item.Maximum;
    return NumberTextWithin(value, kValueWidth - kMarkWidth) + "**";
  }
  return ValueText(value);
}

void EditItem(Console& console, ScreenPlace place, const BoundedItem& item) {
  console.Locate(place.Row, place.Column);
  // Stays as it is when the editor gives no new number, so a value outside its bounds that nobody
  // retypes is kept, without a mark.
  std::string text = ValueText(*item.Value);
  if (EditNumber(console, *item.Value, kAnyValue, {.Prompt = ""})) {
    text = Bounded(*item.Value, item);
  }
  // The typed line may have run past the ten places of a value.
  console.PrintAt(place.Row, place.Column - 2, Blanks(Screen::kColumns - place.Column + 2));
  console.PrintAt(place.Row, place.Column, text);
}

}  // namespace

ScreenPlace DrawMenu(Console& console, ScreenPlace top, std::span<const std::string_view> labels,
                     int value_column, std::span<const std::string> values) {
  const bool plain = value_column == 0;
  const int column = top.Column;
  console.PrintAt(top.Row + 1, column - 2,
                  plain ? "Choose an option and go..." : "The following constants are set...");
  int row = top.Row + 3;
  for (std::size_t i = 0; i < labels.size(); ++i, ++row) {
    console.PrintAt(row, column, Left(labels[i], (plain ? kPlainLabelEnd : value_column) - column));
    if (!plain && i < values.size()) console.PrintAt(row, value_column, values[i]);
  }
  console.PrintAt(
      row + 1, column - 2,
      plain ? "Now, your option is...." : "Hit a No. to change or <RETURN> to leave...");
  // The offsets are the lengths of the two prompts, 23 and 43, less the 2 columns by which they
  // start left of the labels.
  return {.Row = row + 1, .Column = column + (plain ? 21 : 41)};
}

char ReadMenuKey(Console& console, ScreenPlace prompt, std::string_view keys, bool enter_leaves) {
  console.SetCursor(CursorShape::kBlock);
  while (true) {
    console.Locate(prompt.Row, prompt.Column);
    const Key key = console.ReadKey();
    if (enter_leaves && key.Ascii == kEnter) return 0;
    if (key.Ascii != 0 && keys.find(key.Upper()) != std::string_view::npos) return key.Upper();
  }
}

std::string ValueText(float value) { return NumberTextWithin(value, kValueWidth); }

void EditBoundedValueList(Console& console, ScreenPlace top, int value_column,
                          std::span<const BoundedItem> items) {
  std::vector<std::string_view> labels;
  std::vector<std::string> values;
  for (const BoundedItem& item : items) {
    labels.push_back(item.Label);
    values.push_back(ValueText(*item.Value));
  }
  const ScreenPlace prompt = DrawMenu(console, top, labels, value_column, values);
  const int count = static_cast<int>(items.size());
  console.SetCursor(CursorShape::kBlock);
  while (true) {
    console.PrintAt(prompt.Row, prompt.Column, Blanks(8));
    console.Locate(prompt.Row, prompt.Column);
    const Key key = console.ReadKey();
    if (key.Ascii == kEnter) return;
    if (const std::optional<int> index = ItemOfKey(key, count)) {
      // The first item stands count + 1 rows above the prompt: with 7 items and the prompt on row
      // 22, it is on row 14.
      EditItem(console, {.Row = prompt.Row - count - 1 + *index, .Column = value_column},
               items[*index]);
    }
  }
}

}  // namespace greenhouse::layout_study
