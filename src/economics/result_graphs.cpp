#include "economics/result_graphs.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "common/chart.h"
#include "platform/font.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace greenhouse::economics {
namespace {

constexpr int kValueTicks = 15;
constexpr int kValueLabelWidth = 5;
constexpr float kGlyph = 8;  // The lettering's cells, in world units.

/// The value axis in thousands of dollars: 15 steps from a whole step at or below the smallest
/// value to the largest or above, with labels of at most five characters.
AxisRange ValueAxis(ValueRange range) {
  const float lowest = range.Smallest / 1000;
  const float highest = range.Largest / 1000;
  const auto fits = [](const AxisRange& axis) {
    for (int tick = 1; tick <= kValueTicks; ++tick) {
      const std::optional<std::string> label = TickLabel(axis, tick);
      if (!label || Width(*label) > kValueLabelWidth) return false;
    }
    return true;
  };
  return SelfAdjustedRange(lowest, highest, kValueTicks, fits)
      .value_or(AxisRange{.Start = lowest, .Interval = 1});
}

/// The plot area and its two scales, in world units: pixels of the graphics extent.
class GraphScale {
 public:
  GraphScale(Point extent, int horizon, ValueRange range)
      : height_(extent.Y),
        left_(extent.X / 10),
        right_(0.85F * extent.X),
        bottom_(0.9F * extent.Y),
        year_width_(std::abs(right_ - left_) / static_cast<float>(horizon)),
        axis_(ValueAxis(range)),
        tick_height_(bottom_ / kValueTicks) {}

  float Height() const { return height_; }
  float Left() const { return left_; }
  float Right() const { return right_; }
  float Bottom() const { return bottom_; }
  float TickHeight() const { return tick_height_; }
  const AxisRange& Axis() const { return axis_; }

  /// The height of a row of text of the graphics mode, in world units.
  float TextRowHeight(const Graphics& graphics) const {
    return static_cast<float>(graphics.CellHeight()) * height_ /
           static_cast<float>(graphics.Height());
  }

  float YearToX(float year) const { return left_ + year * year_width_; }

  /// Of a value in thousands of dollars.
  float ValueToY(float thousands) const {
    return bottom_ - (thousands - axis_.Start) / axis_.Interval * tick_height_;
  }

  /// Whether a value in thousands lies on the axis.
  bool Shows(float thousands) const {
    return thousands >= axis_.Start && thousands <= axis_.Start + kValueTicks * axis_.Interval;
  }

 private:
  float height_;
  float left_;
  float right_;
  float bottom_;
  float year_width_;
  AxisRange axis_;
  float tick_height_;
};

/// The lettering of a graph, each piece where no other stands: the pieces and the boxes that they
/// take, in world units.
class GraphLettering {
 public:
  GraphLettering(Graphics& graphics, Point extent) : graphics_(graphics), extent_(extent) {}

  /// Across from a point, as `DrawFontText` writes it.
  void Across(Point at, std::string_view text, int colour) {
    DrawFontText(graphics_, at, text, colour, TextDirection::kAcross);
    taken_.push_back(BoxAcross(at, text));
  }

  /// Down from a point, a character to each step.
  void Down(Point at, std::string_view text, int colour, float step) {
    DrawFontText(graphics_, at, text, colour, TextDirection::kDown, step);
    const float height = step * static_cast<float>(text.size() - 1) + kGlyph;
    taken_.push_back({.Left = at.X, .Top = at.Y, .Right = at.X + kGlyph, .Bottom = at.Y + height});
  }

