// What the lighting program's screens have in common: their colours, their prompts and answer
// places, and tables whose numbers never run together.
#pragma once

#include <string>
#include <string_view>

#include "platform/console.h"
#include "text/limits.h"

namespace greenhouse::lighting {

/// Black on white: item titles, and the new values of a data screen.
void UseReverse(Console& console);

/// Bright white on black: the rest of the data screens.
void UseBrightWhite(Console& console);

/// An item's own menu line, in reverse video, as the title of its screen.
void ShowItemTitle(Console& console, int row, std::string_view title);

/// Shows a text followed by "? " and waits for Enter; the line typed is not used.
void PauseForReturn(Console& console, int row, int column, std::string_view text);

/// "PRESS <RETURN> TO CONTINUE.." at row 23, column 10.
void PauseToContinue(Console& console);

/// The last prompt of a data screen, in bright white.
void FinishDataScreen(Console& console, int row, int column);

/// Prints from a column, or from where the last text ended when that is already past it.
void PrintFrom(TextOutput& output, int column, std::string_view text);

/// Blanks the rest of a row from a place where an answer was typed, in bright white, and leaves
/// the colours as they were.
void BlankAnswer(Console& console, int row, int column);

/// Reads a line at a place after "? ", then blanks the rest of the row from there in bright white,
/// so that nothing typed stays behind.
std::string AskAt(Console& console, int row, int column, const LineOptions& options = {});

/// The same for a number: an empty line keeps the value. True when a number was typed.
bool EditNumberAt(Console& console, int row, int column, float& value, const Limits& limits);

}  // namespace greenhouse::lighting
