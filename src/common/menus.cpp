/*
 * Handles the keyboard side of menus: prompts on cleared rows, single-key choices and pauses, and
 * turns an Error thrown by an action or a save into a message, so that the menu loop can go on.
 */
#include "common/menus.h"

#include <cstdlib>
#include <string>
#include <utility>

#include "text/errors.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace greenhouse {

void ClearScreenRows(Console& console, int row, int count) {
  for (int i = 0; i < count; ++i) console.PrintAt(row + i, 1, Blanks(console.Columns() - 1));
}

Key AskKey(Console& console, int row, int column, std::string_view prompt) {
  console.PrintAt(row, column, prompt);
  console.SetCursor(CursorShape::kBlock);
  return console.ReadKey();
}

int SelectMenuOption(Console& console, int count) {
  // Above 9 the highest choice is shown as a letter: a count of 12 gives 'A' + 2, so "<1:C>".
  const std::string highest =
      count < 10 ? SignedText(count) : std::string(1, static_cast<char>('A' + count - 10));
  while (true) {
    ClearScreenRows(console, 21, 3);
    const Key key = AskKey(console, 22, 15, "Select one option <1:" + highest + ">");
    const int choice =
        key.Upper() >= 'A' && key.Upper() <= 'F' ? key.Upper() - 'A' + 10 : key.Digit();
    // A choice above `count` asks again, as B (11) does in a menu of 5. A 0 is returned, so
    // callers must handle it.
    if (choice <= count) return choice;
  }
}

void WaitForAnyKey(Console& console, const AnyKeyPrompt& prompt) {
  ClearScreenRows(console, prompt.FirstClearedRow, prompt.ClearedRows);
  console.PrintAt(prompt.Row, prompt.Column, prompt.Text);
  console.ReadKey();
}

bool RunMenuAction(Console& console, const std::function<void()>& action) {
  try {
    action();
    return true;
  } catch (const Error& error) {
    // The action may have failed on a graphics screen, so text mode comes back before the message.
    console.SetTextMode();
    console.Alert(error.what());
    return false;
  }
}

std::optional<int> QuitSaver::SaveAndQuit(Console& console, const std::function<void()>& save) {
  try {
    save();
    return EXIT_SUCCESS;
  } catch (const Error& error) {
    // The first failure finds false here and stays in the program; a later one finds true and
    // leaves with EXIT_FAILURE. The same QuitSaver must therefore live as long as the menu loop.
    const bool leaving = std::exchange(failed_before_, true);
    console.Alert(std::string(error.what()) +
                  (leaving ? ". Not saved" : ". Not saved; Quit again to leave anyway"));
    return leaving ? std::optional(EXIT_FAILURE) : std::nullopt;
  }
}

}  // namespace greenhouse