  /// Lines across, one under another `spacing` apart, at the free place on the screen nearest to
  /// `wanted` in the same column: up or down a unit at a time. With `clear_of_drawing`, a place is
  /// free only where nothing is drawn either, so that no line runs through the lettering.
  void AcrossNear(Point wanted, std::span<const std::string_view> lines, float spacing,
                  std::span<const int> colours, bool clear_of_drawing = false) {
    const auto block_at = [&](float y) {
      std::vector<Box> boxes;
      for (std::size_t i = 0; i < lines.size(); ++i) {
        boxes.push_back(BoxAcross({wanted.X, y + spacing * static_cast<float>(i)}, lines[i]));
      }
      return boxes;
    };
    const auto free = [&](float y) {
      return std::ranges::all_of(block_at(y), [&](const Box& box) {
        return box.Top >= 0 && box.Bottom <= extent_.Y && box.Right <= extent_.X + 1 &&
               std::ranges::none_of(taken_, [&](const Box& other) { return box.Meets(other); }) &&
               (!clear_of_drawing || NothingDrawnIn(box));
      });
    };
    float y = wanted.Y;
    for (int shift = 0; shift <= ToInt(extent_.Y); ++shift) {
      if (free(wanted.Y - static_cast<float>(shift))) {
        y = wanted.Y - static_cast<float>(shift);
        break;
      }
      if (free(wanted.Y + static_cast<float>(shift))) {
        y = wanted.Y + static_cast<float>(shift);
        break;
      }
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
      Across({wanted.X, y + spacing * static_cast<float>(i)}, lines[i], colours[i]);
    }
  }

 private:
  struct Box {
    float Left = 0;
    float Top = 0;
    float Right = 0;
    float Bottom = 0;

    /// With a unit between them, so that two pieces never touch.
    bool Meets(const Box& other) const {
      return Left < other.Right + 1 && other.Left < Right + 1 && Top < other.Bottom + 1 &&
             other.Top < Bottom + 1;
    }
  };

  /// Whether no pixel is drawn in a box or a pixel around it.
  bool NothingDrawnIn(const Box& box) const {
    const Pixel first = graphics_.ToPixel({box.Left, box.Top});
    const Pixel last = graphics_.ToPixel({box.Right, box.Bottom});
    for (int y = std::min(first.Y, last.Y) - 1; y <= std::max(first.Y, last.Y) + 1; ++y) {
      for (int x = std::min(first.X, last.X) - 1; x <= std::max(first.X, last.X) + 1; ++x) {
        if (graphics_.Dots().Contains(x, y) && graphics_.Dots().At(x, y).Colour != 0) return false;
      }
    }
    return true;
  }

  static Box BoxAcross(Point at, std::string_view text) {
    const std::string_view shown = TrimRight(text);
    const auto blanks = static_cast<float>(shown.size() - Trim(shown).size());
    return {.Left = at.X + kGlyph * (1 + blanks),
            .Top = at.Y,
            .Right = at.X + kGlyph * (1 + static_cast<float>(shown.size())),
            .Bottom = at.Y + kGlyph};
  }

