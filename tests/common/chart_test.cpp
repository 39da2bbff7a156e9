#include "common/chart.h"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>
#include <vector>

#include "support/scripted_console.h"

namespace greenhouse {
namespace {

using testing::ElementsAre;

/// A box from pixel 64 to 600 across and from 17 to 287 down, with 9 x 14 text cells. The
/// horizontal axis runs from 0 by 5, the vertical one from 0 by 10.
ChartGeometry Box() {
  ChartGeometry geometry;
  geometry.X = {
      .Start = 0, .Interval = 5, .MinEdge = 64, .MaxEdge = 600, .Cell = 9, .WantedIntervals = 5};
  geometry.Y = {
      .Start = 0, .Interval = 10, .MinEdge = 17, .MaxEdge = 287, .Cell = 14, .WantedIntervals = 4};
  return geometry;
}

struct Chart {
  explicit Chart(GraphicsMode mode = GraphicsMode::kMonochrome)
      : Pixels(Console.SetGraphicsMode(mode)), Canvas{Console, Pixels} {}

  ScriptedConsole Console;
  Graphics& Pixels;
  ChartGeometry Geometry = Box();
  ChartCanvas Canvas;

  bool HasNoText() const { return Console.Text() == std::string(Screen::kRows, '\n'); }

  bool Lit(int x, int y) const { return Pixels.Dots().At(x, y).Colour != 0; }

  std::vector<int> LitAlongRow(int y) const {
    std::vector<int> xs;
    for (int x = 0; x < Pixels.Width(); ++x) {
      if (Lit(x, y)) xs.push_back(x);
    }
    return xs;
  }

  std::vector<int> LitAlongColumn(int x) const {
    std::vector<int> ys;
    for (int y = 0; y < Pixels.Height(); ++y) {
      if (Lit(x, y)) ys.push_back(y);
    }
    return ys;
  }

