// Writing straight into the screen's cells: the cursor and the current colours play no part.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/screen.h"

namespace greenhouse::titles {

/// Text that passes the last column goes on in the next row; nothing scrolls.
void FastPrint(Screen& screen, std::string_view text, int row, int column, std::uint8_t attribute);

/// The same, but the cells keep their attributes.
void FastPrintChars(Screen& screen, std::string_view text, int row, int column);

struct BigText {
  std::string_view Text;
  std::string_view Fill = "█";  ///< Its first character stands for a dot.
  int Row = 1;
  int Column = 1;
  std::uint8_t Attribute = kLightGrey;
};

/// Letters of eight by eight cells. Only their dots are written, and the cursor ends on the last.
void DrawBigText(Screen& screen, const BigText& big);

/// The same, without moving the cursor.
void DrawBigTextDirect(Screen& screen, const BigText& big);

}  // namespace greenhouse::titles
