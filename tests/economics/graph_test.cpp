#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>
#include <type_traits>
#include <utility>
#include <vector>

#include "economics/result_graphs.h"
#include "platform/terminal/frame.h"
#include "support/scripted_console.h"
#include "text/code_page.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace greenhouse::economics {
namespace {

/// A loan of $50000 at 8 % over 5 years, paid monthly, a tax of 30 %, buildings of $100000 over 10
/// years, straight line, labour of $1000 and sales of $30000 a month: the final present worth is
/// the largest value of the capital table, at the top of the graph.
EconomicDataSet GrowingWorth() {
  EconomicDataSet data;
  data.Loan = {.Amount = 50000,
               .Interest = 8,
               .Life = 5,
               .PaymentsPerYear = 12,
               .TaxRate = 30,
               .ExpectedReturn = 10};
  data.Investments[0] = {
      .Cost = 100000, .ServiceLife = 10, .DepreciationLife = 10, .DepreciationSchedule = 1};
  data.Costs[2].Amounts.fill(1000);
  data.Revenues[0].Amounts.fill(30000);
  return data;
}

/// Twenty years of a greenhouse that loses money: the final present worth is the smallest value,
/// at the bottom, beside the year numbers.
EconomicDataSet ShrinkingWorth() {
  EconomicDataSet data = GrowingWorth();
  data.Investments[0].ServiceLife = 20;
  data.Investments[0].DepreciationLife = 20;
  data.Costs[2].Amounts.fill(3000);
  data.Revenues[0].Amounts.fill(1000);
  return data;
}

/// A loan of $150000 on buildings of $100000: the equity, and so the expense of year 0 on the
/// equity basis, is negative, -$50000, below every other value of the equity table.
EconomicDataSet LentMoreThanItCosts() {
  EconomicDataSet data = GrowingWorth();
  data.Loan.Amount = 150000;
  return data;
}

/// The box of pixels that a piece of lettering takes: 8 x 8 pixels a character.
struct LetterBox {
  int Left, Top, Right, Bottom;  // Inclusive.
  std::string Text;
};

std::vector<LetterBox> BoxesOf(const Graphics& picture) {
  std::vector<LetterBox> boxes;
  for (const Graphics::Caption& caption : picture.Captions()) {
    const std::string_view shown = TrimRight(caption.Text);
    const int blanks = static_cast<int>(shown.size() - Trim(shown).size());
    if (Trim(shown).empty()) continue;
    const int left = caption.Position.X - 4 + 8 * blanks;
    const int top = caption.Position.Y - 4;
    boxes.push_back({left, top, caption.Position.X - 4 + 8 * static_cast<int>(shown.size()) - 1,
                     top + 7, std::string(Trim(shown))});
  }
  return boxes;
}

/// Each graph that the search shows, on both bases and both kinds of display; with the screen too
/// where the check takes it.
template <typename Check>
void ForEachGraph(const EconomicDataSet& data, const Check& check) {
  const AnalysisPlan plan = PrepareAnalysis(data);
  RateOfReturnSearch search(data, plan);
  do {
    search.Evaluate();
    if (!search.ShowsTables()) continue;
    for (const Basis basis : {Basis::kCapital, Basis::kEquity}) {
      for (const DisplayKind display : {DisplayKind::kEga, DisplayKind::kMonochrome}) {
        ScriptedConsole console;
        try {
          DrawResultGraph(console, ColourSet{.Display = display}, basis, search, plan.Horizon);
        } catch (const ConsoleClosed&) {  // The graph stays, waiting for its key.
        }
        ASSERT_NE(console.Picture(), nullptr);
        SCOPED_TRACE(testing::Message()
                     << "trial " << search.Iteration() << ", basis " << static_cast<int>(basis)
                     << ", display " << static_cast<int>(display));
        if constexpr (std::is_invocable_v<Check, const Graphics&, const CashFlows&, int,
                                          const Screen&>) {
          check(*console.Picture(), search.Results().Of(basis), plan.Horizon, console);
        } else {
          check(*console.Picture(), search.Results().Of(basis), plan.Horizon);
        }
      }
    }
  } while (search.Advance());
}

TEST(ResultGraph, NoLetteringIsCutOrRunsIntoOther) {
  for (const EconomicDataSet& data : {GrowingWorth(), ShrinkingWorth()}) {
    int graphs = 0;
    ForEachGraph(data, [&](const Graphics& picture, const CashFlows&, int) {
      ++graphs;
      const std::vector<LetterBox> boxes = BoxesOf(picture);
      for (const LetterBox& box : boxes) {
        EXPECT_TRUE(box.Left >= 0 && box.Top >= 0 && box.Right < picture.Width() &&
                    box.Bottom < picture.Height())
            << "'" << box.Text << "' at " << box.Left << ", " << box.Top;
      }
      for (std::size_t i = 0; i < boxes.size(); ++i) {
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
          const LetterBox& a = boxes[i];
          const LetterBox& b = boxes[j];
          const bool meet =
              a.Left <= b.Right && b.Left <= a.Right && a.Top <= b.Bottom && b.Top <= a.Bottom;
          EXPECT_FALSE(meet) << "'" << a.Text << "' and '" << b.Text << "' at " << a.Left << ", "
                             << a.Top;
        }
      }
      // The final present worth and its unit, one under the other.
      const auto unit = std::ranges::find(boxes, "x 1000 $", &LetterBox::Text);
      ASSERT_NE(unit, boxes.end());
      EXPECT_GT(unit->Top, (unit - 1)->Bottom);
      EXPECT_EQ(unit->Left, (unit - 1)->Left);
    });
    EXPECT_GE(graphs, 8);
  }
}

