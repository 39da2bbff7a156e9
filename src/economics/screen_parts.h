// The pieces that every screen of the evaluation is made of.
#pragma once

#include <string_view>

#include "economics/evaluation.h"
#include "platform/console.h"

namespace greenhouse::economics {

/// Clears the screen into the banner of the program, with a title below it on row 7.
void DrawTitleBox(Console& console, const ColourSet& colours, std::string_view title);

/// "Select one of these options", on row 9 below a title box.
void PrintSelectLine(Console& console, const ColourSet& colours);

/// Shows "Enter your option :" and gives the digit of the key typed, 0 for any other key.
int ReadOption(Console& console, const ColourSet& colours, int row, int column);

/// A blinking message that waits for a key, and is blanked after it.
void ShowPromptAndWait(Console& console, int row, int column, std::string_view message);

}  // namespace greenhouse::economics