  Graphics& graphics_;
  Point extent_;
  std::vector<Box> taken_;
};

/// Beside "ROI =": the trial rate, or, as the tables say, that the basis has none.
std::string RateText(const BasisOutcome& outcome, float rate) {
  switch (outcome.Verdict) {
    case SearchVerdict::kTrialLimit:
    case SearchVerdict::kBelowLowest:
      return "none found";
    case SearchVerdict::kNotSearched:
    case SearchVerdict::kNotSearchedBelowLowest:
    case SearchVerdict::kStartsBelowLowest:
      return "not sought";
    default:
      return NumberText(rate) + " %";
  }
}

/// From the top down, right of the plot area: the basis, its rate and the legend.
void DrawMargin(GraphLettering& lettering, const ColourSet& colours, float right, Basis basis,
                const std::string& rate) {
  struct MarginLine {
    std::string Text;
    int Colour;
  };
  const MarginLine margin[] = {
      {basis == Basis::kCapital ? "CAPITAL " : "EQUITY", colours.Foreground(4)},
      {"  BASIS   ", colours.Foreground(7)},
      {"ROI =", colours.Foreground(7)},
      {AlignRight(rate, 10), colours.Foreground(4)},
      {"", 0},
      {"1: REVENUE", colours.Foreground(2)},
      {"2: EXPENSE", colours.Foreground(6)},
      {"3: RETURN", colours.Foreground(5)},
      {"4: Cum.P.W.", colours.Foreground(4)},
      {"   of RETURN", colours.Foreground(4)},
  };
  float y = 8;
  for (const MarginLine& line : margin) {
    if (!line.Text.empty()) lettering.Across({right - 7, y}, line.Text, line.Colour);
    y += 14;
  }
}

void DrawFrame(Graphics& graphics, GraphLettering& lettering, const ColourSet& colours,
               const GraphScale& scale, int horizon, Basis basis, const std::string& rate) {
  const int frame = colours.Foreground(3);
  const float left = scale.Left();
  const float right = scale.Right();
  const float bottom = scale.Bottom();
  graphics.DrawBox({left, 0}, {right, bottom}, frame);

  for (int year = 0; year < horizon; ++year) {
    const float x = scale.YearToX(static_cast<float>(year));
    graphics.DrawLine({x, bottom}, {x, bottom - 5}, frame);
    graphics.DrawLine({x, 0}, {x, 5}, frame);
  }
  for (int year = 1; year <= horizon; ++year) {
    lettering.Across({scale.YearToX(static_cast<float>(year)) - 10, bottom + 5}, NumberText(year),
                     frame);
  }

  // Each label is the value at its tick, in thousands: the top tick has the fifteenth step. The
  // middle of its letters lies on the tick's pixel row, so that the tick's row of text holds it
  // where the lettering is shown as characters; the top one stands just under the screen's edge.
  const float world_per_pixel = scale.Height() / static_cast<float>(graphics.Height() - 1);
  for (int tick = 1; tick <= kValueTicks; ++tick) {
    const float y = static_cast<float>(tick - 1) * scale.TickHeight();
    graphics.DrawLine({left, y}, {left + 5, y}, frame);
    graphics.DrawLine({right, y}, {right - 5, y}, frame);
    const std::string label = TickLabel(scale.Axis(), kValueTicks + 1 - tick).value_or("");
    const int top_pixel = std::max(graphics.ToPixel({left, y}).Y - SmallFont().Height() / 2, 0);
    lettering.Across({left - 60, static_cast<float>(top_pixel) * world_per_pixel},
                     AlignRight(label, kValueLabelWidth), frame);
  }

  if (scale.Shows(0)) {
    const float zero = scale.ValueToY(0);
    graphics.DrawLine({left, zero}, {right, zero}, colours.Foreground(1));
    // Where a tick stands at 0, its label names the line already; a second "0" beside it would
    // crowd it off its row where the lettering is shown as characters.
    bool zero_tick = false;
    for (int tick = 1; tick <= kValueTicks; ++tick) {
      zero_tick = zero_tick || TickLabel(scale.Axis(), tick) == "0";
    }
    if (!zero_tick) lettering.Across({left - 18, zero - 4}, "0", colours.Foreground(4));
  }

  // Shown as characters, a graph has one text row below its box, so the axis title stands on the
  // line of the year numbers, before the first, and the vertical title has a character to a row.
  lettering.Across({-6, bottom + 5}, "Y e a r", frame);
  const std::string value_title = "Thousand  Dollars" + LabelScaleText(scale.Axis().LabelExponent);
  const auto letters = static_cast<float>(value_title.size());
  const float text_row = std::min(scale.TextRowHeight(graphics), (bottom - kGlyph) / letters);
  lettering.Down({2, std::max((bottom - text_row * letters) / 2, 0.0F)}, value_title, frame,
                 text_row);

  DrawMargin(lettering, colours, right, basis, rate);
}

}  // namespace

