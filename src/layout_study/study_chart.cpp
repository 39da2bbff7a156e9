#include "layout_study/study_chart.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "common/chart.h"
#include "platform/grid.h"
#include "text/errors.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace greenhouse::layout_study {
namespace {

struct QuantityTitles {
  std::string_view Title;
  std::string_view ShortLabel;  ///< Down the left side.
};

constexpr std::array<QuantityTitles, kQuantities> kTitles = {{
    {"TOPT: Total OPerating Time, hrs", " "},
    {"SU: Space Utilization, %", "Space Util., %"},
    {"L: Length of growing area, m", "L: m"},
    {"Width of growing area, m", "Width: m"},
    {"L*W: growing area, x100 sq m", "L*W:100 sq m"},
    {"X: length of a bench, m", "X: m"},
    {"A: width of a bench, m", "A: m"},
    {"X*A: bench area, sq m", "X*A:sq m"},
}};

ChartOptions OptionsFor(const Sweep& sweep, int quantity) {
  // Only these two curves go on drawing from the dot where they come in through the top edge.
  const bool continues = (quantity == 7 && sweep.K1Along) || (quantity == 6 && !sweep.K1Along);
  return {.Scaling = AxisScaling::kGiven,
          .Plotting = {.DropsLowCorners = true,
                       .EntersTopFirst = true,
                       .TopEntryContinuesCurve = continues,
                       .ClipsTopOnlyWhileDrawing = true,
                       .RoundsClippedPixels = true}};
}

/// The lowest and the highest finite value of the sweep; 0 to 1 where there is none.
DataRange RangeOfValues(const Sweep& sweep) {
  std::optional<DataRange> range;
  for (const auto& curve : sweep.Values) {
    for (const float value : curve) {
      if (!std::isfinite(value)) continue;
      if (!range) range = DataRange{.Lowest = value, .Highest = value};
      range->Lowest = std::min(range->Lowest, value);
      range->Highest = std::max(range->Highest, value);
    }
  }
  return range.value_or(DataRange{.Lowest = 0, .Highest = 1});
}

/// The given axes; self-adjusted ones are chosen with the frame, where their labels are known.
void SetGivenAxes(StudyData& data, const Sweep& sweep, int quantity) {
  if (data.Switches.Scaling != 1) return;
  ChartGeometry& geometry = data.Chart;
  geometry.X.Start = sweep.Along.Initial;
  geometry.X.Interval = sweep.Along.Interval;
  geometry.Y.Start = data.AxisRangeOf(quantity).Start;
  geometry.Y.Interval = data.AxisRangeOf(quantity).Interval;
  if (!ScaleAxis(geometry, AxisSide::kHorizontalScale, TickLabels::kNone, {}) ||
      !ScaleAxis(geometry, AxisSide::kVerticalScale, TickLabels::kNone, {})) {
    throw ValueError("This chart has an axis interval of 0: change the axis range");
  }
}

ChartFrame FrameOf(const StudyData& data, const Sweep& sweep, int quantity) {
  const bool k1_along = sweep.K1Along;
  const bool self_adjusted = data.Switches.Scaling != 1;
  const DataRange along{.Lowest = sweep.Along.Initial, .Highest = sweep.Along.Last()};
  return {.HorizontalTitle = k1_along ? "K1: No of benches/row" : "K2: No. of bays/block",
          .VerticalTitle = std::string(kTitles[quantity - 1].ShortLabel),
          // The pair held fixed before the layout, clear of the box's top edge.
          .Texts = {{1, 1, std::string(kTitles[quantity - 1].Title)},
                    {1, 60,
                     std::string(data.Switches.Fixed == 2 ? "X,A fixed " : "L,W fixed ") +
                         data.LayoutTag()}},
          .HorizontalData = self_adjusted ? std::optional(along) : std::nullopt,
          .VerticalData = self_adjusted ? std::optional(RangeOfValues(sweep)) : std::nullopt};
}

/// Draws the curves and gives them with their names, the K value of each.
std::vector<NamedCurve> DrawCurves(ChartCanvas canvas, ChartGeometry& geometry, const Sweep& sweep,
                                   const ChartOptions& options) {
  std::vector<NamedCurve> curves;
  for (int curve = 0; curve < kSweepSteps; ++curve) {
    StartCurve(geometry);  // And not from where the one before it ended.
    int pen = 0;
    NamedCurve& named = curves.emplace_back();
    named.Name = NumberText(RoundToDecimals(sweep.Curves.At(curve), 1));
    for (int step = 0; step < kSweepSteps; ++step) {
      const Point point{sweep.Along.At(step), sweep.Values[curve][step]};
      PlotPoint(canvas, geometry, pen, point.X, point.Y, options);
      if (geometry.PointDrawn) pen = 1;
      named.Points.push_back(point);
    }
  }
  return curves;
}

}  // namespace

void PrepareScales(StudyData& data) {
  ChartGeometry& geometry = data.Chart;
  if (geometry.X.Scale != 0 || geometry.Y.Scale != 0) return;
  const ChartOptions options = {.Scaling = data.Switches.Scaling == 1 ? AxisScaling::kGiven
                                                                      : AxisScaling::kSelfAdjusted};
  ScaleAxis(geometry, AxisSide::kHorizontalScale, TickLabels::kNone, options);
  ScaleAxis(geometry, AxisSide::kVerticalScale, TickLabels::kNone, options);
}

void DrawStudyChart(Console& console, StudyData& data, const Sweep& sweep, int quantity) {
  SetGivenAxes(data, sweep, quantity);
  const ChartOptions options = OptionsFor(sweep, quantity);
  const ChartFrame frame = FrameOf(data, sweep, quantity);
  ChartCanvas canvas{console, console.SetGraphicsMode(data.ChartMode())};
  DrawChartFrame(canvas, data.Chart, frame, options);
  const std::vector<NamedCurve> curves = DrawCurves(canvas, data.Chart, sweep, options);
  // What the curves stand for, inside the box where none of them runs.
  PlaceClearOfCurves(
      canvas, data.Chart,
      {{3, 55, sweep.K1Along ? "K2: N_bay/block" : "K1: N_bch/row"},
       {4, 55, "from" + FreeForm(sweep.Curves.Initial) + " to" + FreeForm(sweep.Curves.Last())}});
  NameCurves(canvas, data.Chart, curves);
}

}  // namespace greenhouse::layout_study
