#include "common/chart.h"

#include <algorithm>
#include <cmath>

#include "text/numbers.h"
#include "text/strings.h"

namespace greenhouse {
namespace {

constexpr int kTickColour = 1;
constexpr int kBoxColour = 3;
constexpr int kCellsPerBlock = 5;  // Tick labels fall on every fifth text column or row.
constexpr int kPowerSearchLimit = 60;
constexpr std::string_view kStar = "N E3 N R5 N F3 N D5 N G3 N L5 N H3 N U5";

/// A counted loop over reals: includes `to` when it is reached exactly, and runs downward for a
/// negative step.
template <typename Body>
void CountFromTo(float from, float to, float step, const Body& body) {
  if (step == 0) return;
  for (float value = from; step > 0 ? value <= to : value >= to; value += step) body(value);
}

int Sign(float value) { return (value > 0) - (value < 0); }

/// Multiplies by ten or a tenth until `value` times the factor lies from 1 to under 10.
std::optional<float> PowerOfTenFor(float value) {
  float factor = 1;
  for (int i = 0; i < kPowerSearchLimit; ++i) {
    const float scaled = value * factor;
    if (scaled >= 1 && scaled < 10) return factor;
    factor = scaled < 1 ? factor * 10 : factor / 10;
  }
  return std::nullopt;
}

/// The start kept to two significant digits, or a round start below the data.
std::optional<float> SelfAdjustedStart(float lowest, float highest, float ratio) {
  if (lowest == 0 || ratio <= 0.1F || highest * lowest < 0) return 0.0F;
  if (highest < 1 && lowest > 1) return 1.0F;
  const std::optional<float> factor = PowerOfTenFor(lowest);
  if (!factor) return std::nullopt;
  const float mantissa = lowest * *factor;
  return static_cast<float>(ToInt(FloorToInt(mantissa * 100) / 10.0F)) / (10 * *factor);
}

/// The first of 1, 2, 4, 5, 6, 8 and 10 from `first` on that covers nine tenths of the end.
int NiceMantissa(int first, float intervals, float factor, float highest) {
  for (int mantissa = first;; ++mantissa) {
    if (mantissa >= 9) return 10;
    const bool nice = mantissa != 3 && mantissa != 7;
    if (nice && intervals * static_cast<float>(mantissa) / factor >= 0.9F * highest) {
      return mantissa;
    }
  }
}

struct AxisLayout {
  bool Horizontal = true;
  int Cell = 0;
  int Wanted = 0;
  int First = 0;  // Pixels along the axis, from its start.
  int Last = 0;
  int Line = 0;  // Pixel across the axis where it lies.
  int TickLength = 0;
};

AxisLayout LayOut(const ChartGeometry& geometry, AxisSide side) {
  const bool horizontal =
      side == AxisSide::kBottom || side == AxisSide::kTop || side == AxisSide::kHorizontalScale;
  const ChartAxis& along = horizontal ? geometry.X : geometry.Y;
  AxisLayout layout{.Horizontal = horizontal,
                    .Cell = ToInt(along.Cell),
                    .Wanted = ToInt(along.WantedIntervals),
                    .First = ToInt(horizontal ? along.MinEdge : along.MaxEdge),
                    .Last = ToInt(horizontal ? along.MaxEdge : along.MinEdge)};
  const auto lie_at = [&](float line, int tick_length) {
    layout.Line = ToInt(line);
    layout.TickLength = tick_length;
  };
  if (side == AxisSide::kBottom) lie_at(geometry.Y.MaxEdge, 10);
  if (side == AxisSide::kTop) lie_at(geometry.Y.MinEdge, -10);
  if (side == AxisSide::kLeft) lie_at(geometry.X.MinEdge, 8);
  if (side == AxisSide::kRight) lie_at(geometry.X.MaxEdge, -8);
  return layout;
}

/// One point of a curve on its way from world units to the screen, in pixels.
struct CurvePoint {
  ChartCanvas Canvas;
  ChartGeometry& Geometry;
  const PlotRules& Rules;
  int Pen = 0;
  float X = 0;
  float Y = 0;

  const ChartAxis& H() const { return Geometry.X; }
  const ChartAxis& V() const { return Geometry.Y; }

