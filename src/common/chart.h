// The chart kit of the transport programs: axes scaled to whole groups of text cells, a framed plot
// box, curves clipped to it and labels in the text cells of the graphics screen.
//
// Pixels count from the top left corner of the screen, y growing downward; rows and columns of
// text count from 1.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics.h"
#include "platform/screen.h"

namespace greenhouse {

/// One direction of a chart. The data files keep its ten values in this order (see `Element`).
struct ChartAxis {
  float Start = 0;     ///< World value at the axis start (left or bottom end).
  float Interval = 0;  ///< World value of one major interval, or the data's end when self-adjusted.
  float Scale = 0;     ///< Pixels per world unit, negative upward; set by `ScaleAxis`.
  float MinEdge = 0;   ///< Pixel of the box's left or top edge.
  float MaxEdge = 0;   ///< Pixel of the box's right or bottom edge.
  float Cell = 0;      ///< Width or height of a text cell, pixels.
  float ScaledStart = 0;  ///< The start that `ScaleAxis` used.
  float WantedIntervals = 0;
  float LastPixel = 0;    ///< Of the last point that `PlotPoint` handled, after clipping.
  float PixelBefore = 0;  ///< Of the point before it.

  /// Value k, from 1 to 10, in the order above.
  float& Element(int k);
  float Element(int k) const { return const_cast<ChartAxis&>(*this).Element(k); }
};

struct ChartGeometry {
  ChartAxis X;
  ChartAxis Y;

  /// Whether the last call of `PlotPoint` drew; it keeps its value when a point inside the box's
  /// columns but on none of its pixels comes.
  bool PointDrawn = false;

