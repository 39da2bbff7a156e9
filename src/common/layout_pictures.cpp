/*
 * Draws four greenhouse plans in the quarters of one graphics screen, with size marks around the
 * first and a legend below. Shapes are placed in window units, while the strokes of letters and
 * arrows are move strings that start from a window point. Plans are drawn before the size marks,
 * and within a plan the outlines come before the fills that they bound.
 */
#include "common/layout_pictures.h"

#include <string>

namespace greenhouse {
namespace {

// Serves the legend alone; the sheds in the plans are outlined and get no fill.
const Tile kShedTile = {0};
const Tile kGrowingTile = {126};
const Tile kMainpathTile = {132, 204, 180, 132, 132, 0};

void DrawLetter(Graphics& graphics, Point start, std::string_view moves, std::string_view text) {
  graphics.DrawFigure(start, "U0" + std::string(moves), text);  // The starting point is drawn too.
}

void DrawArrow(Graphics& graphics, Point start, std::string_view moves) {
  graphics.DrawPoint(start);
  graphics.Draw(moves);
}

/// The letters and arrows that name the sizes of layout 1.
void DrawDimensions(Graphics& graphics, bool marks_mainpath) {
  const std::string letter_m = " U6 F2 E2 D6";
  // Spells W, a minus sign and M, then goes back under them for the fraction bar and the 2. It is
  // used twice, for the growing strips above and below the mainpath.
  const std::string half_width =
      " D3 F1 E1 F1 E1 U3 BD3 BR3 R3 BR3 BD2 " + letter_m + " D2 L12 R5 BD2 R3 G4 R4";
  DrawLetter(graphics, {9, 11.5}, " D6 R6", "L");
  DrawLetter(graphics, {0.5, 17}, half_width, "(W-M)/2");
  DrawLetter(graphics, {0.5, 14}, half_width, "(W-M)/2");
  if (marks_mainpath) DrawLetter(graphics, {1, 14.8F}, letter_m, "M");
  // A tick 12 high, then a shaft 30 to the left from its middle. R24 comes back to 6 short of the
  // tick, BU6 lifts without drawing, and F6 G6 draw the head with its tip on the tick. The next
  // arrow mirrors this, so the two mark both ends of L.
  DrawArrow(graphics, {15, 11}, "U12 D6 L30 R24 BU6 F6 G6");
  DrawArrow(graphics, {2, 11}, "U12 D6 R30 L24 BU6 G6 F6");
  DrawLetter(graphics, {16.5, 11}, " F1 R1 E1 U1 H3 U1 E1 R1 F1", "S");
  DrawLetter(graphics, {19, 15.2F}, " D6 F2 E2 F2 E2 U6", "W");
  // These two are ticks with shafts but no heads, and mark the width W from 18 down to 12.
  DrawArrow(graphics, {19, 18}, "R12 L6 D30 ");
  DrawArrow(graphics, {19, 12}, "R12 L6 U30 ");
}

// The outline stays as a border that keeps the later growing-area fill out of the path.
void DrawMainpath(Graphics& graphics, Point corner, Point opposite) {
  graphics.DrawBox(corner, opposite);
  graphics.FillBox(corner, opposite, kMainpathTile);
}

// Each point must lie inside a closed outline, and each separate area needs a point of its own.
void FillGrowingAreas(Graphics& graphics, std::initializer_list<Point> insides) {
  for (const Point inside : insides) graphics.Fill(inside, kGrowingTile);
}

/// Each plan is its outline, its shed, its mainpaths and then the growing areas that are left.
void DrawPlans(Graphics& graphics) {
  graphics.DrawBox({2, 12}, {18, 18});
  graphics.DrawBox({15, 12}, {18, 18});
  DrawMainpath(graphics, {2, 14.5}, {15, 15.5});
  FillGrowingAreas(graphics, {{6, 13}, {6, 17}});

  graphics.DrawBox({2, 2}, {18, 8});
  graphics.DrawBox({15, 2}, {18, 8});
  DrawMainpath(graphics, {2, 7}, {15, 8});
  FillGrowingAreas(graphics, {{7, 6}});

  graphics.DrawBox({22, 12}, {38, 18});
  graphics.DrawBox({35, 12}, {38, 18});
  DrawMainpath(graphics, {22, 12}, {35, 12.5});
  DrawMainpath(graphics, {22, 17.5}, {35, 18});
  FillGrowingAreas(graphics, {{25, 16}});

  graphics.DrawBox({22, 2}, {38, 8});
  graphics.DrawBox({28.5, 2}, {31.5, 8});
  DrawMainpath(graphics, {22, 4.5}, {28.5, 5.5});
  DrawMainpath(graphics, {31.5, 4.5}, {38, 5.5});
  // The shed in the middle and the two mainpaths cut this plan into four growing areas, hence four
  // points.
  FillGrowingAreas(graphics, {{23, 3}, {36, 3}, {23, 7}, {36, 7}});
}

// A sample is one unit square and lies below 0, under the frame of the plans.
void DrawLegendSample(Graphics& graphics, float left, const Tile& tile) {
  graphics.DrawBox({left, -1.2F}, {left + 1, -0.2F});
  graphics.FillBox({left, -1.2F}, {left + 1, -0.2F}, tile);
}

}  // namespace

void DrawLayoutTypePictures(Console& console, const LayoutPictureOptions& options) {
  Graphics& graphics = console.SetGraphicsMode(options.Monochrome ? GraphicsMode::kMonochrome
                                                                  : GraphicsMode::kTwoColour);
  graphics.SetViewport({0, 0}, options.Monochrome ? Pixel{719, 347} : Pixel{638, 198});
  // The plans take heights 0 to 20; the 5 units below 0 make room for the legend. On a text grid
  // of 80 by 25, a unit is about two columns wide and one row high, which is how the printed
  // labels meet the drawing.
  graphics.SetWindow({0, -5}, {40, 20});

  graphics.DrawBox({0, 0}, {40, 20});
  graphics.DrawLine({20, 0}, {20, 20});
  graphics.DrawLine({0, 10.5}, {40, 10.5});
  console.PrintAt(2, 10, "LAYOUT 1: 2 way in MAINPATH");
  console.PrintAt(11, 10, "LAYOUT 2: 2 way in MAINPATH");
  console.PrintAt(2, 50, "LAYOUT 3: 1 way in MAINPATH");
  console.PrintAt(11, 50, "LAYOUT 4: 2 way in MAINPATH");
  DrawPlans(graphics);
  DrawDimensions(graphics, options.MarksMainpath);

  DrawLegendSample(graphics, 1, kGrowingTile);
  console.PrintAt(21, 6, ": GROWING AREA, ");
  DrawLegendSample(graphics, 12.5, kShedTile);
  console.PrintAt(21, 29, ": SHED AREA ");
  DrawLegendSample(graphics, 22.5, kMainpathTile);
  console.PrintAt(21, 49, ":  MAINPATH ");
}

}  // namespace greenhouse
