/*
 * Draws the fixed parts of a text screen from the top down: the title box first, since it clears
 * everything, then the select line on row 9 and an option prompt, with each call leaving its last
 * colour set for whatever prints next.
 */
#include "economics/screen_parts.h"

#include "common/header_box.h"
#include "text/strings.h"

namespace greenhouse::economics {

void DrawTitleBox(Console& console, const ColourSet& colours, std::string_view title) {
  console.Clear();
  DrawBlockFrame(console, 1, 6, 8, 67);
  console.PrintAt(3, 20, "Odrevia");
  console.PrintAt(4, 20, "           [ O. D. R. E. ]   Ver. 2.1         ");
  console.SetColour(colours.Foreground(5));
  console.PrintAt(7, 15, title);
  console.Locate(8, 1);
}

void PrintSelectLine(Console& console, const ColourSet& colours) {
  console.SetColour(colours.Foreground(7));
  console.PrintAt(9, 15, "Select one of these options");
  console.SetColour(colours.NormalText());
}

int ReadOption(Console& console, const ColourSet& colours, int row, int column) {
  console.SetColour(colours.Foreground(2));
  console.PrintAt(row, column, "Enter your option :");
  console.SetColour(colours.NormalText());
  console.SetCursor(CursorShape::kLine);
  const int option = console.ReadKey().Digit();
  console.SetCursor(CursorShape::kHidden);
  return option;
}

void ShowPromptAndWait(Console& console, int row, int column, std::string_view message) {
  console.SetColour(kWhite + kBlink, kBlack);
  console.PrintAt(row, column, message);
  console.ReadKey();
  // The blinking colour has to go before the blanks are printed. A message of 10 columns is
  // covered by 12, and light grey on black stays set for the caller.
  console.SetColour(kLightGrey, kBlack);
  console.PrintAt(row, column, Blanks(Width(message) + 2));
}

}  // namespace greenhouse::economics
