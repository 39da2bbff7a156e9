// The frames, boxes and pauses that every screen of the cost-data program shares.
#pragma once

#include <string_view>

#include "cost_data/cost_data.h"
#include "platform/console.h"

namespace greenhouse::cost_data {

/// Clears the screen into the large banner, rows 2 to 11.
void DrawMainTitleBox(Console& console, const Palette& colours);

/// The smaller banner of the sub-menus, rows 1 to 7, on a screen that the caller has cleared.
void DrawTitleBox(Console& console);

/// Blanks rows `row` to `row + height`, then frames `height` rows in double lines in `foreground`
/// on `background`. The inside stays blank.
void DrawDoubleLineBox(Console& console, int column, int row, int width, int height, int foreground,
                       int background);

/// The banner with what the program is and does.
void ShowPrefaceScreen(Console& console, const Palette& colours);

/// "press ANY KEY to continue" on the last row.
void WaitForKeyToContinue(Console& console);

/// True for the Enter key.
bool IsEnter(const Key& key);

}  // namespace greenhouse::cost_data