  float Whole(float pixel) const {
    return Rules.RoundsClippedPixels ? static_cast<float>(ToInt(pixel)) : pixel;
  }

  /// Above the box and beside it; with some rules, below it and beside it too.
  bool IsDropped() const {
    const bool beside = X < H().MinEdge || X > H().MaxEdge;
    return beside && (Y < V().MinEdge || (Rules.DropsLowCorners && Y > V().MaxEdge));
  }

  /// Moved back along the segment from the last point to the right edge.
  void ClipRight() {
    if (X <= H().MaxEdge || X == H().LastPixel) return;
    Y = Whole(Y - (Y - V().LastPixel) * (X - H().MaxEdge) / (X - H().LastPixel));
    X = H().MaxEdge;
  }

  void ClipTop() {
    if (Y >= V().MinEdge || Y == V().LastPixel) return;
    if (Pen == 0 && Rules.ClipsTopOnlyWhileDrawing) return;
    X = Whole(X - (X - H().LastPixel) * (Y - V().MinEdge) / (Y - V().LastPixel));
    Y = V().MinEdge;
  }

  /// A dot where a curve from above the box comes in through its top edge.
  void EnterTop() {
    if (V().LastPixel >= V().MinEdge || Pen != 0) return;
    const float entry =
        (X - H().LastPixel) * (V().LastPixel - V().MinEdge) / (V().LastPixel - Y) + H().LastPixel;
    Canvas.Pixels.DrawPoint({Whole(entry), V().MinEdge});
    if (Rules.TopEntryContinuesCurve) Pen = 1;
  }

  /// A dot where a curve from the left of the box comes in through its left edge.
  void EnterLeft() {
    if (H().LastPixel >= H().MinEdge || Pen != 0) return;
    const float entry =
        (Y - V().LastPixel) * (H().MinEdge - H().LastPixel) / (X - H().LastPixel) + V().LastPixel;
    Canvas.Pixels.DrawPoint({H().MinEdge, Whole(entry)});
    Pen = 1;
  }

  void ClipAndDraw() {
    if (Geometry.HasLastPoint) ClipAlongTheSegment();
    Y = std::min(Y, V().MaxEdge);  // A curve below the box runs along its bottom edge.
    if (X < H().MinEdge || X > H().MaxEdge || Y < V().MinEdge) return;
    if (Pen == 0) {
      Canvas.Pixels.DrawPoint({X, Y});
    } else {
      Canvas.Pixels.DrawLineTo({X, Y});
    }
    Geometry.PointDrawn = true;
  }

  void ClipAlongTheSegment() {
    ClipRight();
    if (Rules.EntersTopFirst) {
      EnterTop();
      ClipTop();
    } else {
      ClipTop();
      EnterTop();
    }
    EnterLeft();
  }