  /// False from `StartCurve` until the next point, which then has no segment before it.
  bool HasLastPoint = true;
};

/// Forgets the last point, so that the first point of the next curve is neither joined to the end
/// of the one before nor seen as crossing a label's height.
void StartCurve(ChartGeometry& geometry);

/// Where a chart is drawn: the text cells and the pixels under them.
struct ChartCanvas {
  Screen& Text;
  Graphics& Pixels;
};

/// Given: the start and interval that the axis holds. Self-adjusted: a start and a round interval
/// chosen for the values from the axis's start to its end, which it then holds in their place; the
/// start chosen is kept as the start used.
enum class AxisScaling { kGiven, kSelfAdjusted };

/// Where an axis lies. The last two only compute the scale.
enum class AxisSide { kBottom = 1, kTop, kLeft, kRight, kHorizontalScale, kVerticalScale };

enum class TickLabels { kNone, kShown };

/// What one program's plotting does in its own way.
struct PlotRules {
  /// Points below the box and beside it are dropped as those above it are.
  bool DropsLowCorners = false;
  /// The dot where a curve comes in through the top edge is set before a point above is clipped.
  bool EntersTopFirst = false;
  /// After that dot the pen goes on drawing.
  bool TopEntryContinuesCurve = true;
  /// A point above the box is moved down to the edge only while a curve is being drawn.
  bool ClipsTopOnlyWhileDrawing = false;
  /// Clipped and entry coordinates are whole pixels.
  bool RoundsClippedPixels = false;
};

struct ChartOptions {
  AxisScaling Scaling = AxisScaling::kGiven;
  PlotRules Plotting{};
  /// A curve's name stands in the nearest cell to the point, with no test of its row and column.
  bool RoundsCurveNameCell = false;
};

/// The start and interval of an axis. Its labels show the values divided by ten to the power
/// `LabelExponent` (0, 3, 6 and so on), which the axis title then names ("x 1000").
struct AxisRange {
  float Start = 0;
  float Interval = 0;
  int LabelExponent = 0;
};

/// The label of a major tick, counted from 0 at the axis start: exactly the value start + tick x
/// interval, each of the two taken as the shortest decimal that stands for it, in its shortest
/// decimal form and divided by the label scale. Nothing where that takes more than seven
/// significant digits.
std::optional<std::string> TickLabel(const AxisRange& range, int tick);

/// What the axis title adds for a label scale: "" or " x 1000", " x 1000000", " x 1E+09" and so on.
std::string LabelScaleText(int label_exponent);

/// Whether the labels of a candidate axis fit where they go.
using LabelsFit = std::function<bool(const AxisRange&)>;

/// The start and the interval that self-adjusted scaling chooses for the values from `lowest` to
/// `highest` on an axis that holds `intervals` major intervals (a whole number or not): of the
/// steps 1 to 9.8 by 0.2 times a power of ten, the smallest that holds every value and whose labels
/// fit, the start on a whole step at most one step below the lowest value and the axis's end at or
/// above the highest. At equal steps a label scale of 1 comes before 1000 and so on. Labels fit
/// where `fits` says so, or, without it, where they have at most four significant digits. A flat
/// range (values alike to a part in a million) stands a quarter of a step or more inside both ends
/// of the axis. Nothing for values that are not finite, no intervals, or no step that fits.
std::optional<AxisRange> SelfAdjustedRange(float lowest, float highest, float intervals,
                                           const LabelsFit& fits = {});

/// Sets the scale and the start used of one axis and, unless it only scales, draws its ticks, with
/// labels when asked: each tick's exact label (see `TickLabel`), and none at a tick that has none.
/// An axis that cannot be scaled (an interval, cell or span of 0) is left out and gives false.
bool ScaleAxis(ChartGeometry& geometry, AxisSide side, TickLabels labels,
               const ChartOptions& options, ChartCanvas* canvas = nullptr);

/// A text at a row and column of the chart.
struct ChartText {
  int Row = 1;
  int Column = 1;
  std::string Text;
};

/// The text column of a chart's vertical title.
inline constexpr int kVerticalTitleColumn = 2;

/// The lowest and the highest value that an axis must show.
struct DataRange {
  float Lowest = 0;
  float Highest = 0;
};

struct ChartFrame {
  std::string HorizontalTitle;  ///< Centred on row 23.
  /// Down column kVerticalTitleColumn, centred on row 12, where the labels beside it leave room;
  /// else a few rows up or down, or in column 1.
  std::string VerticalTitle;
  std::vector<ChartText> Texts;
  /// An axis with a data range is self-adjusted to it; one without keeps the start and interval
  /// that the geometry holds.
  std::optional<DataRange> HorizontalData;
  std::optional<DataRange> VerticalData;
};

/// Clears the screen and draws the texts, the axes (labelled at the bottom and on the left) and the
/// box. Every label shows exactly the value at its tick, on the tick's row or column, and stands a
/// blank apart from every other text. An axis whose given labels could not be shown so is
/// self-adjusted to the values from its start to its end instead, however near each other they
/// are; one whose labels fit nowhere at all has ticks alone. The start and interval used are left
/// in the geometry.
void DrawChartFrame(ChartCanvas canvas, ChartGeometry& geometry, const ChartFrame& frame,
                    const ChartOptions& options);

enum class LabelMode {
  kCurveName,      ///< Where the last segment crossed the pixel height b, with a star.
  kCentredLine,    ///< On row a.
  kVerticalTitle,  ///< Down column b, centred on row 12.
  kVerticalText,   ///< Down column b, from the row after a.
};

void PlaceLabel(ChartCanvas canvas, const ChartGeometry& geometry, LabelMode mode, float a, float b,
                std::string_view text, const ChartOptions& options = {});

/// Plots a point of a curve in world units: a dot for the pen 0, a line from the last point drawn
/// for the pen 1, clipped to the box. A curve below the box runs along its bottom edge. Sets
/// `PointDrawn`. A point that is not finite is left out.
void PlotPoint(ChartCanvas canvas, ChartGeometry& geometry, int pen, float x, float y,
               const ChartOptions& options = {});

/// A curve as a program plots it, in world units, and the name that it carries. A point that is not
/// finite breaks the curve. A curve without a name is a mark that names keep clear of.
struct NamedCurve {
  std::string Name;
  std::vector<Point> Points;
};

/// The last row that a name or a legend may take: a terminal of 24 rows shows no more.
inline constexpr int kLastChartRow = 24;

/// Writes lines of text that stand inside the box where nothing is drawn or written: at their own
/// rows and columns where these are clear, else at the nearest clear place inside the box, the
/// lines kept together. Where the box has no such place, at their own, over what is drawn there.
void PlaceClearOfCurves(ChartCanvas canvas, const ChartGeometry& geometry,
                        const std::vector<ChartText>& lines);

/// Names the curves where they are plotted, after all of them: each curve, or each group of curves
/// that coincide ("2, 4" or "2 to 20"), beside itself, as near its last point as it can, in cells
/// where nothing is drawn or written, a blank apart from other texts, on the screen whole and
/// nearer its own curve than any other. A name that finds no such place goes to a legend line
/// below the chart that gives the unnamed curves from the top at their right ends.
void NameCurves(ChartCanvas canvas, const ChartGeometry& geometry,
                const std::vector<NamedCurve>& curves);

}  // namespace greenhouse
