#include "layout_study/study_chart.h"

#include <algorithm>
#include <array>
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

/// The widest value label that fits between the vertical title, a blank apart, and the box's left
/// edge.
int RoomBesideVerticalTitle(const ChartGeometry& geometry) {
  return FloorToInt(geometry.X.MinEdge / geometry.X.Cell) - kVerticalTitleColumn - 1;
}

/// A round start and interval by the self-adjusting rule that show the values from `lowest` to
/// `highest` inside the box, with labels no wider than `widest_label` where such an axis is near.
void AdjustToData(ChartGeometry& geometry, ChartAxis& axis, AxisSide scale_side, float lowest,
                  float highest, std::optional<int> widest_label = std::nullopt) {
  // The intervals that the box holds, from a trial scale of one unit to an interval.
  axis.Start = lowest;
  axis.Interval = 1;
  if (!ScaleAxis(geometry, scale_side, TickLabels::kNone, {})) return;
  const float intervals_in_box = (axis.MaxEdge - axis.MinEdge) / std::abs(axis.Scale);
  if (const std::optional<AxisRange> range =
          SelfAdjustedRange(lowest, highest, intervals_in_box, widest_label)) {
    axis.Start = range->Start;
    axis.Interval = range->Interval;
  } else {  // No round one: the box just holds the values.
    axis.Interval = (highest - lowest) / intervals_in_box;
  }
}

void SetAxes(StudyData& data, const Sweep& sweep, int quantity) {
  ChartGeometry& geometry = data.Chart;
  if (data.Switches.Scaling == 1) {
    geometry.X.Start = sweep.Along.Initial;
    geometry.X.Interval = sweep.Along.Interval;
    geometry.Y.Start = data.AxisRangeOf(quantity).Start;
    geometry.Y.Interval = data.AxisRangeOf(quantity).Interval;
  } else {
    AdjustToData(geometry, geometry.X, AxisSide::kHorizontalScale, sweep.Along.Initial,
                 sweep.Along.Last());
    float lowest = sweep.Values[0][0];
    float highest = lowest;
    for (const auto& curve : sweep.Values) {
      lowest = std::min(lowest, *std::ranges::min_element(curve));
      highest = std::max(highest, *std::ranges::max_element(curve));
    }
    AdjustToData(geometry, geometry.Y, AxisSide::kVerticalScale, lowest, highest,
                 RoomBesideVerticalTitle(geometry));
  }
  const ChartOptions options = {};
  if (!ScaleAxis(geometry, AxisSide::kHorizontalScale, TickLabels::kNone, options) ||
      !ScaleAxis(geometry, AxisSide::kVerticalScale, TickLabels::kNone, options)) {
    throw ValueError("This chart has an axis interval of 0: change the axis range");
  }
}

ChartFrame FrameOf(const StudyData& data, const Sweep& sweep, int quantity) {
  const bool k1_along = sweep.K1Along;
  return {
      .HorizontalTitle = k1_along ? "K1: No of benches/row" : "K2: No. of bays/block",
      .VerticalTitle = std::string(kTitles[quantity - 1].ShortLabel),
      .Texts = {{1, 1, std::string(kTitles[quantity - 1].Title)},
                {1, 70, data.LayoutTag()},
                {2, 71, data.Switches.Fixed == 2 ? "X,A fixed" : "L,W fixed"},
                {3, 55, k1_along ? "K2: N_bay/block" : "K1: N_bch/row"},
                {4, 55,
                 "from" + FreeForm(sweep.Curves.Initial) + " to" + FreeForm(sweep.Curves.Last())}}};
}

/// The name of a curve, its K value, and the last point of it that was drawn, in pixels.
struct CurveName {
  std::string Text;
  Point End;
};

/// Puts each name beside the end of its curve: on the row of the end, or else the row below or
/// above it, the highest ends first. A name never stands above the name of a higher end that it
/// shares a column with, so the names read in the order of their curves. A name that finds none of
/// these rows free is left out, rather than stand beside another curve or cover another text.
class CurveNames {
 public:
  CurveNames(const ChartGeometry& geometry, const ChartFrame& frame)
      : geometry_(geometry), taken_(Screen::kColumns, Screen::kRows) {
    for (const ChartText& text : frame.Texts) Take(text.Row, text.Column, Width(text.Text));
  }

