#include <benchmark/benchmark.h>

#include "device_comparison/comparison_run.h"
#include "device_comparison/constants_file.h"
#include "support/test_pc.h"

namespace greenhouse::device_comparison {
namespace {

/// Both charts of the starter data, from the coefficients to the last curve, as the comparison run
/// draws them on the screen.
void BenchBothCharts(benchmark::State& state) {
  TestPc test_pc;
  Pc pc{.Console = test_pc.Console, .Folder = test_pc.Folder, .Launcher = test_pc.Launcher};
  DeviceData data = ReadConstantsFile(test_pc.Folder, {});
  SetDisplay(data, false);
  data.DisplayFormat = 1;  // Charts, on the screen only.
  data.OutputFormat = 1;
  for (auto _ : state) {
    test_pc.Console.Type("  ");  // The key after each chart.
    RunComparison(pc, data);
    benchmark::DoNotOptimize(test_pc.Console.Picture());
  }
  if (test_pc.Console.KeysLeft()) state.SkipWithError("A chart did not wait for its key");
}
BENCHMARK(BenchBothCharts)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace greenhouse::device_comparison
