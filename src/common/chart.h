// The chart kit of the transport programs: axes scaled to whole groups of text cells, a framed plot
// box, curves clipped to it and labels in the text cells of the graphics screen.
//
// Pixels count from the top left corner of the screen, y growing downward; rows and columns of
// text count from 1.
#pragma once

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

/// The start and the round interval that self-adjusted scaling chooses for the values from `lowest`
/// to `highest` on an axis that holds `intervals` major intervals (a whole number or not): the
/// start lies at or below the lowest value and the axis's end at or above the highest, so that
/// every value lies inside the box; the interval is the smallest of 1, 2, 4, 5, 6 and 8 times a
/// power of ten that reaches the end, or, where that overshoots by more than a fifth, the smallest
/// step of 0.2 in its first digit that does; and no label has more than four significant digits.
/// The start is 0 when the lowest value is at most a tenth of the highest, else the lowest value
/// kept to two significant digits, rounded away from the values (or, where that gives labels of
/// too many digits, a whole number of intervals). A flat range stands between 0 and its value.
/// Where the labels may be no wider than `widest_label` characters and those of the first such
/// axis are wider, an axis of the same step or the next whose labels fit is taken, if there is one.
/// Nothing where no such axis is found.
struct AxisRange {
  float Start = 0;
  float Interval = 0;
};
std::optional<AxisRange> SelfAdjustedRange(float lowest, float highest, float intervals,
                                           std::optional<int> widest_label = std::nullopt);

/// Sets the scale and the start used of one axis and, unless it only scales, draws its ticks, with
/// labels when asked. An axis that cannot be scaled (an interval, cell or span of 0) is left out
/// and gives false.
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

struct ChartFrame {
  std::string HorizontalTitle;  ///< Centred on row 23.
  std::string VerticalTitle;    ///< Down column kVerticalTitleColumn, centred on row 12.
  std::vector<ChartText> Texts;
};

/// Clears the screen and draws the texts, the axes (labelled at the bottom and on the left) and the
/// box from the start and interval that the geometry holds.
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

}  // namespace greenhouse
