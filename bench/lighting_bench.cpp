/*
 * Times the lighting model as one chain: the crop plan feeds the bench area, and both feed the
 * revenue, the one result that is kept from being optimised away.
 */
#include <benchmark/benchmark.h>

#include "lighting/bench_area.h"

namespace greenhouse::lighting {
namespace {

/// A weekly crop of 100 days: the schedule, the yields, the bench area and the revenue.
void ModelForFiftyTwoCrops(benchmark::State& state) {
  CropPlanInputs inputs{.CropCount = 52,
                        .CycleDays = 100,
                        .CriticalHarvestDay = 15,
                        .Method = static_cast<LightMethod>(state.range(0))};
  inputs.MeasuredPar = {10.2F, 13.2F, 16.5F, 18.1F, 20.3F, 21.2F,
                        20.2F, 18.0F, 17.3F, 14.8F, 11.3F, 9.7F};
  MonthValues prices{};
  prices.fill(0.5F);
  for (auto _ : state) {
    const CropPlan plan = PlanCrops(inputs);
    const BenchAreaUse use = ComputeBenchAreaUse(plan.Crops);
    benchmark::DoNotOptimize(
        ComputeRevenue(plan.Crops, 43560, use.ProductionBlock, prices, prices));
  }
}
// The arguments 1 and 2 are cast to the light method, so each method gets a time of its own.
BENCHMARK(ModelForFiftyTwoCrops)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace greenhouse::lighting
