/*
 * Sets and adjusts the data that the user edits, and turns it into the inputs of a run. Raising a
 * count fills in defaults for the added rows or steps only, so entries below the old count keep
 * what the user gave them.
 */
#include "simulation/simulation_data.h"

#include <algorithm>

#include "text/numbers.h"

namespace greenhouse::simulation {
namespace {

constexpr int kRowsInGroup = 4;

}  // namespace

OutputTarget SimulationData::OutputTo() const {
  if (Switches.Output == 1) return OutputTarget::kScreen;
  if (Switches.Output == 2) return OutputTarget::kPrinter;
  return Switches.Output == 3 ? OutputTarget::kFile : OutputTarget::kNone;
}

// Has to be called again after a change that a run should see, as the status prompt does. A
// distribution switch other than 1 gives normal.
TransportInputs SimulationData::ForRun() const {
  return {.Layout = Layout,
          .Potting = Potting,
          .Operation = Operation,
          .Work = Work,
          .Switches = {
              .Deterministic = Switches.Deterministic(),
              .Kind = Switches.Distribution == 1 ? Distribution::kPoisson : Distribution::kNormal,
              .Draws = Trials,
              .ShowsRelocationSamples = ShowsSamples}};
}

void SetSimulationDefaults(SimulationData& data) {
  SectionLayout& layout = data.Layout;
  layout.ShedDistance = 20;
  layout.BenchLength = 3;
  layout.BenchWidth = 1.6F;
  layout.AisleWidth = 0.4F;
  layout.BenchesPerRow = 10;
  layout.RowCount = 40;
  // With no spread and the normal distribution that the default switches select, each potting
  // takes exactly 300.
  data.Potting = {
      .Mean = 300, .StdDev = 0, .FailureChance = 0, .RepairMean = 300, .RepairStdDev = 10};
  data.Operation.Speed.fill(0.5263F);
  data.Operation.RelocationMean = {69, 69};
  data.Operation.RelocationStdDev = {10, 10};
  data.Work.Workers = 2;
  data.Work.RowsToHandle = 1;
  data.Switches = {};
  data.Trials = 10;
  data.ShowsSamples = false;
}

void RecomputeRowDefaults(SectionLayout& layout, int first_row) {
  const float pitch = 2 * static_cast<float>(layout.BenchLength) + layout.AisleWidth;
  for (int row = std::max(first_row, 1); row <= layout.RowCount; ++row) {
    // Rows 1 to 4 are group 1, rows 5 to 8 group 2. With bench length 3 and aisle 0.4 the pitch is
    // 6.4, and their distances are 3.2 and 9.6.
    const int group = (row + kRowsInGroup - 1) / kRowsInGroup;
    layout.RowBenches[row - 1] = layout.BenchesPerRow;
    layout.RowDistance[row - 1] = pitch * static_cast<float>(2 * group - 1) / 2;
  }
}

void SetRowCount(SectionLayout& layout, int count) {
  const int before = layout.RowCount;
  layout.RowCount = std::clamp(count, 1, kMostRows);
  // Lowering the count keeps the old entries, but raising it again overwrites them: 40, 30, then
  // 35 resets rows 31 to 35.
  if (layout.RowCount > before) RecomputeRowDefaults(layout, before + 1);
}

void SetStepCount(WorkPlan& work, int count) {
  const int before = work.RowsToHandle;
  work.RowsToHandle = std::clamp(count, 1, kMostRows);
  // The old count is the index of the first new step: from 1 to 3 steps, indexes 1 and 2 get rows
  // 2 and 3.
  for (int step = before; step < work.RowsToHandle; ++step) work.Sequence[step] = step + 1;
}

}  // namespace greenhouse::simulation
