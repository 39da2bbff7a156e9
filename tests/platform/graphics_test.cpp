/*
 * Draws small figures on a Graphics surface and compares single pixels or a text picture of its
 * top left corner, then checks the fonts and the image made of a whole screen.
 */
#include "platform/graphics.h"

#include <gtest/gtest.h>

#include <numbers>
#include <set>

#include "platform/font.h"
#include "platform/picture.h"

namespace greenhouse {
namespace {

/// The top left corner of the surface, '#' for a set pixel.
std::string Corner(const Graphics& graphics, int width, int height) {
  // Starts with a line feed because the raw strings compared with it do.
  std::string text = "\n";
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) text += graphics.Dots().At(x, y).Colour != 0 ? '#' : '.';
    text += '\n';
  }
  return text;
}

TEST(Graphics, FollowsADrawingString) {
  Graphics graphics(GraphicsMode::kTwoColour);
  graphics.DrawPoint({0, 0});
  // N returns to the start of its stroke, so D3 hangs from (2,0) and BR2 then moves without
  // drawing to (4,0). F2 goes diagonally to (6,2), D to (6,3) and G back to (5,4).
  graphics.Draw("R2 N D3 BR2 F2 D G");
  EXPECT_EQ(Corner(graphics, 8, 5), R"(
###.#...
..#..#..
..#...#.
..#...#.
.....#..
)");
}

TEST(Graphics, ATileFillStopsAtTheOutline) {
  Graphics graphics(GraphicsMode::kMonochrome);
  graphics.DrawBox({0, 0}, {6, 4});
  // Odd rows take the second byte and even rows the first, with the high bit at x = 0: row 2 sets
  // x = 1 and 5.
  graphics.Fill({2, 2}, {0b01000100, 0b00110000});
  graphics.FillBox({7, 1}, {12, 2}, {0xFF});  // No inside.
  EXPECT_EQ(Corner(graphics, 12, 6), R"(
#######.....
#.##..#.....
##...##.....
#.##..#.....
#######.....
............
)");
}

TEST(Graphics, MapsTheWindowOntoTheViewportAndClipsWildLines) {
  Graphics graphics(GraphicsMode::kSixteenColour);
  graphics.SetViewport({1, 1}, {5, 3});
  graphics.SetWindow({0, 0}, {40, 20});
  // The window's y grows upwards, so 0 is the bottom row 3; x is 1 + 10 / 40 x 4 = 2.
  EXPECT_EQ(graphics.ToPixel({10, 0}), (Pixel{2, 3}));
  graphics.DrawLine({-1e30F, 10}, {1e30F, 10});
  EXPECT_EQ(Corner(graphics, 7, 4), "\n.......\n.......\n.#####.\n.......\n");
}

TEST(Graphics, FillsASectorCounterClockwise) {
  Graphics graphics(GraphicsMode::kFourColour);
  graphics.FillSector({.Centre = {50, 50},
                       .Radius = 20,
                       .Aspect = 0.5,
                       .From = 0,
                       .To = std::numbers::pi_v<float> / 2},
                      2);
  // The ellipse is 20 wide and 10 high from its centre, and (60,45) lies up and to the right
  // within it. The pixels below are in the two neighbouring quarters and, 12 rows up, beyond its
  // height.
  EXPECT_EQ(graphics.Dots().At(60, 45).Colour, 2);
  for (const Pixel outside : {Pixel{40, 45}, Pixel{60, 55}, Pixel{52, 38}}) {
    EXPECT_EQ(graphics.Dots().At(outside.X, outside.Y).Colour, 0);
  }
}

TEST(Fonts, DrawEveryPrintingCharacterDifferently) {
  for (const Font* font : {&SmallFont(), &TallFont()}) {
    std::set<std::vector<int>> shapes;
    for (int code = ' '; code <= '~'; ++code) {
      std::vector<int> dots;
      font->ForEachDot(code, [&](int x, int y) { dots.push_back(y * Font::kWidth + x); });
      // Insertion fails for a repeated shape, so only the blank may have no dots.
      EXPECT_TRUE(shapes.insert(dots).second) << static_cast<char>(code);
    }
  }
}

TEST(Picture, HasTheShapeOfTheMonitorAndShowsText) {
  Screen screen;
  screen.SetGraphicsMode(GraphicsMode::kFourColour).SetBackground(kYellow);
  screen.PrintAt(25, 40, "█");
  const Image image = RenderPicture(screen, 640);
  EXPECT_EQ(image.Height(), 480);
  EXPECT_EQ(image.At(0, 0), ShadeOf(kYellow));
  // Column 40 is the last in this mode, so the block fills the bottom right corner.
  EXPECT_EQ(image.At(639, 479), ShadeOf(kBrown));
}

}  // namespace
}  // namespace greenhouse
