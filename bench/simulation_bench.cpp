/*
 * Times whole simulation runs on one large section, which differ only in the output switch. The
 * section is built once and handed to every pass, while the console and folder are new each time,
 * with the keys typed before the run starts.
 */
#include <benchmark/benchmark.h>

#include "simulation/run_screens.h"
#include "support/test_pc.h"

namespace greenhouse::simulation {
namespace {

/// 400 benches in each of 80 rows, ten workers, random times.
SimulationData LargeSection(float output) {
  SimulationData data;
  SetSimulationDefaults(data);
  data.Layout.RowCount = kMostRows;
  // Follows the row count and comes before the benches per row, so that the 400 set below stands
  // whatever the defaults give.
  RecomputeRowDefaults(data.Layout);
  data.Layout.BenchesPerRow = 400;
  data.Work.Workers = kMostWorkers;
  data.Work.RowsToHandle = kMostRows;
  for (int step = 0; step < kMostRows; ++step) data.Work.Sequence[step] = step + 1;
  data.Switches.Output = output;
  return data;
}

void RunLargeSection(benchmark::State& state, float output) {
  SimulationData data = LargeSection(output);
  // Made once from a fixed seed, outside the loop: the passes share one source.
  RandomSource random(1);
  for (auto _ : state) {
    TestPc test_pc;
    test_pc.Console.Type("   x");  // Through the result pages.
    Pc pc{.Console = test_pc.Console, .Folder = test_pc.Folder, .Launcher = test_pc.Launcher};
    RunSimulationItem(pc, data, random, {});
  }
}

void BenchSimulationWithoutStatus(benchmark::State& state) { RunLargeSection(state, 4); }
BENCHMARK(BenchSimulationWithoutStatus)->Unit(benchmark::kMillisecond);

void BenchSimulationNonStopOnScreen(benchmark::State& state) { RunLargeSection(state, 1); }
BENCHMARK(BenchSimulationNonStopOnScreen)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace greenhouse::simulation
