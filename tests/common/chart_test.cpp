#include "common/chart.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <random>
#include <vector>

#include "support/scripted_console.h"
#include "text/numbers.h"
#include "text/strings.h"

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

TEST(ScaleAxis, ALabelStandsOnTheRowOfItsTick) {
  // Eight-pixel rows and a box from 14 to 166 down: the ticks at 166, 126, 86 and 46 lie in rows
  // 21, 16, 11 and 6 (pixels 160 to 167, 120 to 127 and so on), not in the rows below them.
  Chart chart(GraphicsMode::kTwoColour);
  chart.Geometry.Y = {
      .Start = 0, .Interval = 10, .MinEdge = 14, .MaxEdge = 166, .Cell = 8, .WantedIntervals = 4};
  ASSERT_TRUE(ScaleAxis(chart.Geometry, AxisSide::kLeft, TickLabels::kShown, {}, &chart.Canvas));
  EXPECT_THAT(chart.LitAlongColumn(57), ElementsAre(46, 86, 126, 166));
  EXPECT_EQ(chart.Console.Row(21), "     0");
  EXPECT_EQ(chart.Console.Row(16), "    10");
  EXPECT_EQ(chart.Console.Row(11), "    20");
  EXPECT_EQ(chart.Console.Row(6), "    30");
}

