/*
 * Turns the parameters into two sweeps and sends each through one loop to a chart or a table on
 * the screen and, if wanted, to the printer. `RunComparison` computes the coefficients and builds
 * both sweeps, then `ShowSweep` picks the outputs for each and `RunSweep` computes a value once
 * for all of them. The chart geometry inside `DeviceData` is shared, changing state: `StartChart`
 * loads the axes of one graph into it before anything is plotted, and `StartCurve` must come
 * before the points of each curve.
 */
#include "device_comparison/comparison_run.h"

#include <cmath>
#include <limits>
#include <optional>

#include "common/chart.h"
#include "platform/printer.h"
#include "text/errors.h"
#include "text/mask.h"
#include "text/numbers.h"
#include "text/text_output.h"

namespace greenhouse::device_comparison {
namespace {

constexpr int kMostCurves = 200;
constexpr int kMostPointsOnACurve = 2000;
constexpr int kMostPoints = 20000;
constexpr int kFirstCellOfTables = 1;
constexpr int kCellWidth = 12;
constexpr int kLastTableColumn = 78;
constexpr int kLastRowForANewCurve = 16;
constexpr std::string_view kUndefined = " undefined ";

/// The tables show three decimals; a value too large for them is as undefined as one that is.
std::string TableValue(std::optional<float> value) {
  if (!value) return std::string(kUndefined);
  // The finite test follows the rounding, so a number that only becomes infinite there is caught
  // as well.
  const float rounded = RoundToDecimals(*value, 3);
  return std::isfinite(rounded) ? FreeFormWithin(rounded, kCellWidth) : std::string(kUndefined);
}

// The limits on curves and points alone would still allow 200 x 2000 = 400,000 values, so their
// product is limited too: 200 curves of 100 points just pass, 200 of 101 throw.
void RequireFewEnoughPoints(const Sweep& sweep, const std::string& what) {
  const auto points = static_cast<long>(sweep.CurveValues.size() * sweep.PointValues.size());
  if (points > kMostPoints) {
    throw ValueError("The " + what + " sweep has " + std::to_string(points) + " points; at most " +
                     std::to_string(kMostPoints) + " can be shown");
  }
}

// The estimate is kept in units of 10,000 pots, so 2.5 stands for 25,000 pots a year.
std::string ProductionText(const DeviceData& data) {
  return FreeForm(data.Parameters.PotsEstimate * 10000);
}

ChartFrame FrameOf(const DeviceData& data, const Sweep& sweep) {
  const std::string production = ProductionText(data);
  if (sweep.Curve == ComparisonCurve::kLaborSaving) {
    return {.HorizontalTitle = "Estimated annual production, (10,000 pots)",
            .VerticalTitle = "Labor saving,$/m2 ",
            .Texts = {{3, 10, "Wages, <$/hr>"}}};
  }
  return {.HorizontalTitle = "% of increased production based on " + production + " pots/year",
          .VerticalTitle = "Payoff years",
          .Texts = {{3, 40, "Extra investment, <$/sq m>"}}};
}

/// Where the values of one table go: the screen or the printer, each with its own column.
class TableOutput {
 public:
  // Keeps only a reference, so the output must outlive this object.
  explicit TableOutput(TextOutput& output) : output_(output) {}

  void Heading(const Sweep& sweep, float curve_value) {
    output_.PrintLine();
    output_.PrintLine(FormatMask(sweep.Heading, curve_value, sweep.FirstPoint, sweep.LastPoint));
    output_.PrintLine(sweep.Subheading);
    // A curve may end in the middle of a line: after ten values the column stands at 37, and the
    // next curve must start from the first cell again.
    column_ = kFirstCellOfTables;
  }

  void Value(std::optional<float> value) {
    output_.Tab(column_);
    output_.Print(TableValue(value));
    column_ += kCellWidth;
    // Cells start at columns 1, 13, 25, 37, 49, 61 and 73; the next would be 85, past 78, so a
    // line holds seven values.
    if (column_ > kLastTableColumn) {
      column_ = kFirstCellOfTables;
      output_.PrintLine();
    }
  }

