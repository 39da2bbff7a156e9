// The menu screens of the program: the header box of the family and a menu's title, and its
// option lines as a centred block.
#pragma once

#include "common/header_box.h"
#include "platform/console.h"

namespace greenhouse::simulation {

enum class MenuScreen {
  kInformation,
  kKeyboardInput,
  kImport,
  kGeneratorTest,
  kMain,
  kUtility,
  kLayout,
  kPottingMachine,
  kOperationTime,
  kWorkers,
};

/// Clears the screen into the header box alone.
void DrawMenuHeader(Console& console, MenuScreen menu);

/// The header box and the option lines.
void ShowMenuScreen(Console& console, MenuScreen menu);

/// The row of the first option line.
int FirstOptionRow(MenuScreen menu);

/// The option lines of the menus that are not editors.
TitleLines MenuOptions(MenuScreen menu);

}  // namespace greenhouse::simulation