TEST(ResultGraph, NoLineRunsThroughACurveNumber) {
  for (const EconomicDataSet& data : {GrowingWorth(), ShrinkingWorth(), LentMoreThanItCosts()}) {
    ForEachGraph(data, [&](const Graphics& picture, const CashFlows&, int) {
      for (const LetterBox& box : BoxesOf(picture)) {
        if (box.Text.size() != 1 || box.Text[0] < '1' || box.Text[0] > '4') continue;
        for (int y = box.Top; y <= box.Bottom; ++y) {
          for (int x = box.Left; x <= box.Right; ++x) {
            ASSERT_EQ(picture.Dots().At(x, y).Colour, 0)
                << "curve number " << box.Text << " at " << box.Left << ", " << box.Top;
          }
        }
      }
    });
  }
}

TEST(ResultGraph, TheZeroLineIsLabelledOnce) {
  // The capital graph of the first trial has ticks from 0 by 120 to 1680, so 0 has a tick; the
  // equity graph of a twenty-year loss lies wholly below 0 or across it, without a tick at 0.
  for (const EconomicDataSet& data : {GrowingWorth(), ShrinkingWorth()}) {
    ForEachGraph(data, [](const Graphics& picture, const CashFlows&, int) {
      const int left = picture.Width() / 10;
      int zeros = 0;
      for (const Graphics::Caption& caption : picture.Captions()) {
        if (caption.Position.X < left && Trim(caption.Text) == "0") ++zeros;
      }
      // The zero line, in its own colour 1, spans the box wherever 0 lies on the axis.
      bool line = false;
      for (int y = 0; y < picture.Height(); ++y) {
        line = line ||
               picture.Dots().At(left + picture.Width() / 4, y).Colour == ColourSet{}.Foreground(1);
      }
      if (picture.Mode() != GraphicsMode::kMonochrome) {
        EXPECT_EQ(zeros, line ? 1 : 0);
      }
      EXPECT_LE(zeros, 1);
    });
  }
}

TEST(ResultGraph, ValueLabelsAreTheValuesAtTheirTicks) {
  for (const EconomicDataSet& data : {GrowingWorth(), LentMoreThanItCosts()}) {
    ForEachGraph(data, [](const Graphics& picture, const CashFlows& flows, int horizon) {
      // The fifteen labels left of the box, from the top down, in thousands of dollars.
      std::vector<double> labels;
      std::vector<int> rows;
      for (const Graphics::Caption& caption : picture.Captions()) {
        if (caption.Text.size() != 5 || Trim(caption.Text).empty()) continue;
        char* end = nullptr;
        const std::string text(Trim(caption.Text));
        const double value = std::strtod(text.c_str(), &end);
        if (*end != '\0') continue;
        labels.push_back(value);
        rows.push_back(caption.Position.Y);
      }
      ASSERT_EQ(labels.size(), 15U);
      const double step = labels[0] - labels[1];
      EXPECT_GT(step, 0);
      for (std::size_t i = 1; i < labels.size(); ++i) {
        EXPECT_NEAR(labels[i - 1] - labels[i], step, 1e-9 * step) << labels[i];
      }
      // The box's bottom edge, a step below the last label, lies at or below the smallest value and
      // less than a step below it; the top label at or above the largest.
      double largest = -1e30;
      double smallest = 1e30;
      for (const YearlyValues* values :
           {&flows.Revenue, &flows.Expense, &flows.Return, &flows.PresentWorth}) {
        for (int year = 0; year <= horizon; ++year) {
          largest = std::max<double>(largest, (*values)[year] / 1000);
          smallest = std::min<double>(smallest, (*values)[year] / 1000);
        }
      }
      const double bottom = labels.back() - step;
      EXPECT_LE(bottom, smallest + 1e-3);
      EXPECT_GT(bottom, smallest - step);
      EXPECT_GE(labels.front(), largest - 1e-3);
      // The curve of the present worth ends where the labels put its final value: between the ticks
      // of the labels around it, each a fifteenth of the box apart.
      if (picture.Mode() == GraphicsMode::kMonochrome) return;  // Where every curve is white.
      const double final_worth = flows.PresentWorth[horizon] / 1000.0;
      const int right = ToInt(0.85F * static_cast<float>(picture.Width())) - 2;
      const int worth_colour = ColourSet{}.Foreground(4);
      int end_y = -1;
      for (int y = 0; y < picture.Height(); ++y) {
        if (picture.Dots().At(right, y).Colour == worth_colour && end_y < 0) end_y = y;
      }
      // Below the top one, which stands just under the screen's edge, each label's middle lies on
      // its tick.
      const double tick_pixels = (rows[2] - rows[1]);
      const double expected = rows[1] + (labels[1] - final_worth) / step * tick_pixels;
      EXPECT_NEAR(end_y, expected, 3) << final_worth;
    });
  }
}

