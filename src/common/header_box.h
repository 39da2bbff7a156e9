// The framed box of centred lines at the top of a screen, and the title screen made of it.
#pragma once

#include <string>
#include <vector>

#include "platform/console.h"

namespace greenhouse {

using TitleLines = std::vector<std::string>;

/// A rule of double lines.
std::string Rule(int width);

/// The usual four lines of the transport programs: the family's name, a rule and a screen's title.
TitleLines FamilyHeader(std::string_view title, int rule_width = 40);

int LongestTitleLine(const TitleLines& lines);

struct HeaderBoxOptions {
  int Row = 1;
  bool ClearScreen = true;
  int LeastTextWidth = 0;  ///< Makes the box as wide as for a line of this length.
};

struct HeaderBox {
  int Column = 0;  ///< Its left edge.
  int RowBelow = 0;
};

/// Takes four rows more than it has lines, and leaves the cursor on the row below.
HeaderBox DrawHeaderBox(Console& console, const TitleLines& lines,
                        const HeaderBoxOptions& options = {});

/// One line to a row, left-aligned, with the longest one centred.
void PrintCentredLineList(Console& console, int row, const TitleLines& lines);

/// One line to a row, from a column.
void PrintLineList(Console& console, int row, int column, const TitleLines& lines);

/// The banner frame of the economics programs: half blocks above and below, three full blocks at
/// each side. The inside is left as it is.
void DrawBlockFrame(Console& console, int top_row, int bottom_row, int column, int width);

/// A frame of double lines, corners included. The inside is left as it is.
void DrawDoubleLineFrame(Console& console, int top_row, int bottom_row, int column, int width);

struct TitleScreen {
  TitleLines Lines;    ///< Down to the rule; the credit lines follow them.
  int GrowthStep = 2;  ///< The lines that the box grows by in each step.
  bool NeedsEnter = false;
};

/// Grows the box, fills it and waits for a key.
void ShowTitleScreen(Console& console, const TitleScreen& title);

}  // namespace greenhouse
