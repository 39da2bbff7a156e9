#include "common/chart.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <utility>

#include "text/decimal.h"
#include "text/errors.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace greenhouse {
namespace {

constexpr int kTickColour = 1;
constexpr int kBoxColour = 3;
constexpr int kCellsPerBlock = 5;  // Tick labels fall on every fifth text column or row.
constexpr std::string_view kStar = "N E3 N R5 N F3 N D5 N G3 N L5 N H3 N U5";

/// A counted loop over reals: includes `to` when it is reached exactly, and runs downward for a
/// negative step.
template <typename Body>
void CountFromTo(float from, float to, float step, const Body& body) {
  if (step == 0) return;
  for (float value = from; step > 0 ? value <= to : value >= to; value += step) body(value);
}

int Sign(float value) { return (value > 0) - (value < 0); }

constexpr int kMostLabelDigits = 7;  // Of a number's text; more would be rounded.

/// A power of ten as a real.
double TenToThe(int exponent) { return std::pow(10.0, exponent); }

/// The exponent of the leading digit of a value that is not 0.
int LeadingExponent(double value) { return FloorToInt(std::log10(std::fabs(value))); }

/// The exact value at a tick, and its significant digits; nothing where it takes more digits than
/// exact arithmetic holds.
std::optional<std::pair<Decimal, int>> ExactTickValue(const AxisRange& range, int tick) {
  try {
    const Decimal value =
        Decimal::OfFigure(range.Start) + Decimal::Of(tick) * Decimal::OfFigure(range.Interval);
    const int digits = value.IsZero() ? 0 : value.LeadingPlace() - value.Exponent() + 1;
    return std::pair{value, digits};
  } catch (const ValueError&) {
    return std::nullopt;
  }
}

/// The steps 1, 1.2, 1.4 and so on to 9.8 by 0.2 in every decade, from the smallest.
class StepGrid {
 public:
  explicit StepGrid(double least) : exponent_(LeadingExponent(least) - 1) {
    constexpr double kNoise = 1e-9;
    units_ = static_cast<int>(std::ceil(least / TenToThe(exponent_) - kNoise));
    units_ += units_ % 2;
    Settle();
  }

  double Step() const { return units_ * TenToThe(exponent_); }

  void Next() {
    units_ += 2;
    Settle();
  }

 private:
  void Settle() {
    while (units_ >= 100) {
      units_ = (units_ + 9) / 10;
      units_ += units_ % 2;
      ++exponent_;
    }
    units_ = std::max(units_, 10);
  }

  int units_ = 10;  // Tenths of the leading digit: 10 to 98, even.
  int exponent_;
};

constexpr int kMostStepTries = 500;  // Some eleven decades.
// Label scales, the plain labels first: 1000 and up for large values, .001 and down for small ones.
constexpr std::array kLabelExponents = {0,  3,  6,  9,   12,  15,  18,  21,  24,  27,  30,  33, 36,
                                        -3, -6, -9, -12, -15, -18, -21, -24, -27, -30, -33, -36};

/// Where no room is known: labels of at most four significant digits.
bool HasShortLabels(const AxisRange& range, float intervals) {
  constexpr int kMostDigits = 4;
  for (int tick = 0; tick <= FloorToInt(intervals); ++tick) {
    const auto value = ExactTickValue(range, tick);
    if (!value || value->second > kMostDigits) return false;
  }
  return true;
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
    // A segment that comes in through a corner enters at the corner, and never beside the box.
    Canvas.Pixels.DrawPoint({Whole(std::clamp(entry, H().MinEdge, H().MaxEdge)), V().MinEdge});
    if (Rules.TopEntryContinuesCurve) Pen = 1;
  }

