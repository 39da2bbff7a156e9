#include <benchmark/benchmark.h>

#include <cmath>

#include "scheduling/crop_file.h"
#include "scheduling/main_menu.h"
#include "scheduling/search.h"
#include "scheduling/ten_crop_fixture.h"
#include "support/test_pc.h"
#include "text/numbers.h"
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

/// Eleven values for each crop, around the real solution.
std::vector<SearchRange> RangesAround(const SolverAnswer& answer) {
  std::vector<SearchRange> ranges;
  for (const double value : answer.Values) {
    const float from = std::max(std::floor(static_cast<float>(value)) - 5, 0.0F);
    ranges.push_back({.From = from, .To = from + 10});
  }
  return ranges;
}

void BenchSearchOnTenCrops(benchmark::State& state) {
  const ReducedModel model = ReducedModelOf(TenCropData(), greenhouse::Technique::kLinear);
  const std::vector<SearchRange> ranges = RangesAround(ilp::Solve(model));
  for (auto _ : state) benchmark::DoNotOptimize(SearchBestPoint(model, ranges));
}
BENCHMARK(BenchSearchOnTenCrops)->Unit(benchmark::kMillisecond);

/// Ten crops alike, 100 m2 each in weeks 1 to 12 on 4000 m2: every plan of 40 thousand pots in
/// all is best.
ScheduleData TenCropsAlike() {
  ScheduleData data = TenCropData();
  for (Crop& crop : data.Crops) {
    crop.Area = {};
    crop.Labour = {};
    crop.GrossMargin = 5.5F;
    for (int week = 1; week <= 12; ++week) crop.Area[week] = 100;
  }
  data.Options.Budget = data.Options.Labour = data.Options.Market = false;
  return data;
}

/// Nine crops alike, 36 m2 in week 1 for 4798.08 $, and one apart, 28 m2 (and 4 in week 2) for
/// 3199.68 $, on 4000 m2: of the plans of 111 of the nine, all best, the first leaves five at 0.
ScheduleData NineAlikeOneApart() {
  ScheduleData data = TenCropsAlike();
  for (Crop& crop : data.Crops) {
    crop.Area = {};
    crop.Area[1] = 36;
    crop.GrossMargin = 133.28F;
  }
  Crop& apart = data.Crops.back();
  apart.Area[1] = 28;
  apart.Area[2] = 4;
  apart.GrossMargin = 99.99F;
  return data;
}

/// Item 7 of the main menu from the program's start to the first result table, with the model
/// files of an LP run of the data and the ranges typed.
/// The ranges are around the real solution, or from 0 to `top`.
void SearchThroughTheProgram(benchmark::State& state, ScheduleData (*make_data)(), float top) {
  const ScheduleData data = make_data();
  const ReducedModel model = ReducedModelOf(data, greenhouse::Technique::kLinear);
  const SolverAnswer answer = ilp::Solve(model);
  const std::vector<SearchRange> ranges =
      top == 0 ? RangesAround(answer)
               : std::vector<SearchRange>(data.Crops.size(), {.From = 0, .To = top});
  std::string keys = " 7\n";
  for (const SearchRange& range : ranges)
    keys += NumberText(range.From) + "\n" + NumberText(range.To) + "\n";
  for (auto _ : state) {
    TestPc pc;
    WriteCropFile(pc.Folder, "default.sch", data.Crops);
    pc.Folder.WriteText(kReducedModelFile, ReducedModelText(model));
    pc.Folder.WriteText(kSolutionFile, SolutionText(answer));
    pc.Run(RunOptimizationModule, keys);
    if (pc.Console.Row(1) != "OUTPUT TABLE  I :") state.SkipWithError("No result table");
  }
}
BENCHMARK_CAPTURE(SearchThroughTheProgram, ten_distinct_crops, TenCropData, 0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SearchThroughTheProgram, ten_crops_alike, TenCropsAlike, 10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SearchThroughTheProgram, nine_alike_one_apart, NineAlikeOneApart, 30)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace greenhouse::scheduling
