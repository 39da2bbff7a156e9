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
constexpr std::string_view kStar = "N E3 N R5 N F3 N D5 N G3 N L5 N H3 N U5";
constexpr int kMostLabelDigits = 4;  // Significant digits of a self-adjusted axis's labels.
constexpr int kMostStepTries = 40;
constexpr int kStepsForNarrowerLabels = 1;  // Beyond the first round step, for labels that fit.

/// A counted loop over reals: includes `to` when it is reached exactly, and runs downward for a
/// negative step.
template <typename Body>
void CountFromTo(float from, float to, float step, const Body& body) {
  if (step == 0) return;
  for (float value = from; step > 0 ? value <= to : value >= to; value += step) body(value);
}

int Sign(float value) { return (value > 0) - (value < 0); }

/// The value at a major tick, free of the noise that adding reals step by step gathers.
double TickValue(float start, float interval, int tick) {
  const double value = static_cast<double>(start) + static_cast<double>(interval) * tick;
  if (interval == 0 || !std::isfinite(value)) return value;
  // A ten-thousandth of the interval's leading digit is finer than any label needs.
  const double unit = std::pow(10.0, std::floor(std::log10(std::fabs(interval))) - 4);
  return std::round(value / unit) * unit;
}

/// A power of ten as a real.
double PowerOfTen(int exponent) { return std::pow(10.0, exponent); }

/// The exponent of the leading digit of a value that is not 0.
int LeadingExponent(double value) { return FloorToInt(std::log10(std::fabs(value))); }

/// A positive value kept to two significant digits, rounded down or up.
double TwoDigits(double value, bool up) {
  const double unit = PowerOfTen(LeadingExponent(value) - 1);
  constexpr double kNoise = 1e-6;  // Of a unit: what the decimal digits of a real do not hold.
  const double units = up ? std::ceil(value / unit - kNoise) : std::floor(value / unit + kNoise);
  return units * unit;
}

/// The significant digits of a value as a label shows it: 3 for "12.8", 2 for "1200" and ".044".
int SignificantDigits(double value) {
  const std::string text = NumberText(value);
  const std::string_view mantissa = std::string_view(text).substr(0, text.find('E'));
  const std::size_t first = mantissa.find_first_of("123456789");
  if (first == std::string_view::npos) return 0;
  const std::size_t last = mantissa.find_last_of("123456789");
  const auto digits = std::count_if(mantissa.begin() + static_cast<std::ptrdiff_t>(first),
                                    mantissa.begin() + static_cast<std::ptrdiff_t>(last) + 1,
                                    [](char c) { return c >= '0' && c <= '9'; });
  return static_cast<int>(digits);
}

/// The steps that an axis may take, from the smallest: 1, 2, 4, 5, 6 and 8 in every decade, or,
/// where the first of those that is large enough overshoots by more than a fifth, the finer steps
/// of 0.2 in the first digit.
class NiceSteps {
 public:
  explicit NiceSteps(double least) : exponent_(LeadingExponent(least)) {
    const double mantissa = least / PowerOfTen(exponent_);
    constexpr double kNoise = 1e-6;
    const double preferred = PreferredFrom(mantissa - kNoise);
    mantissa_ = preferred > 1.2 * mantissa ? std::ceil(mantissa * 5 - kNoise) / 5 : preferred;
  }

  double Step() const { return mantissa_ * PowerOfTen(exponent_); }

  /// On to the next of 1, 2, 4, 5, 6 and 8 above this step.
  void Next() {
    mantissa_ = PreferredFrom(mantissa_ + 0.1);
    if (mantissa_ >= 10) {
      mantissa_ = 1;
      ++exponent_;
    }
  }

 private:
  static double PreferredFrom(double mantissa) {
    for (const double nice : {1.0, 2.0, 4.0, 5.0, 6.0, 8.0}) {
      if (nice >= mantissa) return nice;
    }
    return 10;
  }

  int exponent_;
  double mantissa_;
};

