#pragma once

#include <cstdint>
#include <string_view>

#include "platform/grid.h"
#include "platform/screen.h"

namespace greenhouse {

struct FrameCell {
  char32_t Glyph = U' ';
  std::uint8_t Foreground = kLightGrey;
  std::uint8_t Background = kBlack;
  bool Blinks = false;

  bool operator==(const FrameCell&) const = default;
};

/// What the terminal's window should show, counted from 0.
struct Frame {
  Grid<FrameCell> Cells;
  CursorShape Cursor = CursorShape::kHidden;
  int CursorX = 0;
  int CursorY = 0;
};

inline constexpr int kFewestColumns = 80;
inline constexpr int kFewestRows = 24;

/// The screen in a window of at least 80 x 24; a graphics mode comes as braille dots. In 24 rows
/// one row must go: one that tells nothing if there is one, and never the cursor's.
Frame ComposeFrame(const Screen& screen, int columns, int rows);

/// Writes a text in the colours of `style`, as far as it fits.
void WriteText(Frame& frame, int x, int y, std::string_view text, FrameCell style = {});

}  // namespace greenhouse
