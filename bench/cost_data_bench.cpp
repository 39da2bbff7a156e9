#include <benchmark/benchmark.h>

#include "cost_data/main_menu.h"
#include "support/test_pc.h"

namespace greenhouse::cost_data {
namespace {

/// From the start, through its three files, to the main menu.
void StartUpToMainMenu(benchmark::State& state) {
  for (auto _ : state) {
    TestPc pc;
    benchmark::DoNotOptimize(pc.Run(RunCostDataModule, " "));
  }
}
BENCHMARK(StartUpToMainMenu)->Unit(benchmark::kMillisecond);

/// An edit of the area, every item computed again, the export and the save at Quit.
void EditExportAndQuit(benchmark::State& state) {
  for (auto _ : state) {
    TestPc pc;
    benchmark::DoNotOptimize(pc.Run(RunCostDataModule, " 11\n2\n\n\n\n \n54\n7"));
  }
}
BENCHMARK(EditExportAndQuit)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace greenhouse::cost_data