  void Plot(int pen, float x, float y, const ChartOptions& options = {}) {
    PlotPoint(Canvas, Geometry, pen, x, y, options);
  }
};

TEST(ScaleAxis, PutsMajorTicksOnGroupsOfFiveCells) {
  Chart chart;
  ASSERT_TRUE(ScaleAxis(chart.Geometry, AxisSide::kBottom, TickLabels::kShown, {}, &chart.Canvas));
  // 536 / (9 x 5 x 5) = 2.38 gives two groups of five cells: 90 pixels, and 18 pixels a unit.
  EXPECT_FLOAT_EQ(chart.Geometry.X.Scale, 18);
  EXPECT_FLOAT_EQ(chart.Geometry.X.ScaledStart, 0);
  // Only the major ticks reach 6 pixels below the axis (the labels' cells cover them further
  // down); 604 lies beyond it.
  EXPECT_THAT(chart.LitAlongRow(293), ElementsAre(64, 154, 244, 334, 424, 514));
  // Minor ticks every 9 pixels, 3 long, but 5 long at every half interval.
  EXPECT_TRUE(chart.Lit(73, 290));
  EXPECT_FALSE(chart.Lit(73, 291));
  EXPECT_TRUE(chart.Lit(109, 292));
  EXPECT_FALSE(chart.Lit(109, 293));
  // Row 287 / 14 + 1 = 21.5, rounded to 22; each label ends in the column after its tick's cell.
  EXPECT_EQ(chart.Console.Row(22), "       0         5        10        15        20        25");
}

TEST(ScaleAxis, AFinerWishTakesOneGroupOfCells) {
  Chart chart;
  chart.Geometry.X.WantedIntervals = 20;  // 536 / 900 = 0.6 rounds to one group: 45 pixels.
  ASSERT_TRUE(ScaleAxis(chart.Geometry, AxisSide::kHorizontalScale, TickLabels::kShown, {}));
  EXPECT_FLOAT_EQ(chart.Geometry.X.Scale, 9);
}

TEST(ScaleAxis, RunsAVerticalAxisUpwardFromTheBottomEdge) {
  Chart chart;
  ASSERT_TRUE(ScaleAxis(chart.Geometry, AxisSide::kLeft, TickLabels::kShown, {}, &chart.Canvas));
  // A span of -270 and 14-pixel cells: one group of five rows upward, 70 pixels.
  EXPECT_FLOAT_EQ(chart.Geometry.Y.Scale, -7);
  EXPECT_THAT(chart.LitAlongColumn(57), ElementsAre(77, 147, 217, 287));
  // Label rows from 287 / 14 = 20.5, rounded to 20, then five rows up each time; each label ends
  // in the column before the axis: 64 / 9 less its length, rounded.
  EXPECT_EQ(chart.Console.Row(21), "     0");
  EXPECT_EQ(chart.Console.Row(16), "    10");
  EXPECT_EQ(chart.Console.Row(6), "    30");
}

TEST(ScaleAxis, ATopOrRightAxisHasInwardTicksAndNoLabels) {
  Chart chart;
  ASSERT_TRUE(ScaleAxis(chart.Geometry, AxisSide::kTop, TickLabels::kNone, {}, &chart.Canvas));
  ASSERT_TRUE(ScaleAxis(chart.Geometry, AxisSide::kRight, TickLabels::kNone, {}, &chart.Canvas));
  EXPECT_TRUE(chart.Lit(154, 8));    // 10 up from the top edge.
  EXPECT_TRUE(chart.Lit(607, 217));  // 8 right of the right edge.
  EXPECT_TRUE(chart.HasNoText());
}

TEST(ScaleAxis, LeavesOutAnAxisThatCannotBeScaled) {
  for (const auto& spoil : std::vector<void (*)(ChartGeometry&)>{
           [](ChartGeometry& g) { g.X.Interval = 0; }, [](ChartGeometry& g) { g.X.Cell = 0; },
           [](ChartGeometry& g) { g.X.WantedIntervals = 0; },
           [](ChartGeometry& g) { g.X.MaxEdge = g.X.MinEdge; }}) {
    Chart chart;
    spoil(chart.Geometry);
    EXPECT_FALSE(
        ScaleAxis(chart.Geometry, AxisSide::kBottom, TickLabels::kShown, {}, &chart.Canvas));
    EXPECT_EQ(chart.Geometry.X.Scale, 0);
    EXPECT_TRUE(chart.LitAlongRow(290).empty());
  }
}

TEST(SelfAdjustedRange, ChoosesARoundStartAndInterval) {
  struct Case {
    float Lowest, Highest, Intervals;
    float Start, Interval;
  };
  // 0.5 to 7.3 over 5: the start is small beside the range, so 0; 1.46 a step at the least, which
  // 2 overshoots by more than a fifth, so the next fifth step, 1.6.
  // 23.45 to 80: two digits, 23; 11.4 at the least, so 12 rather than 20.
  // 65.52 to 84.7 over 3.9: 65 and not 66, which lies above the lowest value; 5.05 at the least, 6.
  // 3 to 12 over 7.125: 1.26 at the least, so 1.4, and the axis ends at 12.98, not at 17.
  // -3 to 7: from -3 by 2, which ends at 7 exactly. -5 to -2 over 5: from -5 by 0.6.
  // 5 down to 0.5 is 0.5 to 5: from 0 by 1.
  // A flat 3 stands between 0 and 3; 1200 to 1200.5 takes steps of 1, as 1200.2 has five digits.
  for (const Case& c :
       {Case{0.5F, 7.3F, 5, 0, 1.6F}, Case{23.45F, 80, 5, 23, 12}, Case{65.52F, 84.7F, 3.9F, 65, 6},
        Case{3, 12, 7.125F, 3, 1.4F}, Case{-3, 7, 5, -3, 2}, Case{-5, -2, 5, -5, 0.6F},
        Case{5, 0.5F, 5, 0, 1}, Case{3, 3, 5, 0, 0.6F}, Case{1200, 1200.5F, 3.9F, 1200, 1}}) {
    const std::optional<AxisRange> range = SelfAdjustedRange(c.Lowest, c.Highest, c.Intervals);
    ASSERT_TRUE(range) << c.Lowest;
    EXPECT_NEAR(range->Start, c.Start, 1e-4) << c.Lowest;
    EXPECT_NEAR(range->Interval, c.Interval, 1e-4) << c.Lowest;
  }
}

/// Whether a value is a whole number of a power of ten with at most four digits, found without
/// the text of numbers.
bool IsRoundLabel(double value) {
  for (int exponent = -8; exponent <= 8; ++exponent) {
    const double units = value / std::pow(10.0, exponent);
    if (std::fabs(units) < 10000 && std::fabs(units - std::round(units)) < 1e-6) return true;
  }
  return false;
}

TEST(SelfAdjustedRange, EveryValueLiesInsideTheBoxAndEveryLabelIsRound) {
  struct Case {
    float Lowest, Highest, Intervals;
  };
  for (const Case& c : {Case{65.52123F, 84.69816F, 3.9F}, Case{7.95F, 24.6F, 3.9F},
                        Case{0.0123F, 0.0456F, 4}, Case{-0.437F, 12.9F, 3.9F}, Case{-250, -17, 5},
                        Case{99999, 100001, 3.9F}, Case{0.5F, 0.5001F, 8}, Case{1, 1e6F, 7.125F},
                        Case{-1e-4F, 1e-4F, 4}, Case{19.9F, 20.1F, 4}, Case{2, 20, 7.125F},
                        Case{9.6F, 67.2F, 3.9F}, Case{0, 0, 4}, Case{123.456F, 123.457F, 3.9F}}) {
    const std::optional<AxisRange> range = SelfAdjustedRange(c.Lowest, c.Highest, c.Intervals);
    ASSERT_TRUE(range) << c.Lowest << " to " << c.Highest;
    EXPECT_LE(range->Start, c.Lowest) << c.Lowest;
    EXPECT_GE(range->Start + c.Intervals * range->Interval, c.Highest) << c.Lowest;
    EXPECT_GT(range->Interval, 0) << c.Lowest;
    for (int tick = 0; tick <= static_cast<int>(c.Intervals); ++tick) {
      const double label = static_cast<double>(range->Start) + range->Interval * tick;
      EXPECT_TRUE(IsRoundLabel(label)) << c.Lowest << " to " << c.Highest << ": " << label;
    }
    // The first digit of the interval is 1, 2, 4, 5, 6 or 8, or a fifth step of it.
    const double mantissa =
        range->Interval / std::pow(10.0, std::floor(std::log10(range->Interval)));
    EXPECT_NEAR(mantissa * 5, std::round(mantissa * 5), 1e-4) << c.Lowest;
  }
}

TEST(SelfAdjustedRange, TakesANearAxisWhoseLabelsFitTheRoom) {
  struct Case {
    float Lowest, Highest, Intervals;
    float Start, Interval;
  };
  // Labels of at most three characters. 7.95 to 24.6 over 3.9: from 7.9 by 5 the labels 12.9 to
  // 22.9 have four; 5 by 5 ends at 24.5, short of 24.6; so the next step, 6, from 6.
  // -0.437 to 12.9: from -.44 by 4 (four characters); -4 by 4 ends at 11.6; so -5 by 5.
  // 65.52 to 84.7: 65, 71, 77, 83 fit as they are.
  // 1200 to 1500 over 4: no label of that size has three characters, so 1200 by 80 stays.
  for (const Case& c : {Case{7.95F, 24.6F, 3.9F, 6, 6}, Case{-0.437F, 12.9F, 3.9F, -5, 5},
                        Case{65.52F, 84.7F, 3.9F, 65, 6}, Case{1200, 1500, 4, 1200, 80}}) {
    const std::optional<AxisRange> range = SelfAdjustedRange(c.Lowest, c.Highest, c.Intervals, 3);
    ASSERT_TRUE(range) << c.Lowest;
    EXPECT_NEAR(range->Start, c.Start, 1e-4) << c.Lowest;
    EXPECT_NEAR(range->Interval, c.Interval, 1e-4) << c.Lowest;
  }
}

TEST(SelfAdjustedRange, FindsNoneWithoutIntervalsOrFiniteValues) {
  EXPECT_FALSE(SelfAdjustedRange(0, 7, 0));
  EXPECT_FALSE(SelfAdjustedRange(0, std::numeric_limits<float>::infinity(), 4));
}

TEST(ScaleAxis, SelfAdjustsFromTheAxisStartToItsEnd) {
  Chart chart;
  chart.Geometry.X.Start = 0.5F;
  chart.Geometry.X.Interval = 7.3F;
  const ChartOptions self_adjusted{.Scaling = AxisScaling::kSelfAdjusted};
  // 536 pixels in steps of 90 are 5.96 intervals: 0.5 to 7.3 is 1.22 a step, so 1.4.
  ASSERT_TRUE(
      ScaleAxis(chart.Geometry, AxisSide::kHorizontalScale, TickLabels::kNone, self_adjusted));
  EXPECT_FLOAT_EQ(chart.Geometry.X.Scale, 90 / 1.4F);
  EXPECT_FLOAT_EQ(chart.Geometry.X.ScaledStart, 0);
  // A flat -2 stands between -2 and 0: 0.336 a step, so 0.4.
  chart.Geometry.X.Start = chart.Geometry.X.Interval = -2;
  ASSERT_TRUE(
      ScaleAxis(chart.Geometry, AxisSide::kHorizontalScale, TickLabels::kNone, self_adjusted));
  EXPECT_FLOAT_EQ(chart.Geometry.X.Scale, 225);
  EXPECT_FLOAT_EQ(chart.Geometry.X.ScaledStart, -2);
}

// The plots below use one pixel a unit: x = 0 is the left edge, y = 0 the bottom edge.
struct PlotChart : Chart {
  PlotChart() {
    Geometry.X.Scale = 1;
    Geometry.Y.Scale = -1;
  }
};

TEST(PlotPoint, ACurveFromTheLeftEntersThroughTheLeftEdge) {
  PlotChart chart;
  chart.Plot(0, -20, 100);
  EXPECT_FALSE(chart.Geometry.PointDrawn);
  EXPECT_TRUE(chart.LitAlongRow(187).empty());
  chart.Plot(0, 36, 100);
  EXPECT_TRUE(chart.Geometry.PointDrawn);
  EXPECT_EQ(chart.LitAlongRow(187).front(), 64);
  EXPECT_EQ(chart.LitAlongRow(187).back(), 100);
  EXPECT_EQ(chart.LitAlongRow(187).size(), 37U);
}

TEST(PlotPoint, ACurveFromAboveEntersThroughTheTopEdge) {
  PlotChart chart;
  chart.Plot(0, 36, 287);  // Pixel (100, 0).
  EXPECT_FALSE(chart.Geometry.PointDrawn);
  chart.Plot(0, 136, 170);  // Pixel (200, 117): enters at 100 + 100 x 17 / 117 = 114.5.
  EXPECT_TRUE(chart.Geometry.PointDrawn);
  EXPECT_THAT(chart.LitAlongRow(17), ElementsAre(115));
  EXPECT_TRUE(chart.Lit(200, 117));
}

TEST(PlotPoint, ANewCurveIsNotJoinedToTheLastOne) {
  PlotChart chart;
  chart.Plot(0, 36, 287);  // The last curve ended above the box, at pixel (100, 0).
  StartCurve(chart.Geometry);
  chart.Plot(0, 136, 170);
  EXPECT_TRUE(chart.Geometry.PointDrawn);
  EXPECT_TRUE(chart.LitAlongRow(17).empty());
  EXPECT_TRUE(chart.Lit(200, 117));
  PlaceLabel(chart.Canvas, chart.Geometry, LabelMode::kCurveName, 0, 100, "7");
  EXPECT_TRUE(chart.HasNoText());
}

TEST(PlotPoint, ClipsAtTheRightAndBottomEdges) {
  PlotChart chart;
  chart.Plot(0, 436, 100);  // Pixel (500, 187).
  chart.Plot(1, 636, 200);  // Pixel (700, 87) is brought back to (600, 137).
  EXPECT_TRUE(chart.Lit(600, 137));
  EXPECT_FALSE(chart.Lit(650, 112));
  EXPECT_FLOAT_EQ(chart.Geometry.X.LastPixel, 600);
  EXPECT_FLOAT_EQ(chart.Geometry.Y.LastPixel, 137);

  chart.Plot(0, 36, -50);  // Below the box: on its bottom edge.
  EXPECT_TRUE(chart.Lit(100, 287));
  EXPECT_FLOAT_EQ(chart.Geometry.Y.LastPixel, 287);
}

TEST(PlotPoint, ForgetsAPointAboveAndBesideTheBox) {
  PlotChart chart;
  chart.Plot(0, 36, 100);
  for (const float x : {-100.0F, 700.0F}) {
    chart.Plot(1, x, 400);
    EXPECT_FALSE(chart.Geometry.PointDrawn);
    EXPECT_FLOAT_EQ(chart.Geometry.X.LastPixel, 100);
    EXPECT_FLOAT_EQ(chart.Geometry.Y.PixelBefore, 0);
  }
}

TEST(PlotPoint, SomeRulesForgetAPointBelowAndBesideTheBoxToo) {
  const ChartOptions drop_low{.Plotting = {.DropsLowCorners = true}};
  for (const bool drops : {false, true}) {
    PlotChart chart;
    chart.Plot(0, 36, 100);
    chart.Plot(1, -100, -100, drops ? drop_low : ChartOptions{});
    EXPECT_FLOAT_EQ(chart.Geometry.X.LastPixel, drops ? 100 : -36) << drops;
  }
}

TEST(PlotPoint, SomeRulesEnterFromAboveWithoutDrawingOnAndInWholePixels) {
  PlotChart chart;
  const ChartOptions rules{.Plotting = {.EntersTopFirst = true,
                                        .TopEntryContinuesCurve = false,
                                        .ClipsTopOnlyWhileDrawing = true,
                                        .RoundsClippedPixels = true}};
  chart.Plot(0, 36, 287, rules);
  chart.Plot(0, 136, 170, rules);
  EXPECT_THAT(chart.LitAlongRow(17), ElementsAre(115));
  // The pen stayed up: a dot at the point and no line to it.
  EXPECT_TRUE(chart.Lit(200, 117));
  EXPECT_FALSE(chart.Lit(150, 58));
}

TEST(PlotPoint, LeavesOutAPointThatIsNotFinite) {
  PlotChart chart;
  chart.Plot(0, 36, 100);
  chart.Plot(1, 50, std::numeric_limits<float>::infinity());
  EXPECT_FALSE(chart.Geometry.PointDrawn);
  EXPECT_FLOAT_EQ(chart.Geometry.X.LastPixel, 100);
}

TEST(PlaceLabel, NamesACurveWhereItsLastSegmentCrossedAHeight) {
  for (const bool rounds : {false, true}) {
    PlotChart chart;
    const ChartOptions options{.RoundsCurveNameCell = rounds};
    chart.Plot(0, 236, 80);
    chart.Plot(1, 286, 87);  // Pixel (350, 200), still below the height.
    PlaceLabel(chart.Canvas, chart.Geometry, LabelMode::kCurveName, 0, 172.2F, "12.5", options);
    EXPECT_TRUE(chart.HasNoText());

    chart.Plot(1, 336, 120);  // Pixel (400, 167): row 167 / 14 = 11.9, column 400 / 9 - 2 = 42.4.
    PlaceLabel(chart.Canvas, chart.Geometry, LabelMode::kCurveName, 0, 172.2F, "12.5", options);
    EXPECT_EQ(chart.Console.Row(rounds ? 12 : 11), Blanks(41) + "12.5") << rounds;
    // The star's rays down, below the name's cells.
    EXPECT_TRUE(chart.Lit(397, 170));
    EXPECT_TRUE(chart.Lit(400, 172));
    EXPECT_TRUE(chart.Lit(403, 170));
    EXPECT_FALSE(chart.Lit(400, 173));
  }
}

TEST(PlaceLabel, KeepsACurveNameOffTheAxes) {
  PlotChart chart;
  chart.Plot(0, 10, 87);
  chart.Plot(1, 20, 120);  // Pixel (84, 167): column 84 / 9 = 9.3, too near the left.
  PlaceLabel(chart.Canvas, chart.Geometry, LabelMode::kCurveName, 0, 172.2F, "7", {});
  EXPECT_TRUE(chart.HasNoText());
}

TEST(PlaceLabel, CentresALineAndRunsTitlesDownAColumn) {
  Chart chart;
  PlaceLabel(chart.Canvas, chart.Geometry, LabelMode::kCentredLine, 23, 0, "odd");
  EXPECT_EQ(chart.Console.Row(23), Blanks(37) + "odd");  // 40 - 1.5 rounds to 38.
  PlaceLabel(chart.Canvas, chart.Geometry, LabelMode::kVerticalTitle, 0, 2, "Payoff");
  EXPECT_EQ(chart.Console.Row(10), " P");  // From 12 - 6 / 2 = 9.
  EXPECT_EQ(chart.Console.Row(15), " f");
  // 12 - 5 / 2 = 9.5 rounds to 10, and each letter has a row of its own.
  PlaceLabel(chart.Canvas, chart.Geometry, LabelMode::kVerticalTitle, 0, 5, "Labor");
  for (int row = 11; row <= 15; ++row) {
    EXPECT_EQ(chart.Console.Row(row).substr(4), std::string(1, "Labor"[row - 11])) << row;
  }
  PlaceLabel(chart.Canvas, chart.Geometry, LabelMode::kVerticalText, 3, 7, "ab");
  EXPECT_EQ(chart.Console.Row(4).substr(6), "a");
  EXPECT_EQ(chart.Console.Row(5).substr(6), "b");
}

TEST(DrawChartFrame, DrawsTitlesAxesAndTheBox) {
  Chart chart(GraphicsMode::kSixteenColour);
  chart.Console.PrintAt(1, 1, "old");
  DrawChartFrame(chart.Canvas, chart.Geometry,
                 {.HorizontalTitle = "across",
                  .VerticalTitle = "up",
                  .Texts = {{.Row = 3, .Column = 10, .Text = "legend"}}},
                 {});
  EXPECT_EQ(chart.Console.Row(1), "");
  EXPECT_EQ(chart.Console.Row(3), Blanks(9) + "legend");
  EXPECT_EQ(chart.Console.Row(23), Blanks(36) + "across");
  EXPECT_EQ(chart.Console.Row(12), " u");
  EXPECT_THAT(chart.Console.Row(22), testing::HasSubstr("0         5"));
  EXPECT_EQ(chart.Pixels.Dots().At(300, 17).Colour, 3);  // The box, over the ticks.
  EXPECT_EQ(chart.Pixels.Dots().At(600, 200).Colour, 3);
  EXPECT_EQ(chart.Pixels.Dots().At(154, 8).Colour, 1);  // A tick of the top axis.
}

TEST(DrawChartFrame, AWideValueLabelKeepsOffTheAxisAndTheVerticalTitle) {
  Chart chart;
  chart.Geometry.Y.Start = 1000.125F;
  DrawChartFrame(chart.Canvas, chart.Geometry, {.VerticalTitle = "Labor"}, {});
  // The axis lies in column 8 (pixel 64 of 9-pixel cells), so a label has columns 1 to 7; the
  // title stands in column 2, rows 11 to 15. Ticks every 10 from rows 21, 16, 11 and 6.
  EXPECT_EQ(chart.Console.Row(21), "1000.13");
  EXPECT_EQ(chart.Console.Row(16), "1010.13");
  EXPECT_EQ(chart.Console.Row(11), " L 1020");  // Against the axis, a blank apart from the title.
  EXPECT_EQ(chart.Console.Row(6), "1030.13");
  for (int row = 11; row <= 15; ++row) {
    EXPECT_EQ(chart.Console.Row(row).substr(1, 1), std::string(1, "Labor"[row - 11])) << row;
  }
}

}  // namespace
}  // namespace greenhouse
