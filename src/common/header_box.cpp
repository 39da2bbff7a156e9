/*
 * Builds framed screens from console prints at computed rows and columns. The header box takes its
 * width from its longest line or from a requested minimum, and centres each line by itself, while
 * the line lists keep one left edge. The title screen draws that same box repeatedly, first with
 * empty lines so that it grows, then with its text.
 */
#include "common/header_box.h"

#include <algorithm>

#include "common/credits.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace greenhouse {
namespace {

// Left column for something `width` wide around the middle of an 80-column screen: 20 wide starts
// at 39 - 10 = 29.
int CentredColumn(int width) { return ToInt(39 - width / 2.0); }

}  // namespace

std::string Rule(int width) { return Repeat("═", width); }

TitleLines FamilyHeader(std::string_view title, int rule_width) {
  return {"Varnholt [V.A.R.N.] ", "for Greenhouse Production Systems", Rule(rule_width),
          std::string(title)};
}

int LongestTitleLine(const TitleLines& lines) {
  int longest = 0;
  for (const std::string& line : lines) longest = std::max(longest, Width(line));
  return longest;
}

HeaderBox DrawHeaderBox(Console& console, const TitleLines& lines,
                        const HeaderBoxOptions& options) {
  if (options.ClearScreen) console.Clear();
  // A longest line of 20 gives 28 columns inside the frame, with its edges in columns 25 and 54
  // and the text from column 29.
  const int width = std::max(LongestTitleLine(lines), options.LeastTextWidth) + 8;
  const int column = std::max(CentredColumn(width), 1);
  const std::string sides = "▌" + Blanks(width) + "▐";

  int row = options.Row;
  console.PrintAt(row++, column, Repeat("▄", width + 2));
  console.PrintAt(row++, column, sides);
  for (const std::string& line : lines) {
    // The sides go first, because their blanks would wipe out the text.
    console.PrintAt(row, column, sides);
    console.PrintAt(row++, CentredColumn(Width(line)), line);
  }
  console.PrintAt(row++, column, sides);
  console.PrintAt(row++, column, Repeat("▀", width + 2));
  console.Locate(row, 1);
  return {.Column = column, .RowBelow = row};
}

void PrintCentredLineList(Console& console, int row, const TitleLines& lines) {
  PrintLineList(console, row, 40 - (LongestTitleLine(lines) + 2) / 2, lines);
}

void PrintLineList(Console& console, int row, int column, const TitleLines& lines) {
  for (const std::string& line : lines) console.PrintAt(row++, column, line);
  console.Locate(row, 1);
}

void DrawBlockFrame(Console& console, int top_row, int bottom_row, int column, int width) {
  console.PrintAt(top_row, column, Repeat("▄", width));
  // `width` counts both side blocks, so the right one starts 3 columns before the end.
  for (int row = top_row + 1; row < bottom_row; ++row) {
    console.PrintAt(row, column, "███");
    console.PrintAt(row, column + width - 3, "███");
  }
  console.PrintAt(bottom_row, column, Repeat("▀", width));
}

void DrawDoubleLineFrame(Console& console, int top_row, int bottom_row, int column, int width) {
  console.PrintAt(top_row, column, "╔" + Rule(width - 2) + "╗");
  for (int row = top_row + 1; row < bottom_row; ++row) {
    console.PrintAt(row, column, "║");
    console.PrintAt(row, column + width - 1, "║");
  }
  console.PrintAt(bottom_row, column, "╚" + Rule(width - 2) + "╝");
}

// A key is read before NeedsEnter is looked at, so without it the first key ends the wait; with
// it, only Enter does.
void ShowTitleScreen(Console& console, const TitleScreen& title) {
  constexpr int kTopRow = 5;
  constexpr int kMostLines = 11;
  // A step of 2 draws 1, 3, 5 and so on up to 11 empty lines; the step must be above 0 for the
  // loop to end.
  for (int count = 1; count <= kMostLines; count += title.GrowthStep) {
    DrawHeaderBox(console, TitleLines(count), {.Row = kTopRow, .LeastTextWidth = 4 * count});
  }

  TitleLines lines = title.Lines;
  for (const std::string_view credit : {kCreditAuthors, std::string_view(), kCreditProject,
                                        kCreditPurpose, kCreditRights, kCreditVersion}) {
    lines.emplace_back(credit);
  }
  DrawHeaderBox(console, lines, {.Row = kTopRow});
  while (console.ReadKey().Ascii != kEnter && title.NeedsEnter) continue;
}

}  // namespace greenhouse
