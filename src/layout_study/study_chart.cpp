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
  return {
      .HorizontalTitle = k1_along ? "K1: No of benches/row" : "K2: No. of bays/block",
      .VerticalTitle = std::string(kTitles[quantity - 1].ShortLabel),
      .Texts = {{1, 1, std::string(kTitles[quantity - 1].Title)},
                {1, 70, data.LayoutTag()},
                {2, 71, data.Switches.Fixed == 2 ? "X,A fixed" : "L,W fixed"},
                {3, 55, k1_along ? "K2: N_bay/block" : "K1: N_bch/row"},
                {4, 55,
                 "from" + FreeForm(sweep.Curves.Initial) + " to" + FreeForm(sweep.Curves.Last())}},
      .HorizontalData = self_adjusted ? std::optional(along) : std::nullopt,
      .VerticalData = self_adjusted ? std::optional(RangeOfValues(sweep)) : std::nullopt};
}

/// The name of a curve, its K value, and the last point of it that was drawn, in pixels.
struct CurveName {
  std::string Text;
  Point End;
};

/// Puts each name beside the end of its curve: on the row of the end, or else the row below or
/// above it, the highest ends first. A name never stands above the name of a higher end that it
/// shares a column with, so the names read in the order of their curves, and never on a row whose
/// middle lies nearer to the end of another curve under it, which it would seem to name. A name
/// that finds none of these rows free is left out, rather than stand beside another curve or cover
/// another text.
class CurveNames {
 public:
  CurveNames(const ChartGeometry& geometry, const ChartFrame& frame)
      : geometry_(geometry), taken_(Screen::kColumns, Screen::kRows) {
    for (const ChartText& text : frame.Texts) Take(text.Row, text.Column, Width(text.Text));
  }

  void PlaceAll(Screen& screen, std::vector<CurveName> names) {
    std::ranges::stable_sort(names, {}, [](const CurveName& name) { return name.End.Y; });
    for (const CurveName& name : names) ends_.push_back(name.End);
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
      if (!BelowHigherNames(r, column, width) || !NearestEndOnRow(r, column, width, name.End)) {
        continue;
      }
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

  /// Whether no other curve ends under the name's cells nearer to the middle of the row than its
  /// own curve.
  bool NearestEndOnRow(int row, int column, int width, Point own) const {
    const ChartAxis& h = geometry_.X;
    const float middle = (static_cast<float>(row) - 0.5F) * geometry_.Y.Cell;
    const float left = static_cast<float>(column - 1) * h.Cell;
    const float right = static_cast<float>(column + width) * h.Cell;
    return std::ranges::none_of(ends_, [&](const Point& other) {
      return other.X >= left && other.X < right &&
             std::abs(other.Y - middle) < std::abs(own.Y - middle);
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
  std::vector<Point> ends_;  // Of every curve that has a name.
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
  SetGivenAxes(data, sweep, quantity);
  const ChartOptions options = OptionsFor(sweep, quantity);
  const ChartFrame frame = FrameOf(data, sweep, quantity);
  ChartCanvas canvas{console, console.SetGraphicsMode(data.ChartMode())};
  DrawChartFrame(canvas, data.Chart, frame, options);
  std::vector<CurveName> names = DrawCurves(canvas, data.Chart, sweep, options);
  CurveNames(data.Chart, frame).PlaceAll(console, std::move(names));
}

}  // namespace greenhouse::layout_study
