// What the screens of this program share: their header boxes and the pause.
#pragma once

#include <string_view>

#include "common/header_box.h"
#include "platform/console.h"

namespace greenhouse::device_comparison {

/// The relocation tables and the utility menu have a shorter header of three lines.
enum class HeaderForm { kFull, kShort };

/// Clears the screen into the header box of a screen's title.
void DrawScreenHeader(Console& console, std::string_view title,
                      HeaderForm form = HeaderForm::kFull);

/// Clears the screen into the header box and prints the items as a centred block from a row.
void ShowMenuScreen(Console& console, std::string_view title, int first_row,
                    const TitleLines& items, HeaderForm form = HeaderForm::kFull);

/// "Press any key to continue..." on row 23.
void Pause(Console& console);

/// A key in capitals, with the block cursor at a place.
char AskLetter(Console& console, int row, int column, std::string_view prompt);

}  // namespace greenhouse::device_comparison
