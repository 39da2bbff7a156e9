/*
 * Shows a list of labelled values and lets the user pick one and retype it, until a choice of 0
 * ends the loop. Each round draws the whole menu, reads a choice and passes the chosen item to
 * EditItem, which writes through the item's pointer and runs its callbacks.
 */
#include "common/value_menu.h"

#include <algorithm>

#include "common/header_box.h"
#include "common/menus.h"
#include "common/value_entry.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace greenhouse {
namespace {

constexpr int kValueColumn = 70;

void DrawValueMenu(Console& console, const ValueMenu& menu) {
  menu.DrawHeader();
  TitleLines labels;
  for (const ValueMenuItem& item : menu.Items) labels.emplace_back(item.Label);
  PrintCentredLineList(console, menu.FirstRow, labels);

  for (int i = 0; i < std::ssize(menu.Items); ++i) {
    if (menu.Items[i].Value == nullptr) continue;
    // A long number moves to the left rather than break at the edge of the screen.
    const std::string text = SignedText(*menu.Items[i].Value);
    // On a screen of 80 columns, a text 12 wide starts at column 69 instead of 70 and ends in the
    // last column.
    console.PrintAt(menu.FirstRow + i, std::min(kValueColumn, Screen::kColumns + 1 - Width(text)),
                    text);
  }
}

/// True when a number was typed.
bool EditItem(Console& console, int row, const ValueMenuItem& item) {
  Answer answer;
  if (item.Value != nullptr) {
    console.Locate(row, kValueColumn - 1);
    const EntryOptions options{.Check = item.Check};
    answer = item.Detail ? AskNumberOrWord(console, item.Range, {"*"}, options)
                         : AskNumberOrWord(console, item.Range, {}, options);
  }
  // For an item without a value nothing was asked and `answer` is still empty, so Detail opens
  // straight away.
  if (item.Detail && (item.Value == nullptr || answer.Word == "*")) item.Detail();
  const bool stored = answer.Number && item.Value != nullptr;
  if (stored) {
    *item.Value = *answer.Number;
    // Runs after the store, so the callback sees the new value.
    if (item.OnChange) item.OnChange();
  }
  if (item.AfterAnswer) item.AfterAnswer();
  return stored;
}

}  // namespace

bool RunValueMenu(Console& console, const ValueMenu& menu) {
  bool changed = false;
  while (true) {
    // Drawn anew each round, as the callbacks may have changed values or covered the screen.
    DrawValueMenu(console, menu);
    const int choice = SelectMenuOption(console, static_cast<int>(menu.Items.size()));
    if (choice == 0) return changed;
    // Choices count from 1: with FirstRow 12, choice 3 edits Items[2] on row 14.
    changed |= EditItem(console, menu.FirstRow + choice - 1, menu.Items[choice - 1]);
  }
}

}  // namespace greenhouse
