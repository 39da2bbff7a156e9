/*
 * Draws the banners, boxes and pauses of the cost-data screens at fixed positions.
 * DrawMainTitleBox sets the colours and clears the screen itself, while DrawTitleBox only draws
 * over what its caller has prepared. ShowPrefaceScreen puts the main banner, the credits and a
 * framed summary together, in that order, since the banner wipes everything drawn before it.
 */
#include "cost_data/banners.h"

#include "common/credits.h"
#include "common/header_box.h"
#include "common/menus.h"
#include "platform/colour.h"

namespace greenhouse::cost_data {
namespace {

constexpr int kFrameColumn = 10;
constexpr int kFrameWidth = 60;

/// Centred in the frame.
void PrintSpelledOutName(Console& console, int row) {
  // The name and the rule are both 22 wide. From column 29 they end at column 50, which leaves 19
  // columns on either side within the frame's columns 10 to 69.
  console.PrintAt(row, 29, "P  A  L  I  X  E  U  M");
  console.PrintAt(row + 1, 29, Rule(22));
}

}  // namespace

void DrawMainTitleBox(Console& console, const Palette& colours) {
  if (colours.InColour) {
    console.SetColour(colours.Entry(6), kBlue);
  } else {
    console.SetColour(colours.Entry(7), colours.Entry(0));
  }
  console.Clear();
  console.SetCursor(CursorShape::kHidden);
  DrawBlockFrame(console, 2, 11, kFrameColumn, kFrameWidth);
  PrintSpelledOutName(console, 4);
  console.PrintAt(6, 23, "         [ P. A. L. I. X. ]");
  console.PrintAt(8, 23, "    IBM-PC APPLICATIONS for the");
  console.PrintAt(9, 23, "  GREENHOUSE ENGINEER and MANAGER");
}

void DrawTitleBox(Console& console) {
  DrawBlockFrame(console, 1, 7, kFrameColumn, kFrameWidth);
  PrintSpelledOutName(console, 3);
  console.PrintAt(5, 20, "            [ P.A.L.I.X.]          ");
}

void DrawDoubleLineBox(Console& console, int column, int row, int width, int height, int foreground,
                       int background) {
  // One row more than the frame is blanked: for row 19 and height 6, rows 19 to 25 are cleared and
  // the frame fills rows 19 to 24.
  ClearScreenRows(console, row, height + 1);
  console.SetColour(foreground, background);
  DrawDoubleLineFrame(console, row, row + height - 1, column, width);
}

void ShowPrefaceScreen(Console& console, const Palette& colours) {
  DrawMainTitleBox(console, colours);
  if (colours.InColour) {
    console.SetColour(colours.Entry(2));
  } else {
    console.SetColour(colours.Entry(7), colours.Entry(0));
  }
  const std::string_view credits[] = {
      kCreditProject, kCreditPurpose, "", kCreditAuthors, kCreditVersion,
  };
  // The five lines take rows 13 to 17, the empty one included, so row 18 stays free above the box.
  int row = 13;
  for (const std::string_view line : credits) console.PrintAt(row++, 15, line);

  if (colours.InColour) {
    // The box must be drawn before its text because drawing it blanks these rows. The four lines
    // below fit on rows 20 to 23, inside the frame.
    DrawDoubleLineBox(console, 13, 19, 55, 6, colours.Entry(3), kBlue);
    console.SetColour(colours.Entry(6));
  } else {
    DrawDoubleLineBox(console, 13, 19, 55, 6, colours.Entry(7), colours.Entry(0));
  }
  console.PrintAt(20, 15, "Capital and operating costs of the first year,");
  console.PrintAt(21, 15, "revenue and bank loan of a greenhouse; starts the");
  console.PrintAt(22, 15, "lighting, heating and economic programs and writes");
  console.PrintAt(23, 15, "the data set that the economic evaluation imports.");
}

void WaitForKeyToContinue(Console& console) {
  WaitForAnyKey(console,
                {.ClearedRows = 0, .Row = 25, .Column = 25, .Text = "press ANY KEY to continue"});
}

bool IsEnter(const Key& key) { return key.Ascii == kEnter; }

}  // namespace greenhouse::cost_data
