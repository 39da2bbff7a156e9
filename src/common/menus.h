// Choosing from a menu, pausing, and what happens when a menu's action fails.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "platform/console.h"

namespace greenhouse {

/// The Enter key as prompts draw it.
inline constexpr std::string_view kEnterKeySymbol = "◄─┘";

/// Blanks columns 1 to 79 of `count` rows.
void ClearScreenRows(Console& console, int row, int count);

/// Prints a prompt and reads a key with the block cursor after it.
Key AskKey(Console& console, int row, int column, std::string_view prompt);

/// Asks for one key up to `count`, A to F standing for 10 to 15. Any other key gives 0.
int SelectMenuOption(Console& console, int count);

/// Where a program asks for "any key", and which rows it blanks first.
struct AnyKeyPrompt {
  int FirstClearedRow = 23;
  int ClearedRows = 2;
  int Row = 24;
  int Column = 15;
  std::string_view Text = "Press any key to continue...";
};

void WaitForAnyKey(Console& console, const AnyKeyPrompt& prompt = {});

/// Runs what a menu item does. An Error in it is shown until a key is pressed, and gives false; the
/// menu then goes on.
bool RunMenuAction(Console& console, const std::function<void()>& action);

/// Saves at Quit. A failed save sends the user back to the menu, but only once.
class QuitSaver {
 public:
  /// The exit status to leave with, or nothing to stay in the program.
  std::optional<int> SaveAndQuit(Console& console, const std::function<void()>& save);

 private:
  bool failed_before_ = false;
};

}  // namespace greenhouse
