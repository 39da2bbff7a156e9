/*
 * Sets the study's built-in values and the screen settings that depend on the display. Three fixed
 * sets of settings, copied in by Apply, keep the graphics mode, the monitor switch and the chart's
 * cell and plot box in step with each other. The known display decides the set when the defaults
 * are loaded, and the monitor switch decides it in ApplyMonitorSwitch.
 */
#include "layout_study/study_data.h"

#include "text/numbers.h"

namespace greenhouse::layout_study {
namespace {

struct MonitorSettings {
  int ScreenMode = 0;
  int Monitor = 0;
  float CellWidth = 0;   ///< pixels
  float PlotBottom = 0;  ///< pixel row of the plot box's bottom edge
  float CellHeight = 0;  ///< pixels
};

constexpr MonitorSettings kMonochrome = {3, 2, 9, 287, 14};
constexpr MonitorSettings kCga = {2, 1, 8, 166, 8};
// EGA and CGA share Monitor 1, so the switch alone cannot tell them apart; ApplyMonitorSwitch
// takes 1 to mean EGA.
constexpr MonitorSettings kEga = {9, 1, 8, 287, 14};

void Apply(StudyData& data, const MonitorSettings& settings) {
  data.Switches.ScreenMode = settings.ScreenMode;
  data.Switches.Monitor = settings.Monitor;
  data.Chart.X.Cell = settings.CellWidth;
  data.Chart.Y.MaxEdge = settings.PlotBottom;
  data.Chart.Y.Cell = settings.CellHeight;
}

}  // namespace

std::string StudyData::LayoutTag() const { return "<LAYOUT" + SignedText(Layout) + ">"; }

StudyInputs StudyData::Inputs() const {
  return {.Parameters = Parameters,
          .Code = LayoutCodeOf(Layout),
          .Fixed = Switches.Fixed == 2 ? FixedPair::kBenchSize : FixedPair::kGrowingArea};
}

void ApplyMonitorType(StudyData& data) {
  if (!data.Display) return;
  if (*data.Display == DisplayKind::kMonochrome) Apply(data, kMonochrome);
  if (*data.Display == DisplayKind::kCga) Apply(data, kCga);
  if (*data.Display == DisplayKind::kEga) Apply(data, kEga);
}

// The cell and the plot box follow the mode too, so that a chart in the EGA mode is not laid out
// for the cells of a CGA screen.
void ApplyMonitorSwitch(StudyData& data) {
  // Saved because Apply overwrites the switch with the set's own number. A number other than 1
  // gets the monochrome set, yet is itself kept.
  const int monitor = data.Switches.Monitor;
  Apply(data, monitor == 1 ? kEga : kMonochrome);
  data.Switches.Monitor = monitor;
}

void SetSystemDefaults(StudyData& data) {
  // The geometry is replaced as a whole, so PointDrawn has to be carried over. With X.Scale at 18
  // and not 0, PrepareScales finds an axis already scaled and does nothing.
  data.Chart = {.X = {.Start = 0,
                      .Interval = 5,
                      .Scale = 18,
                      .MinEdge = 52,
                      .MaxEdge = 622,
                      .Cell = 8,
                      .ScaledStart = 0,
                      .WantedIntervals = 8,
                      .LastPixel = 592,
                      .PixelBefore = 556},
                .Y = {.Start = 0,
                      .Interval = 5,
                      .Scale = 0,
                      .MinEdge = 14,
                      .MaxEdge = 287,
                      .Cell = 14,
                      .ScaledStart = 0,
                      .WantedIntervals = 8,
                      .LastPixel = 619.8F,
                      .PixelBefore = 619.8F},
                .PointDrawn = data.Chart.PointDrawn};
  data.AxisRanges = {{{10, 90}, {70, 10}, {10, 30}, {10, 30}, {10, 10}, {1, 2}, {1, 2}, {0, 5}}};
  FunctionSwitches& switches = data.Switches;
  switches.HorizontalVariable = 1;
  switches.OutputForm = 1;
  switches.Printer = 2;
  switches.Monitor = 1;
  switches.ChangeAxisRanges = 2;
  switches.Scaling = 1;
  switches.Fixed = 2;
  switches.Spare8 = 0;
  // Must follow the chart and the switches because it overrides both: a monochrome display turns
  // Monitor from 1 to 2 and the cell width from 8 to 9.
  ApplyMonitorType(data);
  switches.LastQuantity = 0;
  data.Parameters = RelatedParameters{};
}

}  // namespace greenhouse::layout_study
