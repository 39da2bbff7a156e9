#include <gmock/gmock.h>

#include "platform/terminal/frame_painter.h"
#include "platform/terminal/picture_protocols.h"
#include "text/code_page.h"
#include "text/strings.h"

namespace greenhouse {
namespace {

using testing::HasSubstr;

std::string RowOf(const Frame& frame, int y) {
  std::string text;
  for (const FrameCell& cell : frame.Cells.Row(y)) AppendUtf8(text, cell.Glyph);
  return std::string(TrimRight(text));
}

TEST(Frame, In24RowsThePromptOnRow25IsSeen) {
  Screen screen;
  for (int row = 1; row <= 25; ++row) screen.PrintAt(row, 1, std::to_string(row));
  EXPECT_EQ(RowOf(ComposeFrame(screen, 80, 24), 0), "2");
  EXPECT_EQ(RowOf(ComposeFrame(screen, 80, 24), 23), "25");

  screen.PrintAt(12, 1, "  ");  // A blank row is the one to go.
  EXPECT_EQ(RowOf(ComposeFrame(screen, 80, 24), 0), "1");
  EXPECT_EQ(RowOf(ComposeFrame(screen, 80, 24), 23), "25");
}

TEST(Frame, ShowsADrawingInBrailleAndAllLetteringAsCharacters) {
  Screen screen;
  Graphics& graphics = screen.SetGraphicsMode(GraphicsMode::kTwoColour);
  graphics.DrawLine({0, 0}, {23, 0});
  graphics.DrawText({80, 16}, "Year");
  graphics.DrawFigure({160, 20}, "U4", "1");
  screen.PrintAt(25, 41, "any key");

  const Frame frame = ComposeFrame(screen, 80, 25);
  EXPECT_EQ(RowOf(frame, 0), "⠉⠉⠉");
  EXPECT_EQ(RowOf(frame, 2), "          Year      1");
  EXPECT_EQ(RowOf(ComposeFrame(screen, 160, 50), 49), Blanks(80) + "any key");
}

TEST(Frame, LetteringStandsInTheRowWhoseDotsShowItsMiddle) {
  // 348 pixel rows for 25 text rows of 14 pixels, the last cut short: row 6 (from 0) shows the
  // pixels of text row 6, 84 to 97. A line and the middle of a letter on pixel 84 both stand
  // there; a line on pixel 83, at the foot of row 5, stands in row 5.
  Screen screen;
  Graphics& graphics = screen.SetGraphicsMode(GraphicsMode::kMonochrome);
  graphics.DrawLine({0, 84}, {17, 84});
  graphics.DrawLine({0, 83}, {8, 83});
  graphics.DrawText({400, 80}, "7");
  const Frame frame = ComposeFrame(screen, 80, 25);
  EXPECT_EQ(RowOf(frame, 6), "⠉⠉" + Blanks(42) + "7");  // The line in the top dots.
  EXPECT_EQ(RowOf(frame, 5), "⣀");                      // And this one in the bottom dots.
}

TEST(Frame, TwoLinesOfLetteringKeepRowsOfTheirOwn) {
  Screen screen;
  Graphics& graphics = screen.SetGraphicsMode(GraphicsMode::kTwoColour);
  // Letter by letter, as a ROM font writes: the years 8, 9 and 10 every 24 pixels, and 3 pixels
  // lower "Y e a r" every 16, both within text row 24 (pixel rows 184 to 191). A letter stands in
  // the column of the middle of its first character: pixel 84 is in column 11.
  for (const auto& [x, letter] : {std::pair{80, "8"}, {104, "9"}, {128, "1"}, {136, "0"}}) {
    graphics.DrawText({static_cast<float>(x), 180}, letter);
  }
  for (const auto& [x, letter] : {std::pair{88, "Y"}, {104, "e"}, {120, "a"}, {136, "r"}}) {
    graphics.DrawText({static_cast<float>(x), 183}, letter);
  }
  // Lettering where the screen has text goes to the next row.
  screen.PrintAt(10, 20, "text");
  graphics.DrawText({152, 72}, "ab");

  const Frame frame = ComposeFrame(screen, 80, 25);
  EXPECT_EQ(RowOf(frame, 23), Blanks(10) + "8  9  10");
  EXPECT_EQ(RowOf(frame, 24), Blanks(11) + "Y e a r");
  EXPECT_EQ(RowOf(frame, 9), Blanks(19) + "text");
  EXPECT_EQ(RowOf(frame, 10), Blanks(19) + "ab");
}

TEST(Frame, LetteringDenserThanTheRowsKeepsEveryLetterInItsOrder) {
  Screen screen;
  Graphics& graphics = screen.SetGraphicsMode(GraphicsMode::kSixteenColour);
  // Down the side a letter every 8 pixels, in rows of 14: two letters to most rows.
  const std::string_view title = "Thousand";
  for (std::size_t i = 0; i < title.size(); ++i) {
    graphics.DrawText({0, 70 + 8 * static_cast<float>(i)}, title.substr(i, 1));
  }
  const Frame frame = ComposeFrame(screen, 80, 25);
  std::string down;
  for (int y = 0; y < 25; ++y) down += RowOf(frame, y);
  EXPECT_EQ(down, title);
  EXPECT_EQ(RowOf(frame, 5), "T");  // Pixel row 74 of 350.
}

TEST(FramePainter, SendsOnlyWhatChanged) {
  Screen screen;
  FramePainter painter(ColourDepth::kTrue);
  painter.Paint(ComposeFrame(screen, 80, 25));
  EXPECT_EQ(painter.Paint(ComposeFrame(screen, 80, 25)), "");

  screen.SetColour(kYellow + kBlink, kBlue);
  screen.PrintAt(3, 5, "a═");
  EXPECT_EQ(painter.Paint(ComposeFrame(screen, 80, 25)),
            "\033[?25l\033[3;5H\033[0;5;38;2;255;255;85;48;2;0;0;170ma═");
  EXPECT_THAT(FramePainter(ColourDepth::kSixteen).Paint(ComposeFrame(screen, 80, 25)),
              HasSubstr("\033[0;5;93;44m"));
}

TEST(Sixel, EncodesBandsOfSixRows) {
  Image image(5, 7);
  image.At(0, 0) = image.At(4, 6) = ShadeOf(kWhite);
  EXPECT_EQ(EncodeSixel(image),
            "\033P0;1q\"1;1;5;7#0;2;0;0;0#1;2;100;100;100"
            "#0}!4~$#1@!4?$-#0!4@?$#1!4?@$\033\\");
}

}  // namespace
}  // namespace greenhouse
