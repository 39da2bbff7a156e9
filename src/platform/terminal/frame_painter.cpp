/*
 * Compares each new frame with the one last sent and builds the escape sequences for the cells
 * that differ. Paint walks the grid row by row, adding a cursor move only after a gap and a style
 * only when it changes. The frame it keeps is its sole knowledge of the terminal, so whoever
 * writes to the window by other means must call Forget before the next Paint.
 */
#include "platform/terminal/frame_painter.h"

#include <array>
#include <optional>

#include "text/code_page.h"

namespace greenhouse {
namespace {

/// `base` is 30 for the foreground and 40 for the background.
std::string ColourParameters(int base, int colour, ColourDepth depth) {
  if (depth == ColourDepth::kSixteen) {
    // The PC's blue is the terminal's red bit.
    const int number = (colour & 1) << 2 | (colour & 2) | (colour & 4) >> 2;
    // Light red, 12, becomes 1 and so 91 as a foreground or 101 as a background.
    return std::to_string(base + number + (colour >= kDarkGrey ? 60 : 0));
  }
  // Themes change the sixteen named colours, but neither of these two forms.
  const auto [red, green, blue] = LevelsOf(ShadeOf(colour));
  if (depth == ColourDepth::kIndexed) {
    constexpr std::array kCubeSteps = {0, 1, 3, 5};
    // Levels run from 0 to 3 and are mapped to the nearest steps of the terminal's 6 x 6 x 6 cube:
    // levels 2, 1, 0 give 16 + 108 + 6 + 0 = 130.
    return std::to_string(base + 8) + ";5;" +
           std::to_string(16 + 36 * kCubeSteps[red] + 6 * kCubeSteps[green] + kCubeSteps[blue]);
  }
  return std::to_string(base + 8) + ";2;" + std::to_string(red * 85) + ';' +
         std::to_string(green * 85) + ';' + std::to_string(blue * 85);
}

// Starts with a reset, so the result never depends on the style before it. Without colours, light
// grey backgrounds and black on any colour but black become reverse video, and other bright
// foregrounds become bold.
std::string StyleSequence(const FrameCell& cell, ColourDepth depth) {
  std::string sequence = cell.Blinks ? "\x1b[0;5" : "\x1b[0";
  if (depth != ColourDepth::kNone) {
    sequence += ';' + ColourParameters(30, cell.Foreground, depth);
    sequence += ';' + ColourParameters(40, cell.Background, depth);
  } else if (cell.Background == kLightGrey ||
             (cell.Background != kBlack && cell.Foreground == kBlack)) {
    sequence += ";7";
  } else if (cell.Foreground > kDarkGrey) {
    sequence += ";1";
  }
  return sequence + 'm';
}

bool SameStyle(const FrameCell& a, const FrameCell& b) {
  return a.Foreground == b.Foreground && a.Background == b.Background && a.Blinks == b.Blinks;
}

std::string CursorSequence(const Frame& frame) {
  if (frame.Cursor == CursorShape::kHidden) return "";
  return MoveCursor(frame.CursorX, frame.CursorY) +
         (frame.Cursor == CursorShape::kBlock ? "\x1b[1 q" : "\x1b[3 q") + "\x1b[?25h";
}

}  // namespace

std::string FramePainter::Paint(const Frame& frame) {
  const Grid<FrameCell>& cells = frame.Cells;
  // After Forget the remembered grid is empty, so its size differs and every cell is sent.
  const bool whole =
      cells.Width() != shown_.Cells.Width() || cells.Height() != shown_.Cells.Height();

  std::string bytes;
  std::optional<FrameCell> style;
  for (int y = 0; y < cells.Height(); ++y) {
    // No column matches -1, so the first cell sent in a row is preceded by a move. If cells 3, 4
    // and 7 changed, there are moves to 3 and 7 only.
    int cursor_x = -1;
    for (int x = 0; x < cells.Width(); ++x) {
      const FrameCell& cell = cells.At(x, y);
      if (!whole && cell == shown_.Cells.At(x, y)) continue;
      if (x != cursor_x) bytes += MoveCursor(x, y);
      if (!style || !SameStyle(cell, *style)) bytes += StyleSequence(cell, depth_);
      AppendUtf8(bytes, cell.Glyph);
      style = cell;
      cursor_x = x + 1;
    }
  }

  const std::string cursor = CursorSequence(frame);
  // A cursor that moved, changed shape or vanished is sent even when no cell differs.
  if (bytes.empty() && cursor == CursorSequence(shown_)) return "";
  shown_ = frame;
  return "\x1b[?25l" + bytes + cursor;
}

std::string MoveCursor(int x, int y) {
  return "\x1b[" + std::to_string(y + 1) + ';' + std::to_string(x + 1) + 'H';
}

}  // namespace greenhouse
