#include <benchmark/benchmark.h>

#include "device_comparison/comparison_run.h"
#include "device_comparison/constants_file.h"
#include "support/memory_folder.h"
#include "support/scripted_console.h"

namespace greenhouse::device_comparison {
namespace {

/// Both charts of the starter data, from the coefficients to the last curve.
void BenchBothCharts(benchmark::State& state) {
  MemoryFolder folder;
  folder.AddStarterFiles();
  DeviceData data = ReadConstantsFile(folder, {});
  SetDisplay(data, false);
  ScriptedConsole console;
  for (auto _ : state) {
    const ComparisonCoefficients coefficients = ComputeComparisonCoefficients(data.Parameters);
    DrawComparisonChart(console, data, coefficients, LaborSavingSweep(data));
    DrawComparisonChart(console, data, coefficients, PayoffYearsSweep(data));
    benchmark::DoNotOptimize(console.Picture());
  }
}
BENCHMARK(BenchBothCharts)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace greenhouse::device_comparison
