#include "platform/terminal/braille.h"

#include <algorithm>
#include <array>
#include <vector>

#include "text/code_page.h"
#include "text/strings.h"

namespace greenhouse {
namespace {

constexpr char32_t kEmptyPattern = U'\u2800';
constexpr std::array<std::array<int, 2>, 4> kDotBits = {{{1, 8}, {2, 16}, {4, 32}, {64, 128}}};

FrameCell Style(const Graphics& graphics, int foreground, int background = 0) {
  return {.Foreground = static_cast<std::uint8_t>(graphics.PcColour(foreground)),
          .Background = static_cast<std::uint8_t>(graphics.PcColour(background))};
}

/// The pixel rows that the rows of dots stand for: those of the rows of text, where a mode's last
/// row of text is cut short (the monochrome 348 pixels for 25 rows of 14) as if it were whole, so
/// that no line at the foot of a row of text shows in the row below it.
int TextHeight(const Graphics& graphics) {
  return std::max(graphics.Height(), Screen::kRows * graphics.CellHeight());
}

/// The colour of each braille dot. Any drawn pixel sets its dot, so that no line is lost. A tile is
/// laid anew, a bit to a dot: shrunk, all patterns would be the same solid block.
/// The rows of dots follow the rows of text (see `TextHeight`).
Grid<std::uint8_t> ShrinkToDots(const Graphics& graphics, int width, int height) {
  Grid<std::uint8_t> dots(width, height);
  const int text_height = TextHeight(graphics);
  for (int y = 0; y < height; ++y) {
    const int top = std::min(y * text_height / height, graphics.Height() - 1);
    const int bottom =
        std::min(std::max((y + 1) * text_height / height, top + 1), graphics.Height());
    for (int x = 0; x < width; ++x) {
      const int left = x * graphics.Width() / width;
      const int right = std::max((x + 1) * graphics.Width() / width, left + 1);

      const int tile = graphics.Dots().At(left, top).TileNumber;
      if (tile != 0 && graphics.TileHasDot(tile, x, y)) dots.At(x, y) = kWhite;
      for (int row = top; row < bottom; ++row) {
        for (const Graphics::Dot pixel : graphics.Dots().Row(row).subspan(left, right - left)) {
          if (pixel.TileNumber == 0 && pixel.Colour != 0) dots.At(x, y) = pixel.Colour;
        }
      }
    }
  }
  return dots;
}

/// A cell has one colour: that of most of its dots.
FrameCell BrailleCell(const Graphics& graphics, const Grid<std::uint8_t>& dots, int x, int y) {
  int pattern = 0;
  std::array<int, 16> votes{};
  for (int down = 0; down < 4; ++down) {
    for (int across = 0; across < 2; ++across) {
      const int colour = dots.At(2 * x + across, 4 * y + down);
      if (colour == 0) continue;
      pattern |= kDotBits[down][across];
      ++votes[colour];
    }
  }
  if (pattern == 0) return Style(graphics, Graphics::kForeground);
  FrameCell cell =
      Style(graphics, static_cast<int>(std::ranges::max_element(votes) - votes.begin()));
  cell.Glyph = kEmptyPattern + pattern;
  return cell;
}

/// A character of the screen's text and where it stands in the frame.
struct PlacedCell {
  int X = 0;
  int Y = 0;
  Cell Shown;
};

/// Each phrase starts where its first cell lies in the picture and keeps its letters together. Puts
/// the frame's cursor where the screen's stands among them.
std::vector<PlacedCell> LayOutCells(const Screen& screen, Frame& frame) {
  std::vector<PlacedCell> placed;
  const Grid<Cell> cells = screen.VisibleCells();
  for (int row = 0; row < cells.Height(); ++row) {
    const int y = (2 * row + 1) * frame.Cells.Height() / (2 * Screen::kRows);
    const auto is_blank = [&](int column) {
      return !cells.Contains(column, row) || cells.At(column, row).IsBlank();
    };
    int x = 0;
    for (int column = 0; column < screen.Columns(); ++column, ++x) {
      if (is_blank(column - 1) && is_blank(column - 2) && !is_blank(column)) {
        x = column * frame.Cells.Width() / screen.Columns();
      }
      if (row == screen.Row() - 1 && column < screen.Column()) {
        frame.CursorX = x;
        frame.CursorY = y;
      }
      const bool between_words = !is_blank(column - 1) && !is_blank(column + 1);
      if (is_blank(column) && !between_words) continue;
      placed.push_back({.X = x, .Y = y, .Shown = cells.At(column, row)});
    }
  }
  return placed;
}

/// A caption goes where its pixels are, or a row further when another text is in the way: the
/// screen's text, or lettering of another line (another pixel row) on its cells or right beside
/// them. So two lines of lettering never run into one row, letter by letter. Where neither the row
/// below nor the one above is free, it takes the first free row further down, so that lettering
/// that is denser than the rows, such as a title down the side, keeps every letter in its order.
void WriteCaptions(const Graphics& graphics, const std::vector<PlacedCell>& cells, Frame& frame) {
  constexpr int kFree = -1;
  constexpr int kScreenText = -2;  // No pixel row is negative.
  const int columns = frame.Cells.Width();
  const int rows = frame.Cells.Height();
  Grid<int> taken(columns, rows);
  taken.Fill(kFree);
  for (const PlacedCell& cell : cells) {
    if (taken.Contains(cell.X, cell.Y)) taken.At(cell.X, cell.Y) = kScreenText;
  }
  for (const Graphics::Caption& caption : graphics.Captions()) {
    if (!graphics.Dots().Contains(std::max(caption.Position.X, 0), caption.Position.Y)) continue;
    const std::string_view text = Trim(caption.Text);
    const int indent = Width(TrimRight(caption.Text)) - Width(text);
    const int width = std::min(Width(text), columns);
    if (width == 0) continue;
    const int start = std::max(caption.Position.X + indent * graphics.CellWidth(), 0);
    const int x = std::min(start * columns / graphics.Width(), columns - width);
    // The row whose dots show the caption's middle pixel row (see `ShrinkToDots`).
    const int wanted = ((caption.Position.Y + 1) * rows - 1) / TextHeight(graphics);
    const int line = caption.Position.Y;
    const auto fits = [&](int y) {
      if (!taken.Contains(x, y)) return false;
      const auto place = taken.Row(y).subspan(x, width);
      if (std::ranges::count(place, kFree) != width) return false;
      const auto other_line = [&](int beside) {
        return taken.Contains(beside, y) && taken.At(beside, y) != kFree &&
               taken.At(beside, y) != line;
      };
      return !other_line(x - 1) && !other_line(x + width);
    };
    std::vector<int> tries = {wanted, wanted + 1, wanted - 1};
    for (int y = wanted + 2; y < rows; ++y) tries.push_back(y);
    for (const int y : tries) {
      if (!fits(y)) continue;
      std::ranges::fill(taken.Row(y).subspan(x, width), line);
      WriteText(frame, x, y, text, Style(graphics, caption.Colour));
      break;
    }
  }
}

void WriteCells(const Screen& screen, const std::vector<PlacedCell>& cells, Frame& frame) {
  for (const PlacedCell& cell : cells) {
    FrameCell shown = Style(*screen.Picture(), cell.Shown.Foreground(), cell.Shown.Background());
    shown.Glyph = GlyphOf(cell.Shown.Code);
    frame.Cells.Set(cell.X, cell.Y, shown);
  }
}

}  // namespace

Frame ComposeBrailleFrame(const Screen& screen, int columns, int rows) {
  const Graphics& graphics = *screen.Picture();
  const Grid<std::uint8_t> dots = ShrinkToDots(graphics, 2 * columns, 4 * rows);
  Frame frame{.Cells = {columns, rows}, .Cursor = screen.Cursor()};
  for (int y = 0; y < rows; ++y) {
    for (int x = 0; x < columns; ++x) frame.Cells.At(x, y) = BrailleCell(graphics, dots, x, y);
  }
  const std::vector<PlacedCell> cells = LayOutCells(screen, frame);
  WriteCaptions(graphics, cells, frame);
  WriteCells(screen, cells, frame);
  return frame;
}

}  // namespace greenhouse
