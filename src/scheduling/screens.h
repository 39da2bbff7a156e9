// The frame of this program's screens and the small pieces that several of them show.
#pragma once

#include <string>
#include <string_view>

#include "common/header_box.h"
#include "platform/console.h"

namespace greenhouse::scheduling {

/// The program's two title lines, a rule and the screen's title.
TitleLines ProgramHeader(std::string_view title);

struct MenuScreen {
  TitleLines Header;
  TitleLines Items;
  int FirstRow = 12;
  std::string_view Tag;
  int TagColumn = 74;
};

/// Clears the screen, draws the header box, the centred item lines and the tag.
void DrawMenuScreen(Console& console, const MenuScreen& screen);

/// Prints a text in black on white.
void PrintReversed(Console& console, int row, int column, std::string_view text);

/// The crop's name reversed, then "  CROP j/n".
void ShowCropHeading(Console& console, int row, std::string_view name, int number, int count);

/// "Press any key to continue..." on row 24 only.
void Pause(Console& console);

}  // namespace greenhouse::scheduling