  /// A dot where a curve from the left of the box comes in through its left edge.
  void EnterLeft() {
    if (H().LastPixel >= H().MinEdge || Pen != 0) return;
    const float entry =
        (Y - V().LastPixel) * (H().MinEdge - H().LastPixel) / (X - H().LastPixel) + V().LastPixel;
    // A segment that comes in from below or above the box as well enters at its corner.
    Canvas.Pixels.DrawPoint({H().MinEdge, Whole(std::clamp(entry, V().MinEdge, V().MaxEdge))});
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
  int Step = 0;         // Pixels between major ticks.
  int Blocks = 0;       // Groups of five cells between them.
  float Intervals = 0;  // Major intervals along the whole axis.
};

/// Whole groups of five cells between major ticks, about as many as the axis wants; nothing where
/// the axis has no cells, no wish or no length.
std::optional<TickSpacing> SpacingOf(const AxisLayout& axis) {
  const int span = axis.Last - axis.First;
  if (axis.Cell == 0 || axis.Wanted == 0) return std::nullopt;
  int blocks = ToInt(static_cast<float>(span) / static_cast<float>(axis.Cell * axis.Wanted * 5));
  if (blocks == 0) blocks = Sign(static_cast<float>(span));
  const int step = axis.Cell * blocks * kCellsPerBlock;
  if (step == 0) return std::nullopt;
  return TickSpacing{.Step = step,
                     .Blocks = blocks,
                     .Intervals = static_cast<float>(span) / static_cast<float>(step)};
}

/// The pixels of the major ticks along an axis.
std::vector<float> MajorTicks(const AxisLayout& axis, const TickSpacing& ticks) {
  std::vector<float> positions;
  CountFromTo(static_cast<float>(axis.First), static_cast<float>(axis.Last),
              static_cast<float>(ticks.Step),
              [&](float position) { positions.push_back(position); });
  return positions;
}

/// The cells of the screen that texts take, rows and columns from 1.
class TakenCells {
 public:
  explicit TakenCells(const Screen& text) : taken_(text.Columns(), Screen::kRows) {
    for (int row = 1; row <= Screen::kRows; ++row) {
      for (int column = 1; column <= text.Columns(); ++column) {
        if (!text.CellAt(row, column).IsBlank()) Take(row, column, 1);
      }
    }
  }

  /// On the screen and free, with no text in the cell before it where there is one.
  bool HasRoom(int row, int column, int width) const {
    if (!taken_.Contains(column - 1, row - 1) || !taken_.Contains(column + width - 2, row - 1)) {
      return false;
    }
    if (column > 1 && taken_.At(column - 2, row - 1) == kText) return false;
    for (int c = column; c < column + width; ++c) {
      if (taken_.At(c - 1, row - 1) != kFree) return false;
    }
    return true;
  }

  bool IsFree(int row, int column) const {
    return !taken_.Contains(column - 1, row - 1) || taken_.At(column - 1, row - 1) == kFree;
  }

  void Take(int row, int column, int width) {
    for (int c = column; c < column + width; ++c) taken_.Set(c - 1, row - 1, kText);
  }

  /// A cell that no text may cover, though one may end beside it.
  void KeepBlank(int row, int column) { taken_.Set(column - 1, row - 1, kKeptBlank); }

 private:
  static constexpr std::uint8_t kFree = 0;
  static constexpr std::uint8_t kText = 1;
  static constexpr std::uint8_t kKeptBlank = 2;