  // Ends a line that is partly filled; after exactly seven values the line has already ended, and
  // this adds a blank one.
  void EndCurve() { output_.PrintLine(); }

 private:
  TextOutput& output_;
  int column_ = kFirstCellOfTables;
};

// An output that is not wanted stays empty or null, and `RunSweep` skips it. The table pointers
// own nothing.
struct SweepOutputs {
  std::optional<ChartCanvas> Chart;
  TableOutput* Screen = nullptr;
  TableOutput* Printer = nullptr;
};

// Cuts down to one decimal instead of rounding: 7.25 becomes 7.2, and -0.25 becomes -0.3 because
// `floor` goes downward.
std::string CurveName(float curve_value) { return NumberText(std::floor(curve_value * 10) / 10); }

/// The lines of the estimate inside the first chart's box.
std::vector<ChartText> BaseSystemLines(const DeviceData& data) {
  return {{18, 35, "BASE system: "},
          {19, 35, "Wages      : " + FreeForm(data.Parameters.WageEstimate) + " <$/hr>"},
          {20, 35, "Production : " + ProductionText(data) + " <pots/year>"}};
}

/// Gives the curves of a chart as they are plotted, each with its name.
std::vector<NamedCurve> RunSweep(Console& console, DeviceData& data,
                                 const ComparisonCoefficients& coefficients, const Sweep& sweep,
                                 const SweepOutputs& outputs) {
  std::vector<NamedCurve> curves;
  for (const float curve_value : sweep.CurveValues) {
    // Once the cursor has passed row 16, a key is awaited before the next table. The first curve
    // is known by its value, which works because `CountedValues` never gives the same value twice.
    if (outputs.Screen) {
      // A sweep that runs downward pauses too.
      if (console.Row() > kLastRowForANewCurve && curve_value != sweep.CurveValues.front()) {
        console.ReadKey();
        console.Clear();
      }
      outputs.Screen->Heading(sweep, curve_value);
    }
    if (outputs.Printer) outputs.Printer->Heading(sweep, curve_value);
    // Stays 0 until a plotted point is reported as drawn through `PointDrawn`; from then on points
    // are plotted with 1, up to the next missing value.
    int pen = 0;
    StartCurve(data.Geometry);
    // The reference holds only until the next `emplace_back`, which comes with the next curve.
    NamedCurve& curve = curves.emplace_back();
    curve.Name = CurveName(curve_value);
    for (const float point : sweep.PointValues) {
      const std::optional<float> value =
          ComputeComparisonValue(coefficients, sweep.Curve, curve_value, point);
      if (outputs.Printer) outputs.Printer->Value(value);
      if (outputs.Screen) outputs.Screen->Value(value);
      // Without a chart the curves get names but no points; `ShowSweep` uses them only when there
      // is a chart.
      if (!outputs.Chart) continue;
      if (!value) {
        pen = 0;  // The curve starts again after a point that is left out.
        StartCurve(data.Geometry);
        // NaN marks the gap, so the list keeps one entry for each point value: with nothing at 20,
        // the points are those of 10, 20 (NaN) and 30.
        curve.Points.push_back({point, std::numeric_limits<float>::quiet_NaN()});
        continue;
      }
      PlotPoint(*outputs.Chart, data.Geometry, pen, point, *value);
      if (data.Geometry.PointDrawn) pen = 1;
      curve.Points.push_back({point, *value});
    }
    if (outputs.Printer) outputs.Printer->EndCurve();
    if (outputs.Screen) outputs.Screen->EndCurve();
  }
  return curves;
}

// Overwrites the start and interval of both axes in `data.Geometry`, which keep the values of this
// graph afterwards. They must be set before the frame is drawn from them.
ChartCanvas StartChart(Console& console, DeviceData& data, const Sweep& sweep) {
  const GraphAxes& axes = data.Axes[sweep.Graph];
  ChartGeometry& geometry = data.Geometry;
  geometry.X.Start = axes.Horizontal.Start;
  geometry.X.Interval = axes.Horizontal.Interval;
  geometry.Y.Start = axes.Vertical.Start;
  geometry.Y.Interval = axes.Vertical.Interval;
  const ChartCanvas canvas{console, console.SetGraphicsMode(data.ChartMode)};
  DrawChartFrame(canvas, geometry, FrameOf(data, sweep), {});
  return canvas;
}

/// The mark at the estimated production, four intervals high; gives it as a curve without a name.
NamedCurve MarkEstimate(ChartCanvas canvas, DeviceData& data) {
  // Graph 0 is the labour-saving chart, whose horizontal axis has the same unit as the estimate.
  // With a vertical start of 0 and an interval of 5, the mark runs from 0 to 20.
  const AxisSetting& vertical = data.Axes[0].Vertical;
  const float production = data.Parameters.PotsEstimate;
  const Point bottom{production, vertical.Start};
  const Point top{production, vertical.Start + 4 * vertical.Interval};
  StartCurve(data.Geometry);
  PlotPoint(canvas, data.Geometry, 0, bottom.X, bottom.Y);
  PlotPoint(canvas, data.Geometry, 1, top.X, top.Y);
  return {.Points = {bottom, top}};
}

/// One sweep to all its outputs, then a wait for a key.
void ShowSweep(Pc& pc, DeviceData& data, const ComparisonCoefficients& coefficients,
               const Sweep& sweep) {
  Console& console = pc.Console;
  TableOutput screen(console);
  // The printer's text is gathered here during the sweep and sent as one piece after it.
  TextWriter printed;
  TableOutput printer(printed);
  if (!data.ShowsCharts()) console.Clear();
  // Building this already starts the chart and draws its frame, so it has to come before
  // `RunSweep`. The screen gets either a chart or a table, while the printer can go with both.
  const SweepOutputs outputs = {
      .Chart = data.ShowsCharts() ? std::optional(StartChart(console, data, sweep)) : std::nullopt,
      .Screen = data.ShowsCharts() ? nullptr : &screen,
      .Printer = data.Prints() ? &printer : nullptr};
  std::vector<NamedCurve> curves = RunSweep(console, data, coefficients, sweep, outputs);
  if (outputs.Chart) {
    if (sweep.Curve == ComparisonCurve::kLaborSaving) {
      // The mark joins the curves before they are named, so `NameCurves` receives it with the
      // others.
      curves.push_back(MarkEstimate(*outputs.Chart, data));
      PlaceClearOfCurves(*outputs.Chart, data.Geometry, BaseSystemLines(data));
    }
    NameCurves(*outputs.Chart, data.Geometry, curves);
  }
  if (data.Prints()) SendToPrinter(pc.Folder, printed.Text());
  console.ReadKey();
}

}  // namespace

std::vector<float> CountedValues(float from, float to, float step, int most,
                                 const std::string& what) {
  // A step of 0 needs its own message, since the count in the one below divides by the step.
  if (step == 0) throw ValueError("The step between the " + what + " is 0");
  // Works out the full count for the message only, in double precision: from 0 to 1000 by 2 gives
  // 1000 / 2 + 1 = 501.
  const auto too_many = [&] {
    const double count = std::floor((static_cast<double>(to) - from) / step) + 1;
    return ValueError("From " + NumberText(from) + " to " + NumberText(to) + " by " +
                      NumberText(step) + " are " + NumberText(count) + " " + what + "; at most " +
                      std::to_string(most) + " can be shown");
  };
  std::vector<float> values;
  // From 5 to 10 by 2 gives 5, 7 and 9; from 10 to 5 by -2 gives 10, 8 and 6. When the step leads
  // away from the end, the result is empty.
  for (float value = from; step > 0 ? value <= to : value >= to;) {
    // Tested before the value is added, so exactly `most` values are still accepted.
    if (std::ssize(values) == most) throw too_many();
    values.push_back(value);
    const float next = value + step;
    // At 16777216 a float plus 1 is the same float again, and the loop would only repeat it. If
    // that value is the end, the list is complete.
    if (next == value) {
      if (value == to) break;
      throw too_many();  // The step is lost in the size of the values.
    }
    value = next;
  }
  return values;
}

// Productions go up by 1 from the low bound, so 1.5 to 4 gives 1.5, 2.5 and 3.5, while the heading
// still shows the bounds as they were set.
Sweep LaborSavingSweep(const DeviceData& data) {
  const ComparisonParameters& p = data.Parameters;
  Sweep sweep{
      .Curve = ComparisonCurve::kLaborSaving,
      .Graph = 0,
      .CurveValues = CountedValues(p.WageLow, p.WageHigh, data.WageInterval, kMostCurves, "wages"),
      .PointValues =
          CountedValues(p.PotsLow, p.PotsHigh, 1, kMostPointsOnACurve, "yearly productions"),
      .FirstPoint = p.PotsLow,
      .LastPoint = p.PotsHigh,
      .Heading = " Wages= ###.## $/hr ,  vary from (### to ####) x 10^4 pots/year",
      .Subheading = " Labor saving as follow : <$/sq m>"};
  RequireFewEnoughPoints(sweep, "labour saving");
  return sweep;
}

// The increase goes up in steps of 10: from 10 to 45 the points are 10, 20, 30 and 40, and the
// heading still names 45.
Sweep PayoffYearsSweep(const DeviceData& data) {
  const ComparisonParameters& p = data.Parameters;
  Sweep sweep{
      .Curve = ComparisonCurve::kPayoffYears,
      .Graph = 1,
      .CurveValues = CountedValues(p.InvestmentLow, p.InvestmentHigh, data.InvestmentInterval,
                                   kMostCurves, "extra investments"),
      .PointValues = CountedValues(p.IncreasedProductionLow, p.IncreasedProductionHigh, 10,
                                   kMostPointsOnACurve, "increases of production"),
      .FirstPoint = p.IncreasedProductionLow,
      .LastPoint = p.IncreasedProductionHigh,
      .Heading = " Extra.Invest.Cost= ##.## $/sq m , Inc.Prod. vary from ## to ### %",
      .Subheading = " Payoff years as follow : <years>"};
  RequireFewEnoughPoints(sweep, "payoff");
  return sweep;
}

void RunComparison(Pc& pc, DeviceData& data) {
  Console& console = pc.Console;
  // Everything that can refuse the run does so before the first screen.
  const ComparisonCoefficients coefficients = ComputeComparisonCoefficients(data.Parameters);
  const Sweep labour = LaborSavingSweep(data);
  const Sweep payoff = PayoffYearsSweep(data);

  if (data.Prints()) {
    console.Clear();
    console.PrintLine("Press <Enter> when printer is ready....");
    console.PrintLine();
    console.ReadKey();
  }
  // One scale other than 0 is enough to keep both as they are.
  if (data.Geometry.X.Scale == 0 && data.Geometry.Y.Scale == 0) {
    ScaleAxis(data.Geometry, AxisSide::kHorizontalScale, TickLabels::kNone, {});
    ScaleAxis(data.Geometry, AxisSide::kVerticalScale, TickLabels::kNone, {});
  }
  ShowSweep(pc, data, coefficients, labour);
  // Asked between the two sweeps, so a form feed falls between their printouts; a key other than Y
  // sends nothing.
  if (data.Prints()) {
    console.Clear();
    console.Print("Do you need Form Feed on your printer <Y/N> ");
    if (console.ReadKey().Upper() == 'Y') SendToPrinter(pc.Folder, "\f");
  }
  ShowSweep(pc, data, coefficients, payoff);
}

}  // namespace greenhouse::device_comparison