TEST(ScaleAxis, ATickWhoseValueHasNoExactLabelHasNone) {
  // 1000.0001, 1010.0001 and so on take eight digits, more than a label shows; "1000" would name
  // another value.
  Chart chart(GraphicsMode::kTwoColour);
  chart.Geometry.Y = {.Start = 1000.0001F,
                      .Interval = 10,
                      .MinEdge = 14,
                      .MaxEdge = 166,
                      .Cell = 8,
                      .WantedIntervals = 4};
  ASSERT_TRUE(ScaleAxis(chart.Geometry, AxisSide::kLeft, TickLabels::kShown, {}, &chart.Canvas));
  EXPECT_THAT(chart.LitAlongColumn(57), ElementsAre(46, 86, 126, 166));
  EXPECT_TRUE(chart.HasNoText()) << chart.Console.Text();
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

TEST(SelfAdjustedRange, TakesTheSmallestStepThatHoldsTheValuesFromAWholeStep) {
  struct Case {
    float Lowest, Highest, Intervals;
    float Start, Interval;
  };
  // 0.5 to 7.3 over 5: 1.36 a step at the least, so 1.4 from 0, which ends at 7, short of 7.3; so
  // 1.6, to 8. 23.45 to 80 over 5: 12 from 12 ends at 72; 14 from 14 ends at 84.
  // 65.52 to 84.7 over 3.9: 5 from 65 ends at 84.5; 5.2 from 62.4 at 82.68; 5.4 from 64.8 at 85.86.
  // -3 to 7 over 5: 2 from -4 ends at 6, 2.2 from -4.4 at 6.6, 2.4 from -4.8 at 7.2.
  // -5 to -2 over 5: .6 from -5.4 ends at -2.4, .62 from -5.58 at -2.48, .64 from -5.12 at -1.92.
  // 5 down to 0.5 is 0.5 to 5: .9 from 0 ends at 4.5, 1 from 0 at 5.
  // A flat 3 takes steps of a tenth from 2.9, below it, to 3.4. 1200 to 1200.5 over 3.9: steps
  // below 1 give labels of five digits or more, such as 1200.2, so 1 from 1200.
  for (const Case& c : {Case{0.5F, 7.3F, 5, 0, 1.6F}, Case{23.45F, 80, 5, 14, 14},
                        Case{65.52F, 84.7F, 3.9F, 64.8F, 5.4F}, Case{-3, 7, 5, -4.8F, 2.4F},
                        Case{-5, -2, 5, -5.12F, 0.64F}, Case{5, 0.5F, 5, 0, 1},
                        Case{3, 3, 5, 2.9F, 0.1F}, Case{1200, 1200.5F, 3.9F, 1200, 1}}) {
    const std::optional<AxisRange> range = SelfAdjustedRange(c.Lowest, c.Highest, c.Intervals);
    ASSERT_TRUE(range) << c.Lowest;
    EXPECT_NEAR(range->Start, c.Start, 1e-4) << c.Lowest;
    EXPECT_NEAR(range->Interval, c.Interval, 1e-4) << c.Lowest;
    EXPECT_EQ(range->LabelExponent, 0) << c.Lowest;
  }
}

/// A label read back as a number, without the code that wrote it.
double ValueOfLabel(const std::string& label) { return std::strtod(label.c_str(), nullptr); }

/// Checks a self-adjusted range against properties worked out apart from the chart kit: each label
/// reads as the value at its tick and they step evenly by the interval, the start lies on a whole
/// step at most one step below the lowest value, the end at or above the highest, a flat value
/// strictly inside, and the interval is a fifth step of its leading digit.
void ExpectSoundRange(float lowest, float highest, float intervals, const AxisRange& range) {
  const double low = std::min(lowest, highest);
  const double high = std::max(lowest, highest);
  const double start = range.Start;
  const double interval = range.Interval;
  const double scale = std::pow(10.0, range.LabelExponent);
  EXPECT_GT(interval, 0);
  EXPECT_LE(start, low);
  EXPECT_GT(start, low - interval * (1 + 1e-6));
  const double end = start + intervals * interval;
  EXPECT_GE(end, high);
  if (low == high) {
    EXPECT_GE(low - start, interval / 4);
    EXPECT_GE(end - high, interval / 4);
  }
  const double whole_steps = start / interval;
  EXPECT_NEAR(whole_steps, std::round(whole_steps), 1e-3) << start << " by " << interval;
  const double mantissa = interval / std::pow(10.0, std::floor(std::log10(interval)));
  EXPECT_NEAR(mantissa * 5, std::round(mantissa * 5), 1e-4) << interval;
  const double step_label = ValueOfLabel(NumberText(range.Interval)) / scale;
  const std::optional<std::string> first = TickLabel(range, 0);
  ASSERT_TRUE(first);
  for (int tick = 0; tick <= static_cast<int>(intervals); ++tick) {
    const std::optional<std::string> label = TickLabel(range, tick);
    ASSERT_TRUE(label) << tick;
    const double shown = ValueOfLabel(*label);
    // The reals of the start and the interval are within a part in ten million of their decimals.
    const double expected = (start + tick * interval) / scale;
    const double reach = std::max({std::fabs(start), std::fabs(end), interval}) / scale;
    EXPECT_NEAR(shown, expected, 1e-6 * reach) << *label;
    // Even steps in the labels' own digits: exact, up to the last digit of a double.
    const double stepped = ValueOfLabel(*first) + tick * step_label;
    EXPECT_NEAR(shown, stepped, 1e-9 * std::max({1.0, std::fabs(shown), std::fabs(stepped)}))
        << *label;
  }
}

TEST(SelfAdjustedRange, HoldsEveryKindOfRangeWithLabelsThatAreTheValuesAtTheirTicks) {
  struct Case {
    float Lowest, Highest, Intervals;
  };
  // Flat, tiny, huge, negative, across 0 and near-flat.
  const Case cases[] = {{3, 3, 3.9F},
                        {0, 0, 4},
                        {-7.25F, -7.25F, 3.9F},
                        {1e-9F, 1e-9F, 4},
                        {92.72F, 92.72F, 3.9F},
                        {1.6628e7F, 1.6628e7F, 3.9F},
                        {.0026F, .0081F, 3.9F},
                        {1e-6F, 3e-6F, 4},
                        {0.0123F, 0.0456F, 4},
                        {99999, 100001, 3.9F},
                        {1, 1e6F, 7.125F},
                        {1.6e7F, 9.9e8F, 3.9F},
                        {2e9F, 3e12F, 3.9F},
                        {-250, -17, 5},
                        {-1e7F, -9e6F, 3.9F},
                        {-3.6F, -.5F, 3.9F},
                        {-.437F, 12.9F, 3.9F},
                        {-1e-4F, 1e-4F, 4},
                        {-92.81F, 92.72F, 5},
                        {92.72F, 92.81F, 3.9F},
                        {123.456F, 123.457F, 3.9F},
                        {1200, 1200.0001F, 4},
                        {19.9F, 20.1F, 4},
                        {0.5F, 0.5001F, 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Lowest << " to " << c.Highest);
    // Without a room, and with labels of at most three characters.
    const std::optional<AxisRange> free = SelfAdjustedRange(c.Lowest, c.Highest, c.Intervals);
    ASSERT_TRUE(free);
    ExpectSoundRange(c.Lowest, c.Highest, c.Intervals, *free);
    const auto narrow = [&](const AxisRange& range) {
      for (int tick = 0; tick <= static_cast<int>(c.Intervals); ++tick) {
        const std::optional<std::string> label = TickLabel(range, tick);
        if (!label || Width(*label) > 3) return false;
      }
      return true;
    };
    const std::optional<AxisRange> fitted =
        SelfAdjustedRange(c.Lowest, c.Highest, c.Intervals, narrow);
    ASSERT_TRUE(fitted);
    ExpectSoundRange(c.Lowest, c.Highest, c.Intervals, *fitted);
    EXPECT_TRUE(narrow(*fitted));
  }
}

TEST(SelfAdjustedRange, RandomRangesAreSound) {
  std::mt19937 random(21);
  std::uniform_real_distribution<float> mantissa(-10, 10);
  std::uniform_int_distribution<int> exponent(-6, 9);
  std::uniform_real_distribution<float> spread(0, 1);
  int checked = 0;
  for (int i = 0; i < 2000; ++i) {
    const float scale = std::pow(10.0F, static_cast<float>(exponent(random)));
    const float a = mantissa(random) * scale;
    // Some ranges are wide, some a hair apart.
    const float b = a + spread(random) * scale * (i % 3 == 0 ? 1e-4F : 5);
    const float intervals = i % 2 == 0 ? 3.9F : 7.125F;
    const std::optional<AxisRange> range = SelfAdjustedRange(a, b, intervals);
    ASSERT_TRUE(range) << a << " to " << b;
    SCOPED_TRACE(testing::Message() << a << " to " << b);
    ExpectSoundRange(a, b, intervals, *range);
    ++checked;
  }
  EXPECT_EQ(checked, 2000);
}

TEST(TickLabel, ShowsTheExactValueOrNothing) {
  // .1 and .2 as reals add up to .30000000000000004 in double precision; the label is ".3".
  EXPECT_EQ(TickLabel({.Start = .1F, .Interval = .1F}, 2), ".3");
  EXPECT_EQ(TickLabel({.Start = 92, .Interval = .22F}, 3), "92.66");
  EXPECT_EQ(TickLabel({.Start = 0, .Interval = 2.6e-3F}, 2), ".0052");
  EXPECT_EQ(TickLabel({.Start = 1.6e7F, .Interval = 2e5F, .LabelExponent = 3}, 3), "16600");
  EXPECT_EQ(TickLabel({.Start = -4.8F, .Interval = 1.2F}, 4), "0");
  // 10000.125 + 3 x 10 needs eight digits.
  EXPECT_EQ(TickLabel({.Start = 10000.125F, .Interval = 10}, 3), std::nullopt);
  EXPECT_EQ(LabelScaleText(0), "");
  EXPECT_EQ(LabelScaleText(3), " x 1000");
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
  // A flat -2 takes steps of a tenth, from -2.1 below it.
  chart.Geometry.X.Start = chart.Geometry.X.Interval = -2;
  ASSERT_TRUE(
      ScaleAxis(chart.Geometry, AxisSide::kHorizontalScale, TickLabels::kNone, self_adjusted));
  EXPECT_FLOAT_EQ(chart.Geometry.X.Scale, 900);
  EXPECT_FLOAT_EQ(chart.Geometry.X.ScaledStart, -2.1F);
}

/// Where the vertical title stands down column 1 or 2, whole, the label scale that it ends in: 1
/// for none, 1000 for "x 1000" and so on.
std::optional<double> TitleScaleOnScreen(const ScriptedConsole& screen, const std::string& title) {
  std::vector<std::string> readings;  // Down columns 1 and 2, and along each row.
  for (const int column : {1, 2}) {
    std::string down;
    for (int row = 1; row <= Screen::kRows; ++row) {
      down += Skip(Fit(screen.Row(row), column), column - 1);
    }
    readings.push_back(down);
  }
  for (int row = 1; row <= Screen::kRows; ++row) readings.push_back(screen.Row(row));
  // The longest that matches, as the title of a blank stands in any blank column.
  std::optional<double> scale;
  std::size_t longest = 0;
  const std::string shown(TrimRight(title));  // A row ends at its last letter.
  for (const std::string& text : readings) {
    for (std::size_t at = text.find(shown); at != std::string::npos;
         at = text.find(shown, at + 1)) {
      const std::string rest = text.substr(at + shown.size());
      const std::size_t times_at = rest.find_first_not_of(' ');
      double times = 1;
      std::size_t length = 0;
      if (times_at != std::string::npos && times_at > 0 && rest.compare(times_at, 2, "x ") == 0) {
        char* end = nullptr;
        times = std::strtod(rest.c_str() + times_at + 2, &end);
        length = static_cast<std::size_t>(end - rest.c_str());
      }
      if (!scale || length > longest) {
        scale = times;
        longest = length;
      }
    }
  }
  return scale;
}

/// A chart frame of random data as a person reads it off the screen, against what the geometry
/// says without the chart kit: the ticks every five cells up from the bottom edge, each label on
/// its tick's row, the values of the labels stepping evenly from at most a step below the lowest
/// value to an end at or above the highest, and the vertical title whole, a blank from each label.
TEST(DrawChartFrame, RandomDataGetTrueLabelsApartFromTheTitle) {
  struct Layout {
    GraphicsMode Mode;
    ChartAxis X, Y;
    std::vector<std::string> Titles;
  };
  const std::vector<std::string> study_titles = {"Space Util., %", "L: m", " ", "L*W:100 sq m",
                                                 "X*A:sq m"};
  const Layout layouts[] = {
      {GraphicsMode::kSixteenColour,  // The layout study in colour.
       {.MinEdge = 52, .MaxEdge = 622, .Cell = 8, .WantedIntervals = 8},
       {.MinEdge = 14, .MaxEdge = 287, .Cell = 14, .WantedIntervals = 8},
       study_titles},
      {GraphicsMode::kMonochrome,
       {.MinEdge = 52, .MaxEdge = 622, .Cell = 9, .WantedIntervals = 8},
       {.MinEdge = 14, .MaxEdge = 287, .Cell = 14, .WantedIntervals = 8},
       study_titles},
      {GraphicsMode::kTwoColour,
       {.MinEdge = 52, .MaxEdge = 622, .Cell = 8, .WantedIntervals = 8},
       {.MinEdge = 14, .MaxEdge = 166, .Cell = 8, .WantedIntervals = 8},
       study_titles},
      {GraphicsMode::kSixteenColour,  // The device comparison.
       {.MinEdge = 80, .MaxEdge = 600, .Cell = 8, .WantedIntervals = 5},
       {.MinEdge = 42, .MaxEdge = 287, .Cell = 14, .WantedIntervals = 4},
       {"Labor saving,$/m2 ", "Payoff years"}},
  };
  std::mt19937 random(2021);
  std::uniform_real_distribution<float> mantissa(-9.99F, 9.99F);
  std::uniform_int_distribution<int> exponent(-4, 8);
  std::uniform_real_distribution<float> spread(0, 3);
  int charts = 0;
  for (int i = 0; i < 400; ++i) {
    const Layout& layout = layouts[i % 4];
    const std::string& title = layout.Titles[(i / 4) % layout.Titles.size()];
    const float scale = std::pow(10.0F, static_cast<float>(exponent(random)));
    const float low = mantissa(random) * scale;
    const float high = i % 10 == 0 ? low : low + spread(random) * scale;  // Some flat.
    Chart chart(layout.Mode);
    chart.Geometry.X = layout.X;
    chart.Geometry.Y = layout.Y;
    DrawChartFrame(chart.Canvas, chart.Geometry,
                   {.HorizontalTitle = "across",
                    .VerticalTitle = title,
                    .HorizontalData = DataRange{.Lowest = 2, .Highest = 20},
                    .VerticalData = DataRange{.Lowest = low, .Highest = high}},
                   {});
    SCOPED_TRACE(testing::Message()
                 << "layout " << i % 4 << ", '" << title << "', " << low << " to " << high);
    // Ticks from the bottom edge up, every five cells.
    const int cell = ToInt(layout.Y.Cell);
    const int span = ToInt(layout.Y.MaxEdge - layout.Y.MinEdge);
    int blocks = ToInt(static_cast<double>(span) / (cell * ToInt(layout.Y.WantedIntervals) * 5));
    blocks = std::max(blocks, 1);
    const int step_pixels = cell * blocks * 5;
    const int axis_column = ToInt(layout.X.MinEdge) / ToInt(layout.X.Cell) + 1;
    std::vector<double> labels;
    for (int pixel = ToInt(layout.Y.MaxEdge); pixel >= ToInt(layout.Y.MinEdge);
         pixel -= step_pixels) {
      const int row = pixel / cell + 1;
      const std::string left(TrimRight(Fit(chart.Console.Row(row), axis_column - 1)));
      const std::size_t start = left.find_last_of(' ') + 1;
      const std::string label = left.substr(start);
      ASSERT_FALSE(label.empty()) << "row " << row << "\n" << chart.Console.Text();
      char* end = nullptr;
      labels.push_back(std::strtod(label.c_str(), &end));
      EXPECT_EQ(*end, '\0') << label;
    }
    const std::optional<double> title_scale = TitleScaleOnScreen(chart.Console, title);
    EXPECT_TRUE(title_scale) << chart.Console.Text();
    const double times = title_scale.value_or(1);
    const double step = (labels[1] - labels[0]) * times;
    ASSERT_GT(step, 0);
    for (std::size_t k = 1; k < labels.size(); ++k) {
      EXPECT_NEAR((labels[k] - labels[k - 1]) * times, step, 1e-6 * step);
    }
    const double first = labels[0] * times;
    EXPECT_LE(first, low + 1e-6 * std::fabs(step));
    EXPECT_GE(first, low - step * (1 + 1e-6));
    EXPECT_GE(first + span / static_cast<double>(step_pixels) * step,
              high - 1e-6 * std::fabs(step));
    // And the geometry that the curves are plotted by agrees with the labels.
    EXPECT_NEAR(chart.Geometry.Y.Start, first, 1e-6 * std::max(std::fabs(first), step));
    EXPECT_NEAR(chart.Geometry.Y.Scale * step, -step_pixels, 1e-3);
    ++charts;
  }
  EXPECT_EQ(charts, 400);
}

/// A vertical title reads down its column, so a label in the row just above or below it, in the
/// same column, runs into it: ".056" over "A: m" reads ".A: m".
TEST(DrawChartFrame, NearlyConstantValuesFillTheBoxWithTheTitleAboveIt) {
  // The layout study's box, from pixel 52 across and 14 to 287 down, and a space utilisation of
  // 95.144 to 95.187, which filled 11 % of it under labels of 95.1 to 95.5 beside the title. Over
  // 3.9 intervals the values need .01103 a step: .012 from 95.136 ends at 95.1828, short; .014
  // would start at 95.144, just above the single-precision 95.143997, so from 95.13 it ends at
  // 95.1846, short; .016 from 95.136 ends at 95.1984 and is filled to 69 %. Its labels take six
  // characters, or five as thousandths, more than the four beside the title: so the title stands
  // above the box, across row 1, three blanks after the text there.
  for (const GraphicsMode mode : {GraphicsMode::kSixteenColour, GraphicsMode::kMonochrome}) {
    const bool monochrome = mode == GraphicsMode::kMonochrome;
    Chart chart(mode);
    chart.Geometry.X = {
        .MinEdge = 52, .MaxEdge = 622, .Cell = monochrome ? 9.0F : 8.0F, .WantedIntervals = 7};
    chart.Geometry.Y = {.MinEdge = 14, .MaxEdge = 287, .Cell = 14, .WantedIntervals = 4};
    DrawChartFrame(chart.Canvas, chart.Geometry,
                   {.HorizontalTitle = "K1: No of benches/row",
                    .VerticalTitle = "Space Util., %",
                    .Texts = {{1, 1, "SU: Space Utilization, %"}},
                    .HorizontalData = DataRange{.Lowest = 2, .Highest = 20},
                    .VerticalData = DataRange{.Lowest = 95.144F, .Highest = 95.187F}},
                   {});
    SCOPED_TRACE(chart.Console.Text());
    EXPECT_FLOAT_EQ(chart.Geometry.Y.Start, 95.136F);
    EXPECT_FLOAT_EQ(chart.Geometry.Y.Interval, 0.016F);
    if (monochrome) {
      EXPECT_EQ(chart.Console.Row(1), "SU: Space Utilization, %   Space Util., % x .001");
      EXPECT_EQ(chart.Console.Row(21), "95136");
      EXPECT_EQ(chart.Console.Row(6), "95184");
    } else {
      EXPECT_EQ(chart.Console.Row(1), "SU: Space Utilization, %   Space Util., %");
      EXPECT_EQ(chart.Console.Row(21), "95.136");
      EXPECT_EQ(chart.Console.Row(16), "95.152");
      EXPECT_EQ(chart.Console.Row(6), "95.184");
    }
  }
}

TEST(DrawChartFrame, NoLabelStandsJustAboveOrBelowTheVerticalTitle) {
  struct Case {
    std::string Title;
    float Lowest, Highest;
  };
  // Ranges of the layout study where a label of four characters, on a tick's row, began in the
  // title's column in the row before its first letter or after its last.
  for (const Case& c : {Case{"A: m", .00431647F, .105526F}, Case{"Width: m", 190.8F, 2588.85F},
                        Case{"L: m", -20.0285F, -.0348329F}, Case{"X: m", .00295944F, .282045F}}) {
    Chart chart(GraphicsMode::kSixteenColour);
    chart.Geometry.X = {.MinEdge = 52, .MaxEdge = 622, .Cell = 8, .WantedIntervals = 8};
    chart.Geometry.Y = {.MinEdge = 14, .MaxEdge = 287, .Cell = 14, .WantedIntervals = 8};
    DrawChartFrame(chart.Canvas, chart.Geometry,
                   {.HorizontalTitle = "across",
                    .VerticalTitle = c.Title,
                    .HorizontalData = DataRange{.Lowest = 2, .Highest = 20},
                    .VerticalData = DataRange{.Lowest = c.Lowest, .Highest = c.Highest}},
                   {});
    SCOPED_TRACE(testing::Message() << c.Title << ", " << c.Lowest << " to " << c.Highest << "\n"
                                    << chart.Console.Text());
    const auto cell = [&](int row, int column) {
      return std::string(Left(Skip(chart.Console.Row(row), column - 1), 1));
    };
    const auto blank = [&](int row, int column) {
      return row < 1 || row > Screen::kRows || Trim(cell(row, column)).empty();
    };
    bool found = false;
    for (const int column : {1, 2}) {
      std::string down;
      for (int row = 1; row <= Screen::kRows; ++row)
        down += blank(row, column) ? " " : cell(row, column);
      const std::size_t first = down.find(c.Title);
      if (first == std::string::npos) continue;
      found = true;
      const int first_row = static_cast<int>(first) + 1;
      EXPECT_TRUE(blank(first_row - 1, column)) << "above, column " << column;
      EXPECT_TRUE(blank(first_row + Width(c.Title), column)) << "below, column " << column;
    }
    EXPECT_TRUE(found);
  }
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

TEST(PlotPoint, ACurveFromBelowAndLeftEntersAtTheCorner) {
  // From pixel (34, 337), left of the box and below it, to (74, 277): the line reaches the left
  // edge's column at 337 - 60 x 30 / 40 = 292, five pixels below the box, where the entry dot
  // stood in the row of the labels. It comes in at the corner (64, 287) instead.
  PlotChart chart;
  chart.Plot(0, -30, -50);
  chart.Plot(0, 10, 10);
  EXPECT_TRUE(chart.Lit(64, 287));
  for (int y = 288; y < chart.Pixels.Height(); ++y) EXPECT_FALSE(chart.Lit(64, y)) << y;
  EXPECT_TRUE(chart.Lit(74, 277));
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

TEST(DrawChartFrame, GivenLabelsTooWideForTheirRoomGiveWayToASelfAdjustedAxis) {
  Chart chart;
  chart.Geometry.Y.Start = 1000.125F;
  DrawChartFrame(chart.Canvas, chart.Geometry, {.VerticalTitle = "Labor"}, {});
  // The axis lies in column 8 (pixel 64 of 9-pixel cells) and its major ticks reach back to pixel
  // 56, in column 7; a label stays half a tick (4 pixels) clear of the box, so it has columns 1 to
  // 6. "1000.125" has eight characters, so the axis holds 1000.125 to 1000.125 + 3.857 x 10 =
  // 1038.70 in steps of its own: 10 from 1000 ends at 1038.57, 12 from 996 at 1042.3. Ticks from
  // rows 21, 16, 11 and 6. "1008", "1020" and "1032" take columns 3 to 6, so the title, down
  // column 2 and a blank row from them, goes as near row 12 as it can: rows 17 to 21, where "996"
  // stands a blank from it.
  EXPECT_EQ(chart.Console.Row(21), " r 996");
  EXPECT_EQ(chart.Console.Row(16), "  1008");
  EXPECT_EQ(chart.Console.Row(11), "  1020");
  EXPECT_EQ(chart.Console.Row(6), "  1032");
  for (int row = 17; row <= 21; ++row) {
    EXPECT_EQ(chart.Console.Row(row).substr(1, 1), std::string(1, "Labor"[row - 17])) << row;
  }
  EXPECT_FLOAT_EQ(chart.Geometry.Y.Start, 996);
  EXPECT_FLOAT_EQ(chart.Geometry.Y.Scale, -70.0F / 12);
}

TEST(DrawChartFrame, AGivenSpanTooFineForItsLabelsKeepsItsWidth) {
  // 1000 by .0001 across: 1000.0001 takes eight digits, so the axis adjusts itself to the span of
  // 5.96 intervals from 1000 to 1000.000596. Steps from .00012 to .00098 all give labels of eight
  // digits or more; .001 from 1000 gives 1000.001 to 1000.005, eight characters in a room of ten
  // cells from tick to tick. (Taken for a flat value, the span became 900 by 100.)
  Chart chart;
  chart.Geometry.X.Start = 1000;
  chart.Geometry.X.Interval = .0001F;
  DrawChartFrame(chart.Canvas, chart.Geometry, {.VerticalTitle = "up"}, {});
  // Ticks at pixels 64, 154 and so on end their labels in columns 8, 18, 28 ...
  EXPECT_EQ(chart.Console.Row(22), "    1000  1000.001  1000.002  1000.003  1000.004  1000.005");
  EXPECT_FLOAT_EQ(chart.Geometry.X.Start, 1000);
  EXPECT_FLOAT_EQ(chart.Geometry.X.Interval, .001F);
  // A curve through 1000.0003 stands three tenths of a step, 27 pixels, right of the left edge.
  chart.Plot(0, 1000.0003F, 20);
  EXPECT_THAT(chart.LitAlongRow(147), testing::Contains(91));
}

TEST(DrawChartFrame, AnAxisWhoseLabelsFitNowhereHasTicksAlone) {
  // A text fills the row under the box, so no label of the horizontal axis can stand there; the
  // given start of 1000.0001 has no exact label of seven digits either.
  Chart chart;
  chart.Geometry.X.Start = 1000.0001F;
  const std::string rule(80, '=');
  DrawChartFrame(chart.Canvas, chart.Geometry,
                 {.VerticalTitle = "up", .Texts = {{.Row = 22, .Column = 1, .Text = rule}}}, {});
  EXPECT_EQ(chart.Console.Row(22), rule);
  EXPECT_TRUE(chart.Lit(154, 290));  // The ticks stay.
  EXPECT_NE(chart.Geometry.X.Scale, 0);
}

/// Given axes of every kind, as a person reads them off the screen: where the given labels cannot
/// stand, the axis adjusts itself, and either way every label is the value at its tick, stands on
/// its tick's row, the labels step evenly and the given span lies inside the axis.
TEST(DrawChartFrame, RandomGivenAxesKeepTheirSpanWithTrueLabels) {
  std::mt19937 random(2112);
  std::uniform_real_distribution<float> mantissa(-9.99F, 9.99F);
  std::uniform_int_distribution<int> exponent(-5, 7);
  std::uniform_int_distribution<int> fineness(0, 9);
  int adjusted = 0;
  int unlabelled = 0;
  for (int i = 0; i < 400; ++i) {
    const float start = mantissa(random) * std::pow(10.0F, static_cast<float>(exponent(random)));
    // A step from about the start's size down to a ten-millionth of it, or of 1 where it is tiny.
    const float size = std::max(std::fabs(start), 1e-4F);
    const float interval = std::fabs(mantissa(random)) / 10 * size /
                               std::pow(10.0F, static_cast<float>(fineness(random))) +
                           1e-12F;
    Chart chart(GraphicsMode::kSixteenColour);
    chart.Geometry.Y.Start = start;
    chart.Geometry.Y.Interval = interval;
    DrawChartFrame(chart.Canvas, chart.Geometry, {.VerticalTitle = "Labor"}, {});
    SCOPED_TRACE(testing::Message() << start << " by " << interval << "\n" << chart.Console.Text());
    // Ticks every 70 pixels up from the bottom edge at 287: rows 21, 16, 11 and 6. The axis lies
    // in column 8.
    std::vector<std::string> labels;
    for (const int row : {21, 16, 11, 6}) {
      const std::string left(TrimRight(Fit(chart.Console.Row(row), 7)));
      labels.push_back(left.substr(left.find_last_of(' ') + 1));
    }
    if (std::ranges::all_of(labels, [](const std::string& label) { return label.empty(); })) {
      ++unlabelled;
      continue;
    }
    std::vector<double> values;
    for (const std::string& label : labels) {
      char* end = nullptr;
      values.push_back(std::strtod(label.c_str(), &end));
      ASSERT_FALSE(label.empty());
      ASSERT_EQ(*end, '\0') << label;
    }
    const std::optional<double> times = TitleScaleOnScreen(chart.Console, "Labor");
    ASSERT_TRUE(times);
    for (double& value : values) value *= *times;
    const double step = values[1] - values[0];
    ASSERT_GT(step, 0);
    for (std::size_t k = 2; k < values.size(); ++k) {
      EXPECT_NEAR(values[k] - values[k - 1], step, 1e-9 * std::max(step, std::fabs(values[k])));
    }
    // The given span, 270 / 70 intervals from the start, inside the axis; the reals of the start
    // and the end are within a part in ten million of their decimals.
    const double given_end = static_cast<double>(start) + 270.0 / 70 * interval;
    const double axis_end = values[0] + 270.0 / 70 * step;
    const double noise = 1e-7 * std::max({std::fabs(values[0]), std::fabs(axis_end), step});
    EXPECT_LE(values[0], static_cast<double>(start) + noise);
    EXPECT_GE(axis_end, given_end - noise);
    // The curves are plotted by what the labels say.
    EXPECT_NEAR(chart.Geometry.Y.Start, values[0], noise);
    EXPECT_NEAR(chart.Geometry.Y.Scale * step, -70, 1e-3);
    if (chart.Geometry.Y.Interval != interval) ++adjusted;
  }
  EXPECT_GT(adjusted, 100);
  EXPECT_EQ(unlabelled, 0);
}

}  // namespace
}  // namespace greenhouse