  void Remember() {
    Geometry.X.PixelBefore = Geometry.HasLastPoint ? Geometry.X.LastPixel : X;
    Geometry.Y.PixelBefore = Geometry.HasLastPoint ? Geometry.Y.LastPixel : Y;
    Geometry.X.LastPixel = X;
    Geometry.Y.LastPixel = Y;
    Geometry.HasLastPoint = true;
  }
};

struct TickSpacing {
  int Step = 0;    // Pixels between major ticks.
  int Blocks = 0;  // Groups of five cells between them.
  AxisRange Range;
};

void DrawTicks(ChartCanvas canvas, const ChartGeometry& geometry, const AxisLayout& axis,
               const TickSpacing& ticks, TickLabels labels) {
  Graphics& pixels = canvas.Pixels;
  const auto tick = [&](float position, int length) {
    const auto line = static_cast<float>(axis.Line);
    if (axis.Horizontal) {
      pixels.DrawLine({position, line}, {position, line + static_cast<float>(length)}, kTickColour);
    } else {
      pixels.DrawLine({line - static_cast<float>(length), position}, {line, position}, kTickColour);
    }
  };

  int text_position = ToInt(static_cast<float>(axis.First) / static_cast<float>(axis.Cell));
  float value = ticks.Range.Start;
  CountFromTo(static_cast<float>(axis.First), static_cast<float>(axis.Last),
              static_cast<float>(ticks.Step), [&](float position) {
                tick(position, axis.TickLength);
                if (labels == TickLabels::kShown) {
                  const std::string label = NumberText(value);
                  if (axis.Horizontal) {
                    canvas.Text.PrintAt(ToInt(static_cast<float>(axis.Line) / geometry.Y.Cell + 1),
                                        text_position - Width(label) + 2, label);
                  } else {
                    canvas.Text.PrintAt(text_position + 1,
                                        ToInt(static_cast<float>(axis.Line) / geometry.X.Cell -
                                              static_cast<float>(Width(label))),
                                        label);
                  }
                }
                text_position += ticks.Blocks * kCellsPerBlock;
                value += ticks.Range.Interval;
              });

  int counter = 0;
  CountFromTo(static_cast<float>(axis.First), static_cast<float>(axis.Last),
              static_cast<float>(ticks.Step) / 10, [&](float position) {
                int length = 3;
                if (counter == 5) {
                  length = 5;
                  counter = 0;
                }
                tick(position, Sign(static_cast<float>(axis.TickLength)) * length);
                ++counter;
              });
}

}  // namespace

float& ChartAxis::Element(int k) {
  switch (k) {
    case 1:
      return Start;
    case 2:
      return Interval;
    case 3:
      return Scale;
    case 4:
      return MinEdge;
    case 5:
      return MaxEdge;
    case 6:
      return Cell;
    case 7:
      return ScaledStart;
    case 8:
      return WantedIntervals;
    case 9:
      return LastPixel;
    default:
      return PixelBefore;
  }
}

std::optional<AxisRange> SelfAdjustedRange(float lowest, float highest, int intervals) {
  if (intervals <= 0) return std::nullopt;
  const auto n = static_cast<float>(intervals);
  const float range = std::fabs(highest - lowest);
  const float raw = range / n;
  const float ratio = lowest == 0 ? 0 : std::fabs(lowest) / (std::fabs(lowest) + range);
  const std::optional<float> start = SelfAdjustedStart(lowest, highest, ratio);
  const std::optional<float> factor = PowerOfTenFor(raw);
  if (!start || !factor || !std::isfinite(raw)) return std::nullopt;

  const float mantissa = raw * *factor;
  float nice = static_cast<float>(NiceMantissa(FloorToInt(mantissa + 0.5F), n, *factor, highest));
  if (n * nice / *factor > 1.2F * highest) {
    nice = static_cast<float>(FloorToInt(mantissa + 0.5F));
    do {
      nice += 0.2F;
    } while (n * nice / *factor < 0.9F * highest && nice < 10);
  }
  return AxisRange{.Start = *start, .Interval = nice / *factor};
}

bool ScaleAxis(ChartGeometry& geometry, AxisSide side, TickLabels labels,
               const ChartOptions& options, ChartCanvas* canvas) {
  const AxisLayout axis = LayOut(geometry, side);
  ChartAxis& along = axis.Horizontal ? geometry.X : geometry.Y;
  const int span = axis.Last - axis.First;
  if (axis.Cell == 0 || axis.Wanted == 0) return false;
  int blocks = ToInt(static_cast<float>(span) / static_cast<float>(axis.Cell * axis.Wanted * 5));
  if (blocks == 0) blocks = Sign(static_cast<float>(span));
  const int step = axis.Cell * blocks * kCellsPerBlock;
  if (step == 0) return false;

  AxisRange range{.Start = along.Start, .Interval = along.Interval};
  if (options.Scaling == AxisScaling::kSelfAdjusted) {
    const int intervals = FloorToInt(static_cast<float>(span) / static_cast<float>(step) + 0.5F);
    range = SelfAdjustedRange(along.Start, along.Interval, intervals).value_or(range);
  }
  const float scale = static_cast<float>(step) / range.Interval;
  if (range.Interval == 0 || !std::isfinite(scale)) return false;
  along.Scale = scale;
  along.ScaledStart = range.Start;
  if (side == AxisSide::kHorizontalScale || side == AxisSide::kVerticalScale || !canvas) {
    return true;
  }

  DrawTicks(*canvas, geometry, axis, {.Step = step, .Blocks = blocks, .Range = range}, labels);
  return true;
}

void DrawChartFrame(ChartCanvas canvas, ChartGeometry& geometry, const ChartFrame& frame,
                    const ChartOptions& options) {
  canvas.Text.Clear();
  ScaleAxis(geometry, AxisSide::kBottom, TickLabels::kShown, options, &canvas);
  ScaleAxis(geometry, AxisSide::kTop, TickLabels::kNone, options, &canvas);
  ScaleAxis(geometry, AxisSide::kLeft, TickLabels::kShown, options, &canvas);
  ScaleAxis(geometry, AxisSide::kRight, TickLabels::kNone, options, &canvas);
  PlaceLabel(canvas, geometry, LabelMode::kCentredLine, 23, 1, frame.HorizontalTitle, options);
  PlaceLabel(canvas, geometry, LabelMode::kVerticalTitle, 0, 2, frame.VerticalTitle, options);
  for (const ChartText& text : frame.Texts) canvas.Text.PrintAt(text.Row, text.Column, text.Text);
  canvas.Pixels.DrawBox({geometry.X.MinEdge, geometry.Y.MinEdge},
                        {geometry.X.MaxEdge, geometry.Y.MaxEdge}, kBoxColour);
}

void PlaceLabel(ChartCanvas canvas, const ChartGeometry& geometry, LabelMode mode, float a, float b,
                std::string_view text, const ChartOptions& options) {
  const auto length = static_cast<float>(Width(text));
  // The first row is rounded once, so that a text of odd length keeps one character to a row.
  const auto down_column = [&](float row_before) {
    const int first = ToInt(row_before);
    for (int i = 1; i <= Width(text); ++i) {
      canvas.Text.PrintAt(first + i, ToInt(b), Left(Skip(text, i - 1), 1));
    }
  };
  switch (mode) {
    case LabelMode::kCurveName: {
      const ChartAxis& x = geometry.X;
      const ChartAxis& y = geometry.Y;
      if ((y.PixelBefore - b) * (y.LastPixel - b) >= 0 || x.Cell <= 0 || y.Cell <= 0) return;
      const float row_place = y.LastPixel / y.Cell;
      const float column_place = x.LastPixel / x.Cell - length / 2;
      const int row = options.RoundsCurveNameCell ? ToInt(row_place) : FloorToInt(row_place);
      const int column =
          options.RoundsCurveNameCell ? ToInt(column_place) : FloorToInt(column_place);
      if (!options.RoundsCurveNameCell && row * column <= 0) return;
      if (x.LastPixel / x.Cell <= 10 || y.LastPixel / y.Cell >= 23) return;
      canvas.Pixels.Draw(kStar);
      canvas.Text.PrintAt(row, column, text);
      return;
    }
    case LabelMode::kCentredLine:
      canvas.Text.PrintAt(ToInt(a), ToInt(40 - length / 2), text);
      return;
    case LabelMode::kVerticalTitle:
      down_column(12 - length / 2);
      return;
    case LabelMode::kVerticalText:
      down_column(a);
      return;
  }
}

void StartCurve(ChartGeometry& geometry) { geometry.HasLastPoint = false; }

void PlotPoint(ChartCanvas canvas, ChartGeometry& geometry, int pen, float x, float y,
               const ChartOptions& options) {
  const ChartAxis& h = geometry.X;
  const ChartAxis& v = geometry.Y;
  CurvePoint point{.Canvas = canvas,
                   .Geometry = geometry,
                   .Rules = options.Plotting,
                   .Pen = pen,
                   .X = (x - h.Start) * h.Scale + h.MinEdge,
                   .Y = (y - v.Start) * v.Scale + v.MaxEdge};
  if (!std::isfinite(point.X) || !std::isfinite(point.Y) || point.IsDropped()) {
    geometry.PointDrawn = false;
    return;
  }
  if (point.X < h.MinEdge || (pen == 0 && point.Y < v.MinEdge)) {
    geometry.PointDrawn = false;
  } else {
    point.ClipAndDraw();
  }
  point.Remember();
}

}  // namespace greenhouse
