/*
 * Draws the plan as stacked bars on one graphics screen and returns to text mode after a key
 * press. DrawResourceGraph checks the budget, fixes the scales and sets mode, viewport and window
 * before anything is drawn, since every position is given in the coordinates of that window. The
 * bars come first, and the capacity lines, labels and axis figures go on top of them. Bars, lines
 * and labels share one set of scales, so a line can be compared with the stack below it.
 */
#include "scheduling/resource_graph.h"

#include <algorithm>
#include <string_view>

#include "scheduling/production_model.h"
#include "text/errors.h"
#include "text/numbers.h"

namespace greenhouse::scheduling {
namespace {

// The space frame ends at a height of 50, which leaves a gap of 10 below the labour frame.
constexpr float kLabourBase = 60;
constexpr float kFrameTop = 50;  ///< Above the base of each frame.

/// Pen moves from the middle of a figure; each digit is 4 pixels wide and 8 high.
constexpr std::array<std::string_view, 10> kDigits = {
    " BU4 L2 D8 R4 U8 L2",           " BU4 G2 BE2 D8 L2 R4 ",    " BL2 BU2 U2 R4 D2 G6 R5 U2",
    " BL2 BU4 R4 G3 F2 D2 G1 L3 H1", " BD3 L1 R2 BL1 U8 G4 R6 ", " BR2 BU4 L4 D3 R4 D5 L4 U2",
    " BR2 BU4 L4 D8 R4 U4 L4",       " BL2 BU4 R4 D1 G3 D4",     " BU4 L2 D8 R4 U8 L2 BD4 NL2 R2",
    " BR2 BD4 U8 L4 D4 R4",
};
constexpr std::string_view kFifty = " BR4 BU4 L2 D8 R4 U8 L2 BL4 L4 D3 R4 D5 L4 U2";
constexpr std::string_view kHundred =
    " BU4 L2 D8 R4 U8 L2 BR6 L2 D8 R4 U8 L2 BL12 G2 BE2 D8 L2 R4 ";

struct Extent {
  int Width = 0;
  int Height = 0;
};

Extent ExtentOf(DisplayKind display) {
  return display == DisplayKind::kMonochrome ? Extent{720, 348} : Extent{639, 349};
}

/// The text cell that holds a world point.
struct CellPlace {
  int Row = 1;
  int Column = 1;
};

// Scales a pixel to a grid of 24 rows and 80 columns and keeps both results at 1 or more, because
// text positions count from 1. On the monochrome screen, pixel (360, 174) gives row 174 * 24 / 348
// = 12 and column 360 * 80 / 720 = 40.
CellPlace CellOf(const Graphics& graphics, Extent extent, Point point) {
  const Pixel pixel = graphics.ToPixel(point);
  return {.Row = std::max(FloorToInt(pixel.Y * 24.0 / extent.Height), 1),
          .Column = std::max(FloorToInt(pixel.X * 80.0 / extent.Width), 1)};
}

void DrawSegment(Graphics& graphics, float left, float right, float bottom, float top,
                 const Tile& tile) {
  graphics.DrawBox({left, bottom}, {right, top});
  graphics.FillBox({left, bottom}, {right, top}, tile);
}

struct Scales {
  float Budget = 0;  ///< Height of a dollar of operating cost.
  float Labour = 0;  ///< Height of an hour.
  float MostRegular = 0;
  float MostCapacity = 0;  ///< Regular and overtime hours of the busiest week.
};

// Divides by the budget, so the caller must have made sure that it is above 0. The peaks of
// regular and overtime hours are searched separately and added, so no capacity line rises above
// 25, half the labour frame. A peak of 400 + 100 hours gives 25 / 500 = 0.05 per hour, and the
// upper half is left for needs beyond the capacity.
Scales ScalesOf(const ScheduleData& data) {
  Scales scales{.Budget = static_cast<float>(50 / data.Budget.LabourExcluded)};
  float most_overtime = 0;
  for (int week = 1; week <= kWeeks; ++week) {
    scales.MostRegular = std::max(scales.MostRegular, RegularCapacity(data, week));
    most_overtime = std::max(most_overtime, OvertimeCapacity(data, week));
  }
  scales.MostCapacity = scales.MostRegular + most_overtime;
  // With no capacity at all a fixed scale replaces the division by zero; 100 hours are then 25
  // high.
  scales.Labour = scales.MostCapacity > 0 ? 25 / scales.MostCapacity : 0.25F;
  return scales;
}

// Weeks count from 1 and are 3 wide: week 1 covers 0 to 3, week 52 covers 153 to 156, the right
// edge of both frames.
float LeftOf(int week) { return static_cast<float>(3 * week - 3); }
float RightOf(int week) { return static_cast<float>(3 * week); }

/// Each crop's segment stands on the one of the crop before it.
void DrawBars(Graphics& graphics, const ScheduleData& data, const Scales& scales, int crops) {
  // Running tops of the stacks, indexed by week number, so entry 0 is not drawn.
  WeeklyValues space_top{};
  WeeklyValues labour_top{};
  labour_top.fill(kLabourBase);
  float budget_top = 0;
  for (int crop = 0; crop < crops; ++crop) {
    const Tile& tile = CropPatterns()[crop];
    // A budget of $10000 gives a scale of 0.005, so a crop that costs $2000 takes 10 of the
    // frame's 50 units.
    const float cost = CropOperatingCost(data, crop) * scales.Budget;
    DrawSegment(graphics, 170, 180, budget_top, budget_top + cost, tile);
    budget_top += cost;
    for (int week = 1; week <= kWeeks; ++week) {
      // Full use of the growing area is a height of 50.
      const float area = PercentOfGrowingArea(data, OccupiedArea(data, crop, week)) / 2;
      DrawSegment(graphics, LeftOf(week), RightOf(week), space_top[week], space_top[week] + area,
                  tile);
      space_top[week] += area;
      const float hours = CropLabour(data, crop, week) * scales.Labour;
      DrawSegment(graphics, LeftOf(week), RightOf(week), labour_top[week], labour_top[week] + hours,
                  tile);
      labour_top[week] += hours;
    }
  }
}

/// Half the growing area, and the regular and overtime hours of each week.
void DrawCapacities(Graphics& graphics, const ScheduleData& data, const Scales& scales) {
  graphics.DrawLine({0, 25}, {156, 25});
  for (int week = 1; week <= kWeeks; ++week) {
    const float regular = RegularCapacity(data, week);
    const float with_overtime = regular + OvertimeCapacity(data, week);
    for (const float hours : {regular, with_overtime}) {
      const float height = kLabourBase + hours * scales.Labour;
      graphics.DrawLine({LeftOf(week), height}, {RightOf(week), height});
    }
  }
}

void PrintLabels(Console& console, const Graphics& graphics, Extent extent, const Scales& scales) {
  const auto label = [&](CellPlace place, std::string_view text) {
    console.PrintAt(place.Row, place.Column, text);
  };
  label(CellOf(graphics, extent, {-5, 110}), "Required Labor force, hrs");
  label(CellOf(graphics, extent, {-5, 45}), "Current Space Utilization, %");
  if (scales.MostCapacity > 0) {
    // One row below the cell of each capacity line and one column to its left.
    const auto beside = [&](float hours) {
      const CellPlace place = CellOf(graphics, extent, {170, kLabourBase + hours * scales.Labour});
      return CellPlace{.Row = place.Row + 1, .Column = std::max(place.Column - 1, 1)};
    };
    const CellPlace regular = beside(scales.MostRegular);
    CellPlace overtime = beside(scales.MostCapacity);
    // Two lines close together share a text row: the overtime label then goes above the other,
    // not over it.
    if (overtime.Row >= regular.Row) overtime.Row = std::max(regular.Row - 1, 1);
    label(regular, "Regular");
    label(overtime, "Overtime");
  }
  label(CellOf(graphics, extent, {165, 40}), "Budget,100%");
}

void DrawAxisFigures(Graphics& graphics) {
  graphics.DrawFigure({-5, 0}, kDigits[0], "0");
  graphics.DrawFigure({-5, 25}, kFifty, "50");
  graphics.DrawFigure({-5, 50}, kHundred, "100");
  // The tens stand above the units, as a week is only 3 units wide. Week 12 puts 1 and 2 at x =
  // 35.5, and week 7 gets a leading 0.
  for (int week = 1; week <= kWeeks; ++week) {
    const float x = 3 * static_cast<float>(week) - 0.5F;
    const int tens = week / 10;
    const int units = week % 10;
    graphics.DrawFigure({x, -5}, kDigits[tens], std::to_string(tens));
    graphics.DrawFigure({x, -10}, kDigits[units], std::to_string(units));
  }
}

}  // namespace

// Built on the first call and kept for the rest of the program, so the reference stays valid. The
// position in the list is the crop's index, which DrawBars uses without a range check.
const GraphPatterns& CropPatterns() {
  static const GraphPatterns patterns = {
      Tile{17},
      Tile{1, 2, 4, 8, 16, 32},
      Tile{32, 16, 8, 4, 2, 1},
      Tile(6, 240),
      Tile{240, 0, 240, 0, 240, 0},
      Tile(6, 255),
      Tile(6, 85),
      Tile{85, 170, 85, 170, 85, 170},
      Tile{255, 0, 0, 0, 0, 255},
      Tile{240, 15, 240, 15, 240, 15},
  };
  return patterns;
}

// The budget check comes before the change of mode, so a refused graph leaves the screen as it
// was.
void DrawResourceGraph(Console& console, const ScheduleData& data, int crops) {
  if (data.Budget.LabourExcluded <= 0)
    throw ValueError("The budget (labor cost EXcluded) must be above 0 for the graph");
  const Scales scales = ScalesOf(data);
  const Extent extent = ExtentOf(data.Display);
  Graphics& graphics = console.SetGraphicsMode(data.Display == DisplayKind::kMonochrome
                                                   ? GraphicsMode::kMonochrome
                                                   : GraphicsMode::kSixteenColour);
  graphics.SetViewport({0, 0}, {extent.Width - 1, extent.Height - 1});
  graphics.SetWindow({-10, -20}, {190, 120});
  graphics.DrawBox({0, 0}, {156, kFrameTop});
  graphics.DrawBox({0, kLabourBase}, {156, kLabourBase + kFrameTop});
  graphics.DrawBox({170, 0}, {180, kFrameTop});
  // Capped at the crops in the data, so that a larger request does not read past them.
  DrawBars(graphics, data, scales, std::min(crops, data.CropCount()));
  DrawCapacities(graphics, data, scales);
  PrintLabels(console, graphics, extent, scales);
  DrawAxisFigures(graphics);
  console.PrintAt(25, 1, "Press any key to continue █");
  console.ReadKey();
  console.SetTextMode();
}

}  // namespace greenhouse::scheduling