  Grid<std::uint8_t> taken_;
};

/// The row of the labels below a horizontal axis: the one after the row that its line lies in.
int LabelRowBelow(const ChartGeometry& geometry, const AxisLayout& axis) {
  return FloorToInt(static_cast<float>(axis.Line) / geometry.Y.Cell) + 2;
}

/// The labels of an axis at their ticks: below a horizontal axis, ending in the tick's column;
/// left of a vertical one, on the tick's row and before the axis's column. Nothing where a label
/// cannot be shown exactly, or only with an exponent, or would run into a text that `taken`
/// holds, or into another label.
std::optional<std::vector<ChartText>> LabelsAtTicks(const ChartGeometry& geometry,
                                                    const AxisLayout& axis,
                                                    const TickSpacing& ticks,
                                                    const AxisRange& range, TakenCells taken) {
  std::vector<ChartText> labels;
  const std::vector<float> positions = MajorTicks(axis, ticks);
  for (int tick = 0; tick < std::ssize(positions); ++tick) {
    std::optional<std::string> label = TickLabel(range, tick);
    // A label with an exponent is left to a label scale in the title, which reads more easily.
    if (!label || label->find('E') != std::string::npos) return std::nullopt;
    const int width = Width(*label);
    const float position = positions[tick];
    std::optional<ChartText> placed;
    if (axis.Horizontal) {
      const int row = LabelRowBelow(geometry, axis);
      const int last = FloorToInt(position / geometry.X.Cell) + 1;
      if (taken.HasRoom(row, last - width + 1, width)) {
        placed = ChartText{.Row = row, .Column = last - width + 1, .Text = *label};
      }
    } else {
      const int row = FloorToInt(position / geometry.Y.Cell) + 1;
      const float axis_column = static_cast<float>(axis.Line) / geometry.X.Cell;
      // At least half a major tick clear of the box: the label never meets its edge.
      const float clear = static_cast<float>(axis.Line) - static_cast<float>(axis.TickLength) / 2;
      const int last = FloorToInt(clear / geometry.X.Cell);
      for (const int column : {ToInt(axis_column - static_cast<float>(width)), last - width + 1}) {
        if (column + width - 1 <= last && taken.HasRoom(row, column, width)) {
          placed = ChartText{.Row = row, .Column = column, .Text = *label};
          break;
        }
      }
    }
    if (!placed) return std::nullopt;
    taken.Take(placed->Row, placed->Column, width);
    labels.push_back(std::move(*placed));
  }
  return labels;
}

void DrawTicks(ChartCanvas canvas, const ChartGeometry& geometry, const AxisLayout& axis,
               const TickSpacing& ticks, const AxisRange& range, TickLabels labels) {
  Graphics& pixels = canvas.Pixels;
  const auto tick = [&](float position, int length) {
    const auto line = static_cast<float>(axis.Line);
    if (axis.Horizontal) {
      pixels.DrawLine({position, line}, {position, line + static_cast<float>(length)}, kTickColour);
    } else {
      pixels.DrawLine({line - static_cast<float>(length), position}, {line, position}, kTickColour);
    }
  };

  const std::vector<float> positions = MajorTicks(axis, ticks);
  for (int number = 0; number < std::ssize(positions); ++number) {
    const float position = positions[number];
    tick(position, axis.TickLength);
    if (labels == TickLabels::kNone) continue;
    // A tick whose value has no exact label keeps none: a rounded one would name another value.
    const std::optional<std::string> exact = TickLabel(range, number);
    if (!exact) continue;
    const std::string& label = *exact;
    const int width = Width(label);
    if (axis.Horizontal) {
      canvas.Text.PrintAt(ToInt(static_cast<float>(axis.Line) / geometry.Y.Cell + 1),
                          FloorToInt(position / geometry.X.Cell) + 2 - width, label);
    } else {
      canvas.Text.PrintAt(
          FloorToInt(position / geometry.Y.Cell) + 1,
          ToInt(static_cast<float>(axis.Line) / geometry.X.Cell - static_cast<float>(width)),
          label);
    }
  }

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

/// Where the vertical title stands: down a column from a row, or across a row above the box.
struct TitlePlace {
  int Column = kVerticalTitleColumn;
  int FirstRow = 1;
  bool Across = false;
};

/// Where a vertical title may go, in the order tried.
enum class TitleWhere {
  kBesideBox,     ///< Down column 2 or 1, within the rows of the box.
  kAnywhereDown,  ///< Down column 2 or 1, reaching beyond the box's rows.
  kAboveBox,      ///< Across a row above the box, for labels that need the columns beside it.
};

/// The places that a vertical title may take, the first where the chart kit's callers expect it:
/// centred on row 12 in its column, then ever further up or down beside the box, then the same in
/// column 1: beside the box, or else only places that reach beyond its rows. Above the box: from
/// the row just above it upward, each from the left.
std::vector<TitlePlace> TitlePlaces(const ChartGeometry& geometry, int length, TitleWhere where,
                                    int columns) {
  const int box_top = FloorToInt(geometry.Y.MinEdge / geometry.Y.Cell) + 1;
  const int box_bottom = FloorToInt(geometry.Y.MaxEdge / geometry.Y.Cell) + 1;
  std::vector<TitlePlace> places;
  if (where == TitleWhere::kAboveBox) {
    for (int row = box_top - 1; row >= 1; --row) {
      for (int column = 1; column + length - 1 <= columns; ++column) {
        places.push_back({.Column = column, .FirstRow = row, .Across = true});
      }
    }
    return places;
  }
  const bool beside_box = where == TitleWhere::kBesideBox;
  const int centred = ToInt(12 - static_cast<float>(length) / 2) + 1;
  for (const auto& [top, bottom] : {std::pair{box_top, box_bottom}, std::pair{1, Screen::kRows}}) {
    if (beside_box != (top == box_top)) continue;
    for (const int column : {kVerticalTitleColumn, 1}) {
      for (int shift = 0; shift < Screen::kRows; ++shift) {
        for (const int first : {centred - shift, centred + shift}) {
          const bool inside = first >= top && first + length - 1 <= bottom;
          const bool tried = first >= box_top && first + length - 1 <= box_bottom;
          if (inside && (top == box_top || !tried)) {
            places.push_back({.Column = column, .FirstRow = first});
          }
          if (shift == 0) break;
        }
      }
    }
  }
  return places;
}

/// The vertical axis's labels and where its title stands.
struct VerticalPlan {
  TitlePlace Title;
  std::vector<ChartText> Labels;
};

/// A title a blank apart from every text, and labels that fit beside it. As a title reads down its
/// column, the cells just above and below it in that column stay blank too.
std::optional<VerticalPlan> PlanVertical(const ChartGeometry& geometry, const AxisLayout& axis,
                                         const TickSpacing& ticks, const AxisRange& range,
                                         std::string_view title, const TakenCells& taken,
                                         TitleWhere where, int columns) {
  const int length = Width(title) + Width(LabelScaleText(range.LabelExponent));
  for (const TitlePlace& place : TitlePlaces(geometry, length, where, columns)) {
    TakenCells with_title = taken;
    if (place.Across) {
      // Three blanks from another text on its row, so that the two do not read as one.
      constexpr int kApart = 3;
      const int row = place.FirstRow;
      bool free = true;
      for (int column = place.Column - kApart; column < place.Column + length + kApart && free;
           ++column) {
        free = taken.IsFree(row, column);
      }
      if (!free) continue;
      with_title.Take(row, place.Column, length);
    } else {
      const int above = place.FirstRow - 1;
      const int below = place.FirstRow + length;
      bool free = taken.IsFree(above, place.Column) && taken.IsFree(below, place.Column);
      for (int row = place.FirstRow; row < below && free; ++row) {
        free = taken.IsFree(row, place.Column - 1) && taken.IsFree(row, place.Column) &&
               taken.IsFree(row, place.Column + 1);
      }
      if (!free) continue;
      for (int row = place.FirstRow; row < below; ++row) with_title.Take(row, place.Column, 1);
      with_title.KeepBlank(above, place.Column);
      with_title.KeepBlank(below, place.Column);
    }
    if (auto labels = LabelsAtTicks(geometry, axis, ticks, range, with_title)) {
      return VerticalPlan{.Title = place, .Labels = std::move(*labels)};
    }
  }
  return std::nullopt;
}

// Values that differ only in the last digits of a real are one flat value.
constexpr double kRealNoise = 1e-6;

// Of the axis's length, the least that values which are not flat fill where their labels let them.
constexpr double kLeastFill = 0.4;

/// `SelfAdjustedRange`, where values that differ by at most `flat_noise` of the larger are one flat
/// value, and values that are not flat fill at least `least_fill` of the axis.
std::optional<AxisRange> AdjustedRange(float lowest, float highest, float intervals,
                                       const LabelsFit& fits, double flat_noise,
                                       double least_fill = 0) {
  if (!std::isfinite(lowest) || !std::isfinite(highest) || !(intervals > 0) ||
      !std::isfinite(intervals)) {
    return std::nullopt;
  }
  const double low = std::min(lowest, highest);
  const double high = std::max(lowest, highest);
  const bool flat = high - low <= flat_noise * std::max(std::fabs(low), std::fabs(high));
  // A flat value takes steps of a tenth of its leading digit's unit at the least.
  const double least = !flat      ? (high - low) / intervals
                       : low != 0 ? TenToThe(LeadingExponent(low) - 1)
                                  : 0.1;
  StepGrid steps(least);
  for (int i = 0; i < kMostStepTries; ++i, steps.Next()) {
    const double step = steps.Step();
    const auto interval = static_cast<float>(step);
    if (!std::isfinite(interval) || interval <= 0) break;
    // Larger steps fill less and less of the axis.
    if (!flat && high - low < least_fill * static_cast<double>(intervals) * interval) break;
    // The start on a whole step at or below the lowest value; below a flat one.
    const double whole_steps = std::floor(low / step);
    if (std::fabs(whole_steps) > 1e15) continue;
    auto start = static_cast<float>(whole_steps * step);
    if (start > low || (flat && start >= low - kRealNoise * step)) {
      start = static_cast<float>((whole_steps - 1) * step);
    }
    const double end = static_cast<double>(start) + static_cast<double>(intervals) * interval;
    if (start > low || end < high) continue;
    // A flat line stands a quarter of a step or more from either end of the axis.
    if (flat && (low - start < step / 4 || end - high < step / 4)) continue;
    for (const int exponent : kLabelExponents) {
      const AxisRange range{.Start = start, .Interval = interval, .LabelExponent = exponent};
      if (fits ? fits(range) : exponent == 0 && HasShortLabels(range, intervals)) return range;
    }
  }
  return std::nullopt;
}

/// The range of an axis of a frame: self-adjusted to the data where the frame has them, else the
/// given one where its labels fit, else self-adjusted to the given span; the data or the span fill
/// at least `least_fill` of the axis. `fits` tells whether a range's labels fit. Nothing where no
/// range fits.
std::optional<AxisRange> RangeForFrame(const ChartAxis& along, const TickSpacing& ticks,
                                       const std::optional<DataRange>& data, const LabelsFit& fits,
                                       double least_fill = 0) {
  if (!data) {
    for (const int exponent : kLabelExponents) {
      const AxisRange given{
          .Start = along.Start, .Interval = along.Interval, .LabelExponent = exponent};
      if (fits(given)) return given;
    }
  }
  const float intervals = std::abs(ticks.Intervals);
  if (data) {
    return AdjustedRange(data->Lowest, data->Highest, intervals, fits, kRealNoise, least_fill);
  }
  // The span that the user chose is kept whole, however narrow beside its values: only a span of
  // nothing at all is a flat value.
  return AdjustedRange(along.Start, along.Start + intervals * along.Interval, intervals, fits, 0,
                       least_fill);
}

/// The horizontal axis of a frame and its labels, none where they fit nowhere.
struct AcrossPlan {
  AxisRange Range;
  std::vector<ChartText> Labels;
};

AcrossPlan PlanAcross(const ChartGeometry& geometry, const std::optional<DataRange>& data,
                      const TakenCells& taken) {
  AcrossPlan plan{.Range = {.Start = geometry.X.Start, .Interval = geometry.X.Interval}};
  const AxisLayout bottom = LayOut(geometry, AxisSide::kBottom);
  const std::optional<TickSpacing> ticks = SpacingOf(bottom);
  if (!ticks) return plan;
  const auto labels_of = [&](const AxisRange& range) {
    return LabelsAtTicks(geometry, bottom, *ticks, range, taken);
  };
  plan.Range = RangeForFrame(geometry.X, *ticks, data, [&](const AxisRange& range) {
                 return labels_of(range).has_value();
               }).value_or(plan.Range);
  plan.Labels = labels_of(plan.Range).value_or(std::vector<ChartText>{});
  return plan;
}

/// The vertical axis of a frame, and its labels and title where they fit.
struct UpPlan {
  AxisRange Range;
  std::optional<VerticalPlan> Vertical;
};

/// The title beside the box where a range that fills the axis well lets it stand there, else
/// wherever such a range lets it stand; and only then ranges that fill less, in the same order.
UpPlan PlanUp(const ChartGeometry& geometry, const std::optional<DataRange>& data,
              std::string_view title, const TakenCells& taken, int columns) {
  UpPlan plan{.Range = {.Start = geometry.Y.Start, .Interval = geometry.Y.Interval}};
  const AxisLayout left = LayOut(geometry, AxisSide::kLeft);
  const std::optional<TickSpacing> ticks = SpacingOf(left);
  if (!ticks) return plan;
  // Where the values fill the axis well, a title above the box comes before one that reaches
  // beyond the box's rows, beside the labels of the other axis.
  constexpr std::array kFilling = {TitleWhere::kBesideBox, TitleWhere::kAboveBox,
                                   TitleWhere::kAnywhereDown};
  constexpr std::array kAnyFill = {TitleWhere::kBesideBox, TitleWhere::kAnywhereDown,
                                   TitleWhere::kAboveBox};
  for (const double least_fill : {kLeastFill, 0.0}) {
    for (const TitleWhere where : least_fill > 0 ? kFilling : kAnyFill) {
      const auto plan_of = [&](const AxisRange& range) {
        return PlanVertical(geometry, left, *ticks, range, title, taken, where, columns);
      };
      const std::optional<AxisRange> range = RangeForFrame(
          geometry.Y, *ticks, data,
          [&](const AxisRange& candidate) { return plan_of(candidate).has_value(); }, least_fill);
      if (!range) continue;
      plan.Range = *range;
      plan.Vertical = plan_of(*range);
      return plan;
    }
  }
  return plan;
}

/// Writes the labels of the vertical axis, its title and the horizontal title, and gives every
/// text of the axes, the horizontal labels too, each a row and the columns that it spans, blanks
/// between words too.
std::vector<ChartText> WriteAxisTexts(ChartCanvas canvas, const ChartGeometry& geometry,
                                      const ChartFrame& frame, const AcrossPlan& across,
                                      const UpPlan& up, const ChartOptions& options) {
  std::vector<ChartText> written = across.Labels;
  const auto down = [&](int first_row, int column, std::string_view text) {
    for (int i = 0; i < Width(text); ++i) written.push_back({first_row + i, column, " "});
  };
  const std::string vertical_title = frame.VerticalTitle + LabelScaleText(up.Range.LabelExponent);
  if (up.Vertical) {
    for (const ChartText& label : up.Vertical->Labels) {
      canvas.Text.PrintAt(label.Row, label.Column, label.Text);
      written.push_back(label);
    }
    const TitlePlace& title = up.Vertical->Title;
    if (title.Across) {
      canvas.Text.PrintAt(title.FirstRow, title.Column, vertical_title);
      written.push_back({title.FirstRow, title.Column, vertical_title});
    } else {
      PlaceLabel(canvas, geometry, LabelMode::kVerticalText, static_cast<float>(title.FirstRow - 1),
                 static_cast<float>(title.Column), vertical_title, options);
      down(title.FirstRow, title.Column, vertical_title);
    }
  } else {
    PlaceLabel(canvas, geometry, LabelMode::kVerticalTitle, 0, kVerticalTitleColumn, vertical_title,
               options);
    down(ToInt(12 - static_cast<float>(Width(vertical_title)) / 2) + 1, kVerticalTitleColumn,
         vertical_title);
  }
  const std::string horizontal_title =
      frame.HorizontalTitle + LabelScaleText(across.Range.LabelExponent);
  PlaceLabel(canvas, geometry, LabelMode::kCentredLine, 23, 1, horizontal_title, options);
  written.push_back(
      {23, ToInt(40 - static_cast<float>(Width(horizontal_title)) / 2), horizontal_title});
  return written;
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

std::optional<std::string> TickLabel(const AxisRange& range, int tick) {
  const auto value = ExactTickValue(range, tick);
  if (!value || value->second > kMostLabelDigits) return std::nullopt;
  const Decimal& number = value->first;
  return NumberText(
      Decimal::Of(number.Units(), number.Exponent() - range.LabelExponent).ToDouble());
}

std::string LabelScaleText(int label_exponent) {
  if (label_exponent == 0) return "";
  // ".001", but "1E-06" in the place of ".000001", as for large scales "1E+09".
  constexpr int kPlainSmallest = -3;
  if (label_exponent < kPlainSmallest) {
    return " x 1E-" + std::string(label_exponent > -10 ? "0" : "") +
           std::to_string(-label_exponent);
  }
  return " x " + NumberText(TenToThe(label_exponent));
}

std::optional<AxisRange> SelfAdjustedRange(float lowest, float highest, float intervals,
                                           const LabelsFit& fits) {
  return AdjustedRange(lowest, highest, intervals, fits, kRealNoise);
}

bool ScaleAxis(ChartGeometry& geometry, AxisSide side, TickLabels labels,
               const ChartOptions& options, ChartCanvas* canvas) {
  const AxisLayout axis = LayOut(geometry, side);
  ChartAxis& along = axis.Horizontal ? geometry.X : geometry.Y;
  const std::optional<TickSpacing> ticks = SpacingOf(axis);
  if (!ticks) return false;

  AxisRange range{.Start = along.Start, .Interval = along.Interval};
  if (options.Scaling == AxisScaling::kSelfAdjusted) {
    range = SelfAdjustedRange(along.Start, along.Interval, ticks->Intervals).value_or(range);
  }
  const float scale = static_cast<float>(ticks->Step) / range.Interval;
  if (range.Interval == 0 || !std::isfinite(scale)) return false;
  along.Scale = scale;
  along.ScaledStart = range.Start;
  if (side == AxisSide::kHorizontalScale || side == AxisSide::kVerticalScale || !canvas) {
    return true;
  }

  DrawTicks(*canvas, geometry, axis, *ticks, range, labels);
  return true;
}

void DrawChartFrame(ChartCanvas canvas, ChartGeometry& geometry, const ChartFrame& frame,
                    const ChartOptions& options) {
  canvas.Text.Clear();
  for (const ChartText& text : frame.Texts) canvas.Text.PrintAt(text.Row, text.Column, text.Text);
  TakenCells taken(canvas.Text);
  // With the self-adjusting switch, an axis runs from its start to the value it holds.
  const bool self_adjusts = options.Scaling == AxisScaling::kSelfAdjusted;
  const auto data_of = [&](const std::optional<DataRange>& data, const ChartAxis& axis) {
    if (data || !self_adjusts) return data;
    return std::optional<DataRange>{{.Lowest = axis.Start, .Highest = axis.Interval}};
  };

  // The labels below the box first: the vertical title and its labels keep clear of them.
  const AcrossPlan across = PlanAcross(geometry, data_of(frame.HorizontalData, geometry.X), taken);
  for (const ChartText& label : across.Labels) {
    taken.Take(label.Row, label.Column, Width(label.Text));
  }
  const UpPlan up = PlanUp(geometry, data_of(frame.VerticalData, geometry.Y), frame.VerticalTitle,
                           taken, canvas.Text.Columns());

  geometry.X.Start = across.Range.Start;
  geometry.X.Interval = across.Range.Interval;
  geometry.Y.Start = up.Range.Start;
  geometry.Y.Interval = up.Range.Interval;
  const ChartOptions given = {.Plotting = options.Plotting,
                              .RoundsCurveNameCell = options.RoundsCurveNameCell};
  // The labels planned above are written below. An axis where no step, start or scale lets exact
  // labels stand apart from the other texts has ticks alone: a label written there all the same
  // would cover a text, or name a value that its tick does not have.
  ScaleAxis(geometry, AxisSide::kBottom, TickLabels::kNone, given, &canvas);
  ScaleAxis(geometry, AxisSide::kTop, TickLabels::kNone, given, &canvas);
  ScaleAxis(geometry, AxisSide::kLeft, TickLabels::kNone, given, &canvas);
  ScaleAxis(geometry, AxisSide::kRight, TickLabels::kNone, given, &canvas);
  for (const ChartText& label : across.Labels) {
    canvas.Text.PrintAt(label.Row, label.Column, label.Text);
  }

  std::vector<ChartText> written = WriteAxisTexts(canvas, geometry, frame, across, up, options);
  written.insert(written.end(), frame.Texts.begin(), frame.Texts.end());
  canvas.Pixels.DrawBox({geometry.X.MinEdge, geometry.Y.MinEdge},
                        {geometry.X.MaxEdge, geometry.Y.MaxEdge}, kBoxColour);
  // Ticks give way to the texts that they reach, and the row of the horizontal labels holds
  // nothing else.
  for (const ChartText& text : written) {
    for (int column = text.Column; column < text.Column + Width(text.Text); ++column) {
      canvas.Pixels.EraseCell(text.Row, column);
    }
  }
  const int label_row = LabelRowBelow(geometry, LayOut(geometry, AxisSide::kBottom));
  for (int column = 1; column <= canvas.Text.Columns(); ++column) {
    canvas.Pixels.EraseCell(label_row, column);
  }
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
