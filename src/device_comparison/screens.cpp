/*
 * Gives the program's screens a common look and common key handling by wrapping the shared menu
 * functions with fixed texts and positions.
 */
#include "device_comparison/screens.h"

#include "common/menus.h"

namespace greenhouse::device_comparison {

void DrawScreenHeader(Console& console, std::string_view title, HeaderForm form) {
  if (form == HeaderForm::kShort) {
    DrawHeaderBox(console,
                  {"[V.A.R.N.] for Greenhouse Production Systems", Rule(40), std::string(title)});
  } else {
    DrawHeaderBox(console, FamilyHeader(title));
  }
}

void ShowMenuScreen(Console& console, std::string_view title, int first_row,
                    const TitleLines& items, HeaderForm form) {
  DrawScreenHeader(console, title, form);
  // The header has to come first, because drawing it clears the screen.
  PrintCentredLineList(console, first_row, items);
}

void Pause(Console& console) {
  WaitForAnyKey(console, {.FirstClearedRow = 23, .ClearedRows = 1, .Row = 23});
}

char AskLetter(Console& console, int row, int column, std::string_view prompt) {
  // Callers can compare with capitals alone, since "n" arrives as 'N'.
  return AskKey(console, row, column, prompt).Upper();
}

}  // namespace greenhouse::device_comparison
