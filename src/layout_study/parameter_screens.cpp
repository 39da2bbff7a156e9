/*
 * Fills lists of bounded items for three value screens and lets the shared list editor change
 * them. The parameters and the axis ranges are edited in place through pointers into the study
 * data, so an accepted number is stored at once and leaving the screen does not undo it. The
 * switches are whole numbers and go through a float copy that is written back when the menu is
 * left; only then do the monitor settings follow and, if asked for, the axis range screen opens.
 */
#include "layout_study/parameter_screens.h"

#include <vector>

#include "common/header_box.h"
#include "layout_study/menu_screen.h"
#include "text/numbers.h"

namespace greenhouse::layout_study {
namespace {

// Also the limit of the labels, which DrawMenu cuts at this column: from column 15 they have 45
// characters.
constexpr int kParameterValueColumn = 60;
constexpr int kSwitchValueColumn = 65;
constexpr int kAxisValueColumn = 60;

using P = RelatedParameters;

}  // namespace

// The busy ratio's default is (120 - 15) / 120, and the relocating time's default of 138 stands
// until the user types another: a typed one is cut to 99.
const std::array<ParameterItem, 17> kParameterItems = {{
    {"1. Length of G.H. growing area...<m>", &P::Length, 10, 99},
    {"2. Width  of G.H. growing area...<m>", &P::Width, 10, 99},
    {"3. Width  of G.H. Mainpath.......<m>", &P::MainpathWidth, 1, 10},
    {"4. Width  of G.H. Aisle..........<m>", &P::AisleWidth, 0, 10},
    {"5. Transport Dist. in Shed.......<m>", &P::ShedDistance, 0, 99},
    {"6. Transport Speed in Shed.......<m/cmin>", &P::ShedSpeed, 0.1F, 99},
    {"7. Transport Speed in Mainpath...<m/cmin>", &P::MainpathSpeed, 0.1F, 99},
    {"8. Transport Speed in Aisle......<m/cmin>", &P::AisleSpeed, 0.1F, 99},
    {"9. Length of Bench...............<m>", &P::BenchLength, 0.1F, 99},
    {"A. Width of Bench................<m>", &P::BenchWidth, 0.1F, 99},
    {"B. # benches/row, K1  initial    ", &P::K1Initial, 1, 99},
    {"C.                K1  interval   ", &P::K1Interval, 1, 99},
    {"D. # bays/block   K2  initial    ", &P::K2Initial, 1, 99},
    {"E.                K2  interval   ", &P::K2Interval, 1, 99},
    {"F. Avg. Relocating Time/transp, cmin", &P::RelocationTime, 0, 99},
    {"G. frequency factor: input + output +...", &P::Frequency, 1, 10},
    {"H. busy ratio:  (120-15)/120  ", &P::BusyRatio, 0.1F, 1},
}};

void EditRelatedParameters(Console& console, StudyData& data) {
  console.Clear();
  std::vector<BoundedItem> items;
  items.reserve(kParameterItems.size());
  for (const ParameterItem& item : kParameterItems) {
    items.push_back({.Label = item.Label,
                     .Value = &(data.Parameters.*item.Member),
                     .Minimum = item.Minimum,
                     .Maximum = item.Maximum});
  }
  // The 17 items fill rows 4 to 20 and the prompt stands on row 22. An eighteenth would have no
  // key in the list editor.
  EditBoundedValueList(console, {.Row = 1, .Column = 15}, kParameterValueColumn, items);
}

void EditFunctionSwitches(Console& console, StudyData& data) {
  FunctionSwitches& switches = data.Switches;
  // The order must match kLabels: a switch, its copy and its label are joined by index alone.
  std::array<int*, 7> targets = {
      &switches.HorizontalVariable, &switches.OutputForm, &switches.Printer, &switches.Monitor,
      &switches.ChangeAxisRanges,   &switches.Scaling,    &switches.Fixed};
  // The editor writes floats, so it works on copies; the items point into this array, which must
  // outlive the editor call.
  std::array<float, 7> values{};
  for (std::size_t i = 0; i < targets.size(); ++i) values[i] = static_cast<float>(*targets[i]);
  constexpr std::array<std::string_view, 7> kLabels = {
      "1. Use K1 / K2 As X axis...............<1/2>",
      "2. Draw graph / Text ouput.............<1/2>",
      "3. Set printer ON / OFF ...............<1/2>",
      "4. Monitor type CGA/Mono...............<1/2>",
      "5. Range of Axes--Change Data- Yes/No..<1/2>",
      "6.              --Self adjust- No/Yes..<1/2>",
      "7. FIX  L*W / FIX  X*A ................<1/2>"};
  std::vector<BoundedItem> items;
  for (std::size_t i = 0; i < kLabels.size(); ++i) {
    // The bounds hold for typed numbers: 0 becomes 1 and 7 becomes 2, but a switch that nobody
    // touches keeps the value it had.
    items.push_back({.Label = kLabels[i], .Value = &values[i], .Minimum = 1, .Maximum = 2});
  }

  const HeaderBox box =
      DrawHeaderBox(console, {"Varnholt [V.A.R.N.] ", "for Greenhouse Production Systems",
                              "Function Selection Menu " + data.LayoutTag()});
  EditBoundedValueList(console, {.Row = box.RowBelow, .Column = box.Column}, kSwitchValueColumn,
                       items);
  // A switch is a whole number: 1.5 counts as 2, as every real that becomes an integer.
  for (std::size_t i = 0; i < targets.size(); ++i) *targets[i] = ToInt(values[i]);

  // Reads Monitor from the data, so the copies must be written back first. It runs even when
  // nothing was changed.
  ApplyMonitorSwitch(data);
  if (switches.ChangeAxisRanges == 1) {
    EditAxisRanges(console, data);
    // Put back to 2 so that one request opens the ranges once, and not again at the next leaving
    // of the menu.
    switches.ChangeAxisRanges = 2;
  }
}

void EditAxisRanges(Console& console, StudyData& data) {
  constexpr std::array<std::string_view, 2 * kQuantities> kLabels = {
      "1. Total OPera. Time -- initial point....<min>",
      "2.  (Transp + Reloc> -- interval.........<min>",
      "3. Space Utilization -- initial point....< % >",
      "4.                   -- interval.........< % >",
      "5. L of Growing Area -- initial point....< m >",
      "6.                   -- interval.........< m >",
      "7. W of Growing Area -- initial point....< m >",
      "8.                   -- interval.........< m >",
      "9. Area of Grow.Area -- initial point.<100m^2>",
      "A.                   -- interval......<100m^2>",
      "B. L of one bench    -- initial point....< m >",
      "C.                   -- interval.........< m >",
      "D. W of one bench    -- initial point....< m >",
      "E.                   -- interval.........< m >",
      "F. Area of 1 bench   -- initial point....<m^2>",
      "G.                   -- interval.........<m^2>"};
  std::vector<BoundedItem> items;
  for (std::size_t i = 0; i < kLabels.size(); ++i) {
    // Two labels share a quantity: item B has i = 10 and edits the Start of AxisRanges[5], item C
    // has i = 11 and edits its Interval.
    GivenRange& range = data.AxisRanges[i / 2];
    // The default bounds of BoundedItem apply: a negative number is raised to 0, and there is no
    // maximum.
    items.push_back({.Label = kLabels[i], .Value = i % 2 == 0 ? &range.Start : &range.Interval});
  }
  console.Clear();
  EditBoundedValueList(console, {.Row = 1, .Column = 10}, kAxisValueColumn, items);
}

}  // namespace greenhouse::layout_study