  void PlaceAll(Screen& screen, std::vector<CurveName> names) {
    std::ranges::stable_sort(names, {}, [](const CurveName& name) { return name.End.Y; });
    for (const CurveName& name : names) Place(screen, name);
  }

 private:
  void Place(Screen& screen, const CurveName& name) {
    const ChartAxis& h = geometry_.X;
    const ChartAxis& v = geometry_.Y;
    const int first_row = FloorToInt(v.MinEdge / v.Cell) + 2;
    const int last_row = FloorToInt(v.MaxEdge / v.Cell);
    const int first_column = FloorToInt(h.MinEdge / h.Cell) + 2;
    const int width = Width(name.Text);
    const int column = std::max(first_column, FloorToInt(name.End.X / h.Cell) + 1 - width);
    const int row = FloorToInt(name.End.Y / v.Cell) + 1;
    for (const int r : {row, row + 1, row - 1}) {
      if (r < first_row || r > last_row || !IsFree(r, column, width)) continue;
      if (!BelowHigherNames(r, column, width)) continue;
      screen.PrintAt(r, column, name.Text);
      Take(r, column, width);
      placed_.push_back({.Row = r, .Column = column, .Width = width});
      return;
    }
  }

  /// Whether a name at this place stands below every name placed before it in the same columns.
  bool BelowHigherNames(int row, int column, int width) const {
    return std::ranges::none_of(placed_, [&](const PlacedName& higher) {
      const bool shares_columns =
          column < higher.Column + higher.Width && higher.Column < column + width;
      return shares_columns && higher.Row >= row;
    });
  }

  /// With a blank to either side.
  bool IsFree(int row, int column, int width) const {
    for (int c = column - 1; c <= column + width; ++c) {
      if (taken_.Contains(c - 1, row - 1) && taken_.At(c - 1, row - 1) != 0) return false;
    }
    return true;
  }

  void Take(int row, int column, int width) {
    for (int c = column; c < column + width; ++c) {
      if (taken_.Contains(c - 1, row - 1)) taken_.At(c - 1, row - 1) = 1;
    }
  }

  struct PlacedName {
    int Row = 0;
    int Column = 0;
    int Width = 0;
  };

  const ChartGeometry& geometry_;
  Grid<std::uint8_t> taken_;  // 1 where a text stands.
  std::vector<PlacedName> placed_;
};

/// Gives the name of each curve that has a point in the box.
std::vector<CurveName> DrawCurves(ChartCanvas canvas, ChartGeometry& geometry, const Sweep& sweep,
                                  const ChartOptions& options) {
  std::vector<CurveName> names;
  for (int curve = 0; curve < kSweepSteps; ++curve) {
    StartCurve(geometry);  // And not from where the one before it ended.
    int pen = 0;
    std::optional<Point> last_drawn;
    for (int step = 0; step < kSweepSteps; ++step) {
      PlotPoint(canvas, geometry, pen, sweep.Along.At(step), sweep.Values[curve][step], options);
      if (geometry.PointDrawn) {
        pen = 1;
        last_drawn = Point{geometry.X.LastPixel, geometry.Y.LastPixel};
      }
    }
    if (last_drawn) {
      names.push_back({NumberText(RoundToDecimals(sweep.Curves.At(curve), 1)), *last_drawn});
    }
  }
  return names;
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
  SetAxes(data, sweep, quantity);
  const ChartOptions options = OptionsFor(sweep, quantity);
  const ChartFrame frame = FrameOf(data, sweep, quantity);
  ChartCanvas canvas{console, console.SetGraphicsMode(data.ChartMode())};
  DrawChartFrame(canvas, data.Chart, frame, options);
  std::vector<CurveName> names = DrawCurves(canvas, data.Chart, sweep, options);
  CurveNames(data.Chart, frame).PlaceAll(console, std::move(names));
}

}  // namespace greenhouse::layout_study
