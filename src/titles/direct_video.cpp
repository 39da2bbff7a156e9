/*
 * Turns text into character codes and puts them into cells. Plain text goes through WriteCells,
 * which takes one attribute for the whole text or reads back that of each cell; large letters go
 * through WriteDots, which fills a cell for each dot of the font. The public functions choose
 * between these and decide whether the cursor moves.
 */
#include "titles/direct_video.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/font.h"
#include "text/code_page.h"

namespace greenhouse::titles {
namespace {

void WriteCells(Screen& screen, std::string_view text, int row, int column,
                std::optional<std::uint8_t> attribute) {
  for (; !text.empty(); ++column) {
    // Tested before a cell is written, so a text that ends exactly in the last column leaves the
    // next row alone.
    if (column > Screen::kColumns) {
      column = 1;
      ++row;
    }
    screen.PutCell(row, column,
                   {.Code = TakeCode(text),
                    .Attribute = attribute.value_or(screen.CellAt(row, column).Attribute)});
  }
}

/// Gives the row and column of the last dot in reading order.
std::optional<std::pair<int, int>> WriteDots(Screen& screen, const BigText& big) {
  // An empty Fill falls back to the default dot, so that there is a character to take.
  std::string_view fill = big.Fill.empty() ? BigText{}.Fill : big.Fill;
  const Cell dot = {.Code = TakeCode(fill), .Attribute = big.Attribute};
  std::optional<std::pair<int, int>> last;
  int left = big.Column;
  for (const char code : ToCodePage(big.Text)) {
    // Only the low seven bits choose the letter, so code 0x84 is drawn as 0x04 and a negative char
    // gives no negative index.
    SmallFont().ForEachDot(code & 0x7F, [&](int x, int y) {
      screen.PutCell(big.Row + y, left + x, dot);
      // An empty optional is less than any pair, and pairs compare by row first, so the lowest dot
      // wins, then the rightmost, whichever letter it belongs to.
      last = std::max(last, std::optional(std::pair(big.Row + y, left + x)));
    });
    left += Font::kWidth;
  }
  return last;
}

}  // namespace

void FastPrint(Screen& screen, std::string_view text, int row, int column, std::uint8_t attribute) {
  WriteCells(screen, text, row, column, attribute);
}

void FastPrintChars(Screen& screen, std::string_view text, int row, int column) {
  WriteCells(screen, text, row, column, std::nullopt);
}

void DrawBigText(Screen& screen, const BigText& big) {
  // A text without dots leaves the cursor where it was.
  if (const auto last = WriteDots(screen, big)) screen.Locate(last->first, last->second);
}

void DrawBigTextDirect(Screen& screen, const BigText& big) { WriteDots(screen, big); }

}  // namespace greenhouse::titles
