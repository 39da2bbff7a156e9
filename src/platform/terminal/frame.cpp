/*
 * Turns the program's screen into a grid of terminal cells as large as the window. Text screens
 * are copied cell by cell and graphics modes go to the braille composer, both at no less than the
 * screen's full height. Only when the window is shorter than that is a row chosen and cut out
 * afterwards.
 */
#include "platform/terminal/frame.h"

#include <algorithm>

#include "platform/terminal/braille.h"
#include "text/code_page.h"

namespace greenhouse {
namespace {

Frame ComposeTextFrame(const Screen& screen, int columns, int rows) {
  Frame frame{.Cells = {columns, rows},
              .Cursor = screen.Cursor(),
              .CursorX = std::min(screen.Column(), Screen::kColumns) - 1,
              .CursorY = screen.Row() - 1};
  const Grid<Cell> cells = screen.VisibleCells();
  for (int y = 0; y < cells.Height(); ++y) {
    for (int x = 0; x < cells.Width(); ++x) {
      const Cell cell = cells.At(x, y);
      frame.Cells.At(x, y) = {.Glyph = GlyphOf(cell.Code),
                              .Foreground = static_cast<std::uint8_t>(cell.Foreground()),
                              .Background = static_cast<std::uint8_t>(cell.Background()),
                              .Blinks = cell.Blinks()};
    }
  }
  return frame;
}

// Searches from the bottom up, first for a row of blanks, judged by glyph alone, then for a row
// equal to the one above it. Failing both, the last row goes, or row 0 if the cursor stands on the
// last.
int RowToLeaveOut(const Frame& frame) {
  const int last = frame.Cells.Height() - 1;
  const auto has_cursor = [&](int y) {
    return frame.Cursor != CursorShape::kHidden && y == frame.CursorY;
  };
  const auto is_blank = [](const FrameCell& cell) { return cell.Glyph == U' '; };
  for (int y = last; y >= 0; --y) {
    if (!has_cursor(y) && std::ranges::all_of(frame.Cells.Row(y), is_blank)) return y;
  }
  for (int y = last; y > 0; --y) {
    if (!has_cursor(y) && std::ranges::equal(frame.Cells.Row(y), frame.Cells.Row(y - 1))) return y;
  }
  return frame.CursorY == last ? 0 : last;
}

Frame WithoutRow(Frame frame, int left_out) {
  Grid<FrameCell> cells(frame.Cells.Width(), frame.Cells.Height() - 1);
  for (int y = 0; y < cells.Height(); ++y) {
    // With row 10 left out, row 10 is filled from row 11, and a cursor on row 24 moves to 23.
    std::ranges::copy(frame.Cells.Row(y < left_out ? y : y + 1), cells.Row(y).begin());
  }
  frame.Cells = std::move(cells);
  if (frame.CursorY >= left_out && frame.CursorY > 0) --frame.CursorY;
  return frame;
}

}  // namespace

Frame ComposeFrame(const Screen& screen, int columns, int rows) {
  const int height = std::max(rows, Screen::kRows);
  Frame frame = screen.Picture() != nullptr ? ComposeBrailleFrame(screen, columns, height)
                                            : ComposeTextFrame(screen, columns, height);
  return rows < height ? WithoutRow(frame, RowToLeaveOut(frame)) : frame;
}

void WriteText(Frame& frame, int x, int y, std::string_view text, FrameCell style) {
  // TakeCode shortens the text, which is what ends the loop.
  for (; !text.empty(); ++x) {
    style.Glyph = GlyphOf(TakeCode(text));
    frame.Cells.Set(x, y, style);
  }
}

}  // namespace greenhouse