/// The last word of a frame's row before a column, counted from 0.
std::string LastWordBefore(const Frame& frame, int y, int column) {
  std::string text;
  for (int x = 0; x < column; ++x) AppendUtf8(text, frame.Cells.At(x, y).Glyph);
  const std::string_view shown = TrimRight(text);
  return std::string(shown.substr(shown.find_last_of(' ') + 1));
}

TEST(ResultGraph, EveryValueLabelStandsOnItsTicksRow) {
  // The three greenhouses above, and more of random sizes: every amount of one of them scaled by
  // the same power of ten, from a hundredth to ten thousand, and its sales by a random share.
  std::vector<EconomicDataSet> sets = {GrowingWorth(), ShrinkingWorth(), LentMoreThanItCosts()};
  std::mt19937 random(2121);
  std::uniform_int_distribution<int> exponent(-2, 4);
  std::uniform_real_distribution<float> share(0.2F, 2.5F);
  for (int i = 0; i < 12; ++i) {
    EconomicDataSet data = i % 2 == 0 ? GrowingWorth() : ShrinkingWorth();
    const auto times = static_cast<float>(std::pow(10.0, exponent(random)));
    data.Loan.Amount *= times;
    data.Investments[0].Cost *= times;
    for (float& amount : data.Costs[2].Amounts) amount *= times;
    const float sales = share(random);
    for (float& amount : data.Revenues[0].Amounts) amount *= times * sales;
    sets.push_back(data);
  }
  for (const EconomicDataSet& data : sets) {
    int labels_seen = 0;
    ForEachGraph(data, [&](const Graphics& picture, const CashFlows&, int, const Screen& screen) {
      // The box spans nine tenths of the graph's height in fifteen steps; its world, 340 or 348
      // units high, runs over all the pixel rows.
      const double world_height = picture.Mode() == GraphicsMode::kMonochrome ? 348 : 340;
      const double pixels_per_unit = (picture.Height() - 1) / world_height;
      const int left = picture.Width() / 10;  // The box's left edge, in pixels.
      std::vector<const Graphics::Caption*> labels;
      for (const Graphics::Caption& caption : picture.Captions()) {
        const std::string text(Trim(caption.Text));
        char* end = nullptr;
        std::strtod(text.c_str(), &end);
        if (caption.Position.X < left && caption.Text.size() == 5 && !text.empty() &&
            *end == '\0') {
          labels.push_back(&caption);
        }
      }
      ASSERT_EQ(labels.size(), 15U);
      std::vector<Frame> frames;
      for (const auto& [columns, rows] : {std::pair{80, 25}, {160, 50}}) {
        frames.push_back(ComposeFrame(screen, columns, rows));
      }
      for (int tick = 0; tick < 15; ++tick) {
        const int tick_pixel =
            static_cast<int>(std::lround(tick * 0.9 * world_height / 15 * pixels_per_unit));
        const Graphics::Caption& label = *labels[tick];
        const std::string text(Trim(label.Text));
        SCOPED_TRACE(testing::Message() << "'" << text << "', tick at pixel " << tick_pixel);
        // The tick, or the zero line or a curve over it.
        EXPECT_NE(picture.Dots().At(left + 2, tick_pixel).Colour, 0);
        // The middle of the letters, 8 pixels high, on the tick, or the letters from the top edge.
        if (tick_pixel >= 4) {
          EXPECT_NEAR(label.Position.Y, tick_pixel, 1);
        } else {
          EXPECT_EQ(label.Position.Y, 4);
        }
        for (const Frame& frame : frames) {
          const int rows = frame.Cells.Height();
          const int box_column = left * frame.Cells.Width() / picture.Width();
          // The row whose braille dots hold the tick: row r shows the pixel rows from r x height /
          // rows, cut to a whole pixel, up to those of row r + 1, the height that of 25 rows of
          // text (350 for the 348 rows of monochrome).
          const int height = std::max(picture.Height(), 25 * picture.CellHeight());
          int tick_row = 0;
          while ((tick_row + 1) * height / rows <= tick_pixel) ++tick_row;
          EXPECT_EQ(LastWordBefore(frame, tick_row, box_column), text) << rows << " rows";
        }
        ++labels_seen;
      }
    });
    EXPECT_GE(labels_seen, 15 * 4);  // A trial at the least, on both bases and displays.
  }
}

}  // namespace
}  // namespace greenhouse::economics
