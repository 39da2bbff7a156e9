/*
 * Draws framed windows straight into the screen's cells. DrawWindow widens an area step by step
 * until it equals the window's inside and has DrawFrame paint the complete frame each time, so a
 * larger stage overwrites the one before. A window that does not explode goes through the same
 * loop once. Frames come from three-character patterns stretched to the area's width, with the
 * title and the shadow put on last.
 */
#include "titles/bwindow.h"

#include <algorithm>
#include <array>
#include <string>

#include "text/strings.h"
#include "titles/direct_video.h"

namespace greenhouse::titles {
namespace {

/// The top, middle and bottom line of each FrameStyle: left edge, fill, right edge.
constexpr auto kFrameLines = std::to_array<std::array<std::string_view, 3>>({
    {"┌─┐", "│ │", "└─┘"},
    {"╔═╗", "║ ║", "╚═╝"},
    {"╓─╖", "║ ║", "╙─╜"},
    {"╒═╕", "│ │", "╘═╛"},
    {"   ", "   ", "   "},
});

// Left and Skip count characters, so the multi-byte frame signs stay whole: "┌─┐" with an inside
// width of 4 becomes "┌────┐".
std::string Stretch(std::string_view line, int inside_width) {
  return std::string(Left(line, 1)) +
         Repeat(Left(Skip(line, 1), 1), inside_width).append(Skip(line, 2));
}

void DrawFrame(Screen& screen, const Window& window, const WindowArea& area) {
  // The style is the index, so kFrameLines must keep the order of FrameStyle.
  const auto& [top_line, middle_line, bottom_line] = kFrameLines[static_cast<int>(window.Style)];
  const std::uint8_t attribute = MakeColourAttribute(window.Foreground, window.Background);
  const int width = area.Right - area.Left + 1;

  FastPrint(screen, Stretch(top_line, width), area.Top - 1, area.Left - 1, attribute);
  for (int row = area.Top; row <= area.Bottom; ++row) {
    // The fill of a middle line is a blank, so this also clears whatever stood inside the frame.
    FastPrint(screen, Stretch(middle_line, width), row, area.Left - 1, attribute);
  }
  FastPrint(screen, Stretch(bottom_line, width), area.Bottom + 1, area.Left - 1, attribute);

  // Two cells go to the brackets and at least one stays as edge: an inside width of 10 takes a
  // title of up to 7 characters.
  if (!window.Title.empty() && Width(window.Title) <= width - 3) {
    const int colour = window.TitleForeground.value_or(window.Foreground);
    FastPrint(screen, '[' + Blanks(Width(window.Title)) + ']', area.Top - 1, area.Left, attribute);
    FastPrint(screen, window.Title, area.Top - 1, area.Left + 1,
              MakeColourAttribute(colour, window.Background));
  }
  // The shadow covers the two columns left of the frame and the row below it, so it starts at
  // column 1 or later only where Left is at least 4.
  if (window.ShadowAttribute) {
    for (int row = area.Top; row <= area.Bottom + 1; ++row) {
      FastPrint(screen, "░░", row, area.Left - 3, *window.ShadowAttribute);
    }
    FastPrint(screen, Repeat("░", width + 2), area.Bottom + 2, area.Left - 3,
              *window.ShadowAttribute);
  }
}

// Halves round down: rows 2 to 24 shrink to the single row 13, while the even columns 2 to 79
// shrink to an empty span, Left 41 and Right 40, from which DrawWindow can still grow.
WindowArea CentreOf(const WindowArea& area) {
  const int half_width = (area.Right - area.Left + 1) / 2;
  const int half_height = (area.Bottom - area.Top + 1) / 2;
  return {.Top = area.Top + half_height,
          .Left = area.Left + half_width,
          .Bottom = area.Bottom - half_height,
          .Right = area.Right - half_width};
}

}  // namespace

void DrawWindow(Screen& screen, const Window& window) {
  screen.SetCursor(CursorShape::kHidden);
  const WindowArea& full = window.Inside;
  WindowArea area = window.Explodes ? CentreOf(full) : full;
  do {
    // Columns grow by three for each row, and the clamps hold a side that has arrived while the
    // others catch up. From columns 41 and 40 to 2 and 79 takes 39 / 3 = 13 steps.
    area = {.Top = std::max(area.Top - 1, full.Top),
            .Left = std::max(area.Left - 3, full.Left),
            .Bottom = std::min(area.Bottom + 1, full.Bottom),
            .Right = std::min(area.Right + 3, full.Right)};
    DrawFrame(screen, window, area);
  } while (area != full);
}

}  // namespace greenhouse::titles
