/*
 * Draws the frame, headings and pause prompt that screens share, straight to the Console passed
 * in.
 */
#include "scheduling/screens.h"

#include "common/menus.h"
#include "text/numbers.h"

namespace greenhouse::scheduling {

TitleLines ProgramHeader(std::string_view title) {
  return {"Varnholt [V.A.R.N.] ", "for Greenhouse Production Systems ", Rule(40),
          std::string(title)};
}

void DrawMenuScreen(Console& console, const MenuScreen& screen) {
  DrawHeaderBox(console, screen.Header);
  if (!screen.Items.empty()) PrintCentredLineList(console, screen.FirstRow, screen.Items);
  // Printed last, so that nothing else drawn here covers it.
  if (!screen.Tag.empty()) console.PrintAt(1, screen.TagColumn, screen.Tag);
}

void PrintReversed(Console& console, int row, int column, std::string_view text) {
  console.SetColour(kBlack, kLightGrey);
  console.PrintAt(row, column, text);
  // Sets fixed colours, not those found on entry; a caller that uses others must set them again.
  console.SetColour(kLightGrey, kBlack);
}

void ShowCropHeading(Console& console, int row, std::string_view name, int number, int count) {
  PrintReversed(console, row, 12, name);
  // Takes no position of its own: it follows the name, already back in light grey on black.
  console.Print("  CROP " + FreeForm(number) + "/" + FreeForm(count));
}

void Pause(Console& console) { WaitForAnyKey(console, {.FirstClearedRow = 24, .ClearedRows = 1}); }

}  // namespace greenhouse::scheduling
