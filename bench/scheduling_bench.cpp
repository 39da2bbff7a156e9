#include <benchmark/benchmark.h>

#include <cmath>

#include "scheduling/search.h"
#include "scheduling/ten_crop_fixture.h"
#include "tools/ilp/solver.h"

namespace greenhouse::scheduling {
namespace {

void BenchSolverOnTenCrops(benchmark::State& state) {
  const auto method = static_cast<greenhouse::Technique>(state.range(0));
  const ReducedModel model = ReducedModelOf(TenCropData(), method);
  for (auto _ : state) benchmark::DoNotOptimize(ilp::Solve(model));
}
BENCHMARK(BenchSolverOnTenCrops)
    ->Arg(static_cast<int>(greenhouse::Technique::kLinear))
    ->Arg(static_cast<int>(greenhouse::Technique::kInteger))
    ->Unit(benchmark::kMillisecond);

/// Eleven values for each of ten crops, around the real solution.
void BenchSearchOnTenCrops(benchmark::State& state) {
  const ReducedModel model = ReducedModelOf(TenCropData(), greenhouse::Technique::kLinear);
  std::vector<SearchRange> ranges;
  for (const float value : ilp::Solve(model).Values) {
    const float from = std::max(std::floor(value) - 5, 0.0F);
    ranges.push_back({.From = from, .To = from + 10});
  }
  for (auto _ : state) benchmark::DoNotOptimize(SearchBestPoint(model, ranges));
}
BENCHMARK(BenchSearchOnTenCrops)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace greenhouse::scheduling
