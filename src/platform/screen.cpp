/*
 * Keeps the text cells, the cursor and, in a graphics mode, the pixels in step. Text goes from
 * `Print` through `Store`, which also blanks the pixels under the cell, and moves on with
 * `LineFeed`, which scrolls the cells but not the pixels. Rows and columns count from 1 here and
 * from 0 in the grid. A notice is laid only over the copy that `VisibleCells` gives out.
 */
#include "platform/screen.h"

#include <algorithm>

#include "text/code_page.h"
#include "text/strings.h"

namespace greenhouse {
namespace {

constexpr int kLastScrollingRow = 24;
constexpr int kTabWidth = 8;
constexpr int kLongestNotice = 3;  // Rows.

}  // namespace

void Screen::Print(std::string_view text) {
  const int columns = Columns();
  const auto put = [&](std::uint8_t code) {
    // The wrap waits for the next character, so filling row 24 does not scroll, and a newline
    // after a full row leaves no empty line.
    if (column_ > columns) LineFeed();
    Store(row_, column_++, {.Code = code, .Attribute = attribute_});
  };
  while (!text.empty()) {
    // Told from the text and not from the code, which also stands for a picture.
    const char first = text.front();
    const std::uint8_t code = TakeCode(text);
    if (first == '\n') {
      LineFeed();
    } else if (first == '\t') {
      // At least one blank, up to the next of columns 9, 17, 25 and so on: a tab in column 9 goes
      // to 17.
      do put(' ');
      while (column_ % kTabWidth != 1);
    } else {
      put(code);
    }
  }
  OnChange();
}

void Screen::PrintAt(int row, int column, std::string_view text) {
  Locate(row, column);
  Print(text);
}

void Screen::Locate(int row, int column) {
  row_ = std::clamp(row, 1, kRows);
  column_ = std::clamp(column, 1, Columns());
}

int Screen::Columns() const {
  return graphics_ ? graphics_->Width() / graphics_->CellWidth() : kColumns;
}

void Screen::Clear() {
  cells_.Fill({.Attribute = attribute_});
  if (graphics_) graphics_->Clear();
  Locate(1, 1);
  OnChange();
}

void Screen::SetColour(int foreground, int background) {
  attribute_ = MakeColourAttribute(foreground, background & 7);
}

// The shift also brings down bit 7, which the other overload masks off: 0x9F gives 9, then 1.
void Screen::SetColour(int foreground) { SetColour(foreground, attribute_ >> 4); }

void Screen::SetCursor(CursorShape shape) { cursor_ = shape; }

void Screen::PutCell(int row, int column, Cell cell) {
  if (!cells_.Contains(column - 1, row - 1)) return;
  Store(row, column, cell);
  OnChange();
}

Cell Screen::CellAt(int row, int column) const {
  return cells_.Contains(column - 1, row - 1) ? cells_.At(column - 1, row - 1) : Cell{};
}

Graphics& Screen::SetGraphicsMode(GraphicsMode mode) {
  graphics_.emplace(mode);
  ResetForMode(kWhite);
  return *graphics_;
}

void Screen::SetTextMode() {
  if (!graphics_) return;
  graphics_.reset();
  ResetForMode(kLightGrey);
}

Grid<Cell> Screen::VisibleCells() const {
  Grid<Cell> cells = cells_;
  if (notice_.empty()) return cells;

  // A blank at both ends of each line, and breaks only between words.
  const int columns = Columns();
  const std::vector<std::string> lines = WrapMessage(notice_, columns - 2, kLongestNotice);
  const int height = static_cast<int>(lines.size());
  // A notice of two lines takes rows 23 and 24. A cursor on row 23 moves it up to rows 21 and 22;
  // one on row 25 leaves it in place.
  const bool would_hide_cursor =
      cursor_ != CursorShape::kHidden && row_ > kLastScrollingRow - height;
  const int bottom = would_hide_cursor ? row_ - 1 : kLastScrollingRow;
  for (int line = 0; line < height; ++line) {
    const std::string codes = ToCodePage(Fit(' ' + lines[line], columns));
    for (int x = 0; x < columns; ++x) {
      cells.At(x, bottom - height + line) = {.Code = static_cast<std::uint8_t>(codes[x]),
                                             .Attribute = MakeColourAttribute(kBlack, kLightGrey)};
    }
  }
  return cells;
}

std::string Screen::Text() const {
  const Grid<Cell> cells = VisibleCells();
  std::string text;
  for (int y = 0; y < kRows; ++y) {
    for (const Cell cell : cells.Row(y)) AppendUtf8(text, GlyphOf(cell.Code));
    text.resize(TrimRight(text).size());
    text += '\n';
  }
  return text;
}

void Screen::EndLineWithoutScrolling() {
  if (row_ < kLastScrollingRow) {
    LineFeed();
  } else {
    // One past the last column makes the next printed character feed the line first.
    column_ = Columns() + 1;
  }
}

void Screen::LineFeed() {
  column_ = 1;
  if (row_ < kLastScrollingRow) {
    ++row_;
    return;
  }
  row_ = kLastScrollingRow;
  // From the top down, so that each row is copied before it is overwritten; row 25 stays.
  for (int y = 1; y < kLastScrollingRow; ++y) {
    std::ranges::copy(cells_.Row(y), cells_.Row(y - 1).begin());
  }
  std::ranges::fill(cells_.Row(kLastScrollingRow - 1), Cell{.Attribute = attribute_});
}

// `At` is unchecked, so callers must give a place on the screen.
void Screen::Store(int row, int column, Cell cell) {
  cells_.At(column - 1, row - 1) = cell;
  if (graphics_) graphics_->EraseCell(row, column);
}

void Screen::ResetForMode(int foreground) {
  // The colour comes first, because `Clear` fills the cells with it.
  SetColour(foreground, kBlack);
  SetCursor(CursorShape::kHidden);
  Clear();
}

}  // namespace greenhouse