/// The start of a self-adjusted axis: 0 where the lowest value is at most a tenth of the highest,
/// else the lowest value kept to two significant digits, rounded away from the values.
double RoundStart(double lowest, double highest) {
  if (lowest < 0) return -TwoDigits(-lowest, true);
  if (lowest == 0 || lowest / highest <= 0.1) return 0;
  return TwoDigits(lowest, false);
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

/// Whether a label can stand at a row and column: on the screen, before the axis's column and on
/// blank cells, with a blank before it when `apart`, so that it runs into no text already there.
bool HasRoom(const Screen& text, int row, int column, int width, int last_column, bool apart) {
  if (row < 1 || row > Screen::kRows || column < 1 || column + width - 1 > last_column) {
    return false;
  }
  for (int c = apart ? std::max(column - 1, 1) : column; c < column + width; ++c) {
    if (!text.CellAt(row, c).IsBlank()) return false;
  }
  return true;
}

/// A value label left of a vertical axis whose line lies at `axis_column` (in cells, from 0): it
/// ends just before the axis. Where that leaves too little room, or the label would run into text
/// already written there (the vertical title), it moves up to the axis, then gives up the blank
/// before it, then shows fewer decimals, then takes a row beside its tick.
void PlaceLeftLabel(Screen& text, int row, float axis_column, double value) {
  const int last_column = FloorToInt(axis_column);
  std::vector<std::string> forms = {NumberText(value)};
  for (int decimals = 6; decimals >= 0; --decimals) {
    std::string shorter = NumberText(RoundToDecimals(static_cast<float>(value), decimals));
    if (Width(shorter) < Width(forms.back())) forms.push_back(std::move(shorter));
  }
  for (const int r : {row, row - 1, row + 1, row - 2, row + 2}) {
    for (const std::string& form : forms) {
      const int width = Width(form);
      for (const bool apart : {true, false}) {
        for (const int column :
             {ToInt(axis_column - static_cast<float>(width)), last_column - width + 1}) {
          if (!HasRoom(text, r, column, width, last_column, apart)) continue;
          text.PrintAt(r, column, form);
          return;
        }
      }
    }
  }
}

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
  int tick_number = 0;
  CountFromTo(static_cast<float>(axis.First), static_cast<float>(axis.Last),
              static_cast<float>(ticks.Step), [&](float position) {
                tick(position, axis.TickLength);
                if (labels == TickLabels::kShown) {
                  const double value =
                      TickValue(ticks.Range.Start, ticks.Range.Interval, tick_number);
                  const std::string label = NumberText(value);
                  if (axis.Horizontal) {
                    canvas.Text.PrintAt(ToInt(static_cast<float>(axis.Line) / geometry.Y.Cell + 1),
                                        text_position - Width(label) + 2, label);
                  } else {
                    PlaceLeftLabel(canvas.Text, text_position + 1,
                                   static_cast<float>(axis.Line) / geometry.X.Cell, value);
                  }
                }
                text_position += ticks.Blocks * kCellsPerBlock;
                ++tick_number;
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

std::optional<AxisRange> SelfAdjustedRange(float lowest, float highest, float intervals,
                                           std::optional<int> widest_label) {
  if (!std::isfinite(lowest) || !std::isfinite(highest) || !(intervals > 0)) return std::nullopt;
  double low = std::min(lowest, highest);
  double high = std::max(lowest, highest);
  if (low == high) {  // A flat curve stands between 0 and its value.
    low = std::min(low, 0.0);
    high = std::max(high, low == 0 && high == 0 ? 1.0 : 0.0);
  }
  const auto all_labels = [&](const AxisRange& range, const auto& holds) {
    for (int tick = 0; tick <= FloorToInt(intervals); ++tick) {
      if (!holds(TickValue(range.Start, range.Interval, tick))) return false;
    }
    return true;
  };
  const double round_start = RoundStart(low, high);
  NiceSteps steps((high - round_start) / intervals);
  std::optional<AxisRange> first_round;
  int steps_since_first = 0;
  for (int i = 0; i < kMostStepTries; ++i, steps.Next()) {
    const auto step = static_cast<float>(steps.Step());
    if (!std::isfinite(step) || step <= 0) break;
    // Where the round start gives labels of too many digits, a whole number of steps does not.
    for (const double start_wanted : {round_start, std::floor(low / step) * step}) {
      const AxisRange range{.Start = static_cast<float>(start_wanted), .Interval = step};
      const double end = static_cast<double>(range.Start) + static_cast<double>(intervals) * step;
      if (range.Start > low || end < high) continue;
      if (!all_labels(range, [](double v) { return SignificantDigits(v) <= kMostLabelDigits; })) {
        continue;
      }
      if (!widest_label ||
          all_labels(range, [&](double v) { return Width(NumberText(v)) <= *widest_label; })) {
        return range;
      }
      if (!first_round) first_round = range;
    }
    if (first_round && ++steps_since_first > kStepsForNarrowerLabels) break;
  }
  return first_round;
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
    const float intervals = static_cast<float>(span) / static_cast<float>(step);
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
  // The vertical title first, so that the value labels beside it leave it whole.
  PlaceLabel(canvas, geometry, LabelMode::kVerticalTitle, 0, kVerticalTitleColumn,
             frame.VerticalTitle, options);
  ScaleAxis(geometry, AxisSide::kBottom, TickLabels::kShown, options, &canvas);
  ScaleAxis(geometry, AxisSide::kTop, TickLabels::kNone, options, &canvas);
  ScaleAxis(geometry, AxisSide::kLeft, TickLabels::kShown, options, &canvas);
  ScaleAxis(geometry, AxisSide::kRight, TickLabels::kNone, options, &canvas);
  PlaceLabel(canvas, geometry, LabelMode::kCentredLine, 23, 1, frame.HorizontalTitle, options);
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
