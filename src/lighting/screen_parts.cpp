/*
 * Small drawing and asking helpers that sit on Console and keep a screen tidy after each answer.
 * AskAt and EditNumberAt both place the cursor, read, and then hand the same place to BlankAnswer.
 */
#include "lighting/screen_parts.h"

#include "common/value_entry.h"
#include "text/strings.h"

namespace greenhouse::lighting {

void UseReverse(Console& console) { console.SetColour(kBlack, kLightGrey); }

void UseBrightWhite(Console& console) { console.SetColour(kWhite, kBlack); }

void ShowItemTitle(Console& console, int row, std::string_view title) {
  UseReverse(console);
  console.PrintAt(row, 20, title);
  UseBrightWhite(console);
}

void PauseForReturn(Console& console, int row, int column, std::string_view text) {
  console.PrintAt(row, column, text);
  console.ReadLine();
}

void PauseToContinue(Console& console) {
  PauseForReturn(console, 23, 10, "PRESS <RETURN> TO CONTINUE..");
}

// The colour is set first, so a screen that ends in reverse video does not carry it into the
// prompt.
void FinishDataScreen(Console& console, int row, int column) {
  UseBrightWhite(console);
  PauseForReturn(console, row, column, "PRESS <RETURN> TO CONTINUE  ");
}

// At column 30, a text for column 41 gets 11 blanks before it; at column 45 it gets none and
// follows directly.
void PrintFrom(TextOutput& output, int column, std::string_view text) {
  if (output.Column() < column) output.Print(Blanks(column - output.Column()));
  output.Print(text);
}

void BlankAnswer(Console& console, int row, int column) {
  // The colours come from the cell itself, so they must be read before the blanks overwrite it.
  const Cell colours = console.CellAt(row, column);
  UseBrightWhite(console);
  console.PrintAt(row, column, Blanks(Screen::kColumns - column));
  console.SetColour(colours.Foreground(), colours.Background());
}

std::string AskAt(Console& console, int row, int column, const LineOptions& options) {
  console.Locate(row, column);
  std::string line = console.ReadLine(options);
  BlankAnswer(console, row, column);
  return line;
}

bool EditNumberAt(Console& console, int row, int column, float& value, const Limits& limits) {
  console.Locate(row, column);
  const bool typed = EditNumber(console, value, limits);
  BlankAnswer(console, row, column);
  return typed;
}

}  // namespace greenhouse::lighting
