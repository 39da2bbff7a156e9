#include "economics/result_graphs.h"

#include <cmath>
#include <string>

#include "text/numbers.h"
#include "text/strings.h"

namespace greenhouse::economics {
namespace {

constexpr int kValueTicks = 15;

/// The plot area and its two scales, in world units: pixels of the graphics extent.
class GraphScale {
 public:
  GraphScale(Point extent, int horizon, ValueRange range)
      : height_(extent.Y),
        left_(extent.X / 10),
        right_(0.85F * extent.X),
        bottom_(0.9F * extent.Y),
        year_width_(std::abs(right_ - left_) / static_cast<float>(horizon)),
        largest_(range.Largest),
        smallest_(range.Smallest) {
    // All values alike leave no scale: give them a band of $1000.
    if (largest_ - smallest_ < 1) {
      largest_ += 500;
      smallest_ -= 500;
    }
    tick_height_ = bottom_ / kValueTicks;
    tick_value_ = std::abs(largest_ - smallest_) / (kValueTicks * 1000.0F);
    zero_height_ = 0 - (0 - bottom_) / (largest_ - smallest_) * largest_;
  }

  float Left() const { return left_; }
  float Right() const { return right_; }
  float Bottom() const { return bottom_; }
  float TickHeight() const { return tick_height_; }
  float TickValue() const { return tick_value_; }
  float Largest() const { return largest_; }

  /// The height of a row of text of the graphics mode, in world units.
  float TextRowHeight(const Graphics& graphics) const {
    return static_cast<float>(graphics.CellHeight()) * height_ /
           static_cast<float>(graphics.Height());
  }

  float YearToX(float year) const { return left_ + year * year_width_; }

  /// Of a value in thousands of dollars.
  float ValueToY(float thousands) const {
    return zero_height_ - thousands * tick_height_ / tick_value_;
  }

 private:
  float height_;
  float left_;
  float right_;
  float bottom_;
  float year_width_;
  float largest_;
  float smallest_;
  float tick_height_ = 0;
  float tick_value_ = 0;
  float zero_height_ = 0;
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
void DrawMargin(Graphics& graphics, const ColourSet& colours, float right, Basis basis,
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
    DrawFontText(graphics, {right - 7, y}, line.Text, line.Colour, TextDirection::kAcross);
    y += 14;
  }
}

void DrawFrame(Graphics& graphics, const ColourSet& colours, const GraphScale& scale, int horizon,
               Basis basis, const std::string& rate) {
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
    DrawFontText(graphics, {scale.YearToX(static_cast<float>(year)) - 10, bottom + 5},
                 NumberText(year), frame, TextDirection::kAcross);
  }

  for (int tick = 1; tick <= kValueTicks; ++tick) {
    const float y = static_cast<float>(tick - 1) * scale.TickHeight();
    graphics.DrawLine({left, y}, {left + 5, y}, frame);
    graphics.DrawLine({right, y}, {right - 5, y}, frame);
    const int label =
        FloorToInt(scale.Largest() / 1000 - static_cast<float>(tick - 1) * scale.TickValue());
    const int label_y = FloorToInt(y);
    DrawFontText(graphics, {left - 60, static_cast<float>(label_y + label_y % 2)},
                 AlignRight(NumberText(label), 5), frame, TextDirection::kAcross);
  }

  const float zero = scale.ValueToY(0);
  graphics.DrawLine({left, zero}, {right, zero}, colours.Foreground(1));
  DrawFontText(graphics, {left - 18, zero - 4}, "0", colours.Foreground(4), TextDirection::kAcross);

  // Shown as characters, a graph has one text row below its box, so the axis title stands on the
  // line of the year numbers, before the first, and the vertical title has a character to a row.
  DrawFontText(graphics, {-6, bottom + 5}, "Y e a r", frame, TextDirection::kAcross);
  constexpr std::string_view kValueTitle = "Thousand  Dollars";
  const float text_row = scale.TextRowHeight(graphics);
  DrawFontText(graphics, {2, (bottom - text_row * static_cast<float>(kValueTitle.size())) / 2},
               kValueTitle, frame, TextDirection::kDown, text_row);

  DrawMargin(graphics, colours, right, basis, rate);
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
  DrawFrame(graphics, colours, scale, horizon, basis, RateText(search.Outcome(basis), trial.Rate));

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
      if (year == horizon / 2) {
        DrawFontText(graphics, point_of(curve.Values, year), curve.Number, curve.Colour,
                     TextDirection::kAcross);
      }
    }
  }
  const Point end = point_of(flows.PresentWorth, horizon);
  graphics.DrawLine(end, {end.X + 0.5F, end.Y}, colours.Foreground(4));
  const float final_worth = RoundToDecimals(flows.PresentWorth[horizon] / 1000, 2);
  DrawFontText(graphics, {end.X, end.Y - 4}, NumberText(final_worth), colours.Foreground(2),
               TextDirection::kAcross);
  DrawFontText(graphics, {end.X, end.Y + 6}, "x 1000 $", colours.Foreground(2),
               TextDirection::kAcross);

  console.ReadKey();
  console.SetTextMode();
}

}  // namespace greenhouse::economics
