#include "economics/pie_chart.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "text/numbers.h"
#include "text/strings.h"

namespace greenhouse::economics {
namespace {

constexpr std::array<std::string_view, kCostItems> kShortNames = {
    "LIGHT ", "HEAT  ", "LABOR ", "VENT  ", "SEED  ", "FERT  ", "TRANSP",
    "SHPNG ", "MATLS ", "MKTNG ", "INS   ", "MNTN  ", "MISC  "};
constexpr std::string_view kTitle = "YEARLY OPERATING COSTS";
constexpr float kLeastSum = 0.01F;  // $

struct PieLayout {
  Point Centre;
  float Gap = 0;     ///< How far each slice stands out from the centre.
  float Radius = 0;  ///< Across, in pixels.
  Point Extent;      ///< Of the screen.
};

float YearlySum(const MonthlyItem& item) {
  return std::accumulate(item.Amounts.begin(), item.Amounts.end(), 0.0F);
}

void ShowLegend(Console& console, const std::vector<PieSlice>& slices) {
  float total = 0;
  for (int k = 1; k <= std::ssize(slices); ++k) {
    const PieSlice& slice = slices[k - 1];
    const int row = 7 + k;
    console.PrintAt(row, k < 10 ? 2 : 1, FreeForm(k));
    console.PrintAt(row, 5, kShortNames[slice.Item]);
    // Two blanks after the longest name and none inside, so that a screen of characters keeps
    // the share together and in its column; the signs stand in one column all the same.
    const int percent = ToInt(slice.Share * 100);
    console.PrintAt(row, 13, NumberText(percent) + (percent < 10 ? " %" : "%"));
    total += slice.YearlySum;
  }
  console.PrintAt(11 + static_cast<int>(std::ssize(slices)), 1, "TOTAL $" + FreeForm(total));
}

/// Whether a text stands in a pixel or in one next to it.
bool NearText(const Graphics& graphics, const Screen& text, int x, int y) {
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      const int row = (y + dy) / graphics.CellHeight() + 1;
      const int column = (x + dx) / graphics.CellWidth() + 1;
      if (x + dx < 0 || y + dy < 0 || row > Screen::kRows || column > text.Columns()) continue;
      if (!text.CellAt(row, column).IsBlank()) return true;
    }
  }
  return false;
}

/// A leader line from a slice towards its number, ending a pixel short of the first text that it
/// would run into: the number, or any other.
void DrawLeader(Graphics& graphics, const Screen& text, Point from, Point to) {
  const float length = std::hypot(to.X - from.X, to.Y - from.Y);
  const int steps = std::max(1, static_cast<int>(std::ceil(length)));
  std::optional<Point> last_clear;
  for (int i = 0; i <= steps; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(steps);
    const Point point = {from.X + (to.X - from.X) * t, from.Y + (to.Y - from.Y) * t};
    if (NearText(graphics, text, ToInt(point.X), ToInt(point.Y))) break;
    last_clear = point;
  }
  if (last_clear) graphics.DrawLine(from, *last_clear);
}

}  // namespace

std::vector<PieSlice> SliceCosts(const EconomicDataSet& data) {
  std::vector<PieSlice> slices;
  float total = 0;
  for (int item = 0; item < kCostItems; ++item) {
    const float sum = YearlySum(data.Costs[item]);
    if (sum >= kLeastSum) {
      slices.push_back({.Item = item, .YearlySum = sum});
      total += sum;
    }
  }
  // The shares of the items shown: a credit among the costs would make them more than the pie.
  for (PieSlice& slice : slices) slice.Share = slice.YearlySum / total;
  return slices;
}

void DrawCostPieChart(Console& console, const ColourSet& colours, const EconomicDataSet& data) {
  const bool monochrome = colours.Display == DisplayKind::kMonochrome;
  const PieLayout layout =
      monochrome ? PieLayout{.Centre = {390, 174}, .Gap = 20, .Radius = 100, .Extent = {720, 348}}
                 : PieLayout{.Centre = {210, 100}, .Gap = 5, .Radius = 55, .Extent = {320, 200}};
  console.Clear();
  Graphics& graphics =
      console.SetGraphicsMode(monochrome ? GraphicsMode::kMonochrome : GraphicsMode::kFourColour);
  if (!monochrome) graphics.SetBackground(kYellow);

  const std::vector<PieSlice> slices = SliceCosts(data);
  const int title_column = ToInt(20 - Width(kTitle) / 2.0);
  console.PrintAt(1, title_column, kTitle);
  console.PrintAt(2, title_column, Repeat("-", Width(kTitle)));
  if (slices.empty()) {
    console.PrintAt(12, 2, "No operating costs: nothing to draw");
  } else {
    const float aspect = 4 / (layout.Extent.X * 3) * layout.Extent.Y;
    const float radius = layout.Radius;
    std::vector<std::pair<Point, Point>> leaders;  // Drawn after the numbers, up to them.
    float start = 0;
    for (int k = 1; k <= std::ssize(slices); ++k) {
      const float end = start + slices[k - 1].Share * 2 * std::numbers::pi_v<float>;
      const float middle = (start + end) / 2;
      const float across = std::cos(middle);
      const float up = std::sin(middle);
      const Point centre = {layout.Centre.X + layout.Gap * across,
                            layout.Centre.Y - layout.Gap * up};
      const Sector sector = {
          .Centre = centre, .Radius = radius, .Aspect = aspect, .From = start + 0.001F, .To = end};
      // Filled by its own shape, so that not even the thinnest slice lets the colour out.
      graphics.FillSector(sector, k % 4);
      graphics.DrawSector(sector, 1);
      const Point outer = {centre.X + 1.5F * radius * across,
                           centre.Y - 1.5F * radius * aspect * up};
      leaders.push_back({{centre.X + radius * across, centre.Y - radius * aspect * up}, outer});

      int column = FloorToInt(outer.X * 80 / layout.Extent.X + 0.5F);
      if (!monochrome) column = ToInt(column / 2.0);
      const int row = FloorToInt(outer.Y * 24 / layout.Extent.Y + 0.5F) + (k >= 3 ? 1 : 0);
      console.PrintAt(row, column, FreeForm(k));
      start = end;
    }
    ShowLegend(console, slices);
    for (const auto& [from, to] : leaders) DrawLeader(graphics, console, from, to);
  }
  console.ReadKey();
  console.Clear();
  console.SetTextMode();
}

}  // namespace greenhouse::economics
