#include <benchmark/benchmark.h>

#include "layout_study/layout_quantity.h"
#include "layout_study/study_chart.h"
#include "layout_study/study_data.h"
#include "support/scripted_console.h"

namespace greenhouse::layout_study {
namespace {

// The sweep of a quantity over the ten by ten grid, and its chart of ten curves.
void SweepWithChart(benchmark::State& state) {
  StudyData data;
  data.Display = DisplayKind::kEga;
  SetSystemDefaults(data);
  data.Layout = 1;
  ScriptedConsole console;
  for (auto _ : state) {
    const Sweep sweep = ComputeSweep(1, true, data.Inputs());
    DrawStudyChart(console, data, sweep, 1);
    benchmark::DoNotOptimize(console.Picture());
  }
}
BENCHMARK(SweepWithChart)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace greenhouse::layout_study