void DrawFontText(Graphics& graphics, Point at, std::string_view text, int colour,
                  TextDirection direction, float line_step) {
  constexpr float kGlyphWidth = 8;
  Point next = at;
  float shift_x = 0;
  float shift_y = 0;
  for (std::size_t i = 0; i < text.size();) {
    const char character = text[i];
    if (direction == TextDirection::kAcross) {
      if (character == '|' || character == '~') {
        shift_y = character == '|' ? 3 : -5;
        ++i;
        continue;
      }
      // A run of characters is one piece of lettering, which a display of characters keeps
      // together. A shifted character stands alone.
      const std::size_t end =
          shift_y != 0 ? i + 1 : std::min(text.find_first_of("|~", i), text.size());
      graphics.DrawText({next.X + kGlyphWidth, next.Y + shift_y}, text.substr(i, end - i), colour);
      next.X += kGlyphWidth * static_cast<float>(end - i);
      shift_y = 0;
      i = end;
      continue;
    }
    if (character == '|' || character == '~' || character == '_') {
      shift_x = 8;
      shift_y = character == '|' ? -5 : character == '~' ? -13 : -8;
    } else {
      graphics.DrawText({next.X + shift_x, next.Y + shift_y}, text.substr(i, 1), colour);
      shift_x = shift_y = 0;
      next.Y += line_step;
    }
    ++i;
  }
}

void DrawResultGraph(Console& console, const ColourSet& colours, Basis basis,
                     const RateOfReturnSearch& search, int horizon) {
  const TrialResults& trial = search.Results();
  console.Clear();
  Graphics& graphics = console.SetGraphicsMode(colours.GraphMode());
  const Point extent = colours.GraphExtent();
  graphics.SetWindow({0, extent.Y}, {extent.X, 0});
  const CashFlows& flows = trial.Of(basis);
  const GraphScale scale(extent, horizon, RangeOfTable(flows, horizon));
  GraphLettering lettering(graphics, extent);
  DrawFrame(graphics, lettering, colours, scale, horizon, basis,
            RateText(search.Outcome(basis), trial.Rate));

  struct Curve {
    const YearlyValues& Values;
    int Colour;
    std::string_view Number;
  };
  const Curve curves[] = {{flows.Revenue, colours.Foreground(2), "1"},
                          {flows.Expense, colours.Foreground(6), "2"},
                          {flows.Return, colours.Foreground(5), "3"},
                          {flows.PresentWorth, colours.Foreground(4), "4"}};
  const auto point_of = [&](const YearlyValues& values, int year) {
    return Point{scale.YearToX(static_cast<float>(year)), scale.ValueToY(values[year] / 1000)};
  };
  for (int year = 0; year < horizon; ++year) {
    for (const Curve& curve : curves) {
      graphics.DrawLine(point_of(curve.Values, year), point_of(curve.Values, year + 1),
                        curve.Colour);
    }
  }
  // The curve numbers beside the middle year of their curves, each clear of the others and of
  // every line, so that none is struck through where curves meet.
  for (const Curve& curve : curves) {
    const Point middle = point_of(curve.Values, horizon / 2);
    lettering.AcrossNear({middle.X, middle.Y - kGlyph / 2}, std::array{curve.Number}, 0,
                         std::array{curve.Colour}, true);
  }
  const Point end = point_of(flows.PresentWorth, horizon);
  graphics.DrawLine(end, {end.X + 0.5F, end.Y}, colours.Foreground(4));
  // Beside the end of the curve, or as near to it as the margin's lettering leaves room.
  const std::string final_worth =
      NumberText(RoundToDecimals(flows.PresentWorth[horizon] / 1000, 2));
  const std::array<std::string_view, 2> worth = {final_worth, "x 1000 $"};
  const int worth_colour = colours.Foreground(2);
  lettering.AcrossNear({end.X, end.Y - 4}, worth, kGlyph + 1,
                       std::array{worth_colour, worth_colour});

  console.ReadKey();
  console.SetTextMode();
}

}  // namespace greenhouse::economics
