#include <benchmark/benchmark.h>

#include <array>
#include <cmath>

#include "scheduling/crop_file.h"
#include "scheduling/main_menu.h"
#include "scheduling/search/search.h"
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

/// The values that one search tries, beside its time.
void CountNodes(benchmark::State& state, const ReducedModel& model,
                const std::vector<SearchRange>& ranges) {
  const std::optional<SearchPoint> point = SearchBestPoint(model, ranges);
  state.counters["nodes"] = point ? static_cast<double>(point->Nodes) : 0;
}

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
  CountNodes(state, model, ranges);
}
BENCHMARK(BenchSearchOnTenCrops)->Unit(benchmark::kMillisecond);

/// Ten crops under rows over different sets of them, with many plans of equal or nearly equal
/// worth: margins of one value, of two without a common binary step, of tenths, and of three on
/// areas of three sizes; then margins of 1 under two rows, margins a cent apart, and margins of
/// 4798.08 and 3199.68 over wide ranges (0 to 79, 0 to 1000), under rows of any coefficients.
struct TiedRowsCase {
  std::vector<std::vector<double>> Rows;  // Coefficients, then the limit
  std::vector<double> Objective;
  float To = 0;  ///< Of every crop's range, from 0
};

TiedRowsCase TiedRows(int which) {
  using Case = TiedRowsCase;
  const std::array<Case, 8> cases = {{
      {.Rows = {{0, 1.5, 1, .624, .624, 0, 1.5, 1.5, 0, 0, 71},
                {1.5, 1.5, 1, .624, .624, 0, 1, 0, 1.5, 1.5, 111.98},
                {.624, 1.5, 0, .624, 1.5, .624, .624, 1, .624, 0, 83.66}},
       .Objective = std::vector<double>(10, 1),
       .To = 20},
      {.Rows = {{.624, .624, 0, .624, 0, 1, 1.5, .624, 0, 1, 122.999999},
                {1, .624, 0, 0, 1.5, 0, .624, 1, 0, 0, 45},
                {.624, 0, .624, .624, 1.5, 1, .624, 1.5, 1, 1, 100.93},
                {0, .624, .624, .624, 1, 1.5, 1.5, 1, 0, 1.5, 53},
                {1.5, 1, 1, 0, 1.5, .624, 1.5, 1.5, 1.5, 1.5, 98.999999},
                {1, 1.5, 1, 1, 1, 0, 0, 1.5, 1.5, 1, 90.999999}},
       .Objective = {4798.08, 3199.68, 3199.68, 4798.08, 3199.68, 3199.68, 4798.08, 4798.08,
                     3199.68, 4798.08},
       .To = 30},
      {.Rows = {{1, 3, 2, 2, 1, 1, 2, 1, 1, 2, 77.999999},
                {0, 3, 0, 2, 1, 3, 2, 0, 2, 1, 100.34},
                {2, 1, 2, 0, 0, 1, 1, 0, 1, 3, 51.96},
                {0, 0, 0, 0, 2, 2, 3, 3, 1, 0, 99.999999},
                {0, 1, 1, 1, 1, 2, 2, 0, 2, 1, 142},
                {0, 2, 1, 1, 2, 3, 1, 0, 1, 2, 153.11}},
       .Objective = {.1, .1, .1, .1, .1, .3, .1, .1, .3, .1},
       .To = 20},
      {.Rows = {{15.7, 36, 15.7, 0, 0, 0, 15.7, 19.2, 0, 36, 705},
                {19.2, 0, 0, 15.7, 19.2, 19.2, 36, 19.2, 36, 19.2, 1414.49},
                {19.2, 15.7, 36, 19.2, 15.7, 15.7, 0, 19.2, 0, 36, 2279},
                {0, 36, 15.7, 19.2, 0, 19.2, 0, 0, 15.7, 0, 1354},
                {36, 19.2, 36, 0, 36, 0, 0, 19.2, 0, 36, 401.28},
                {36, 0, 0, 19.2, 15.7, 0, 19.2, 19.2, 36, 15.7, 2286}},
       .Objective = {3840, 1632.8, 3840, 1632.8, 3840, 3768, 3768, 1632.8, 3768, 3768},
       .To = 30},
      {.Rows = {{57, 59, 74, 75, 82, 88, 91, 57, 98, 9, 10982},
                {92, 31, 92, 84, 61, 89, 61, 78, 19, 16, 10990}},
       .Objective = std::vector<double>(10, 1),
       .To = 30},
      {.Rows = {{8, 57, 22, 25, 31, 15, 72, 77, 8, 18, 2058.6},
                {87, 3, 20, 75, 12, 98, 43, 29, 44, 42, 5414.64},
                {73, 45, 29, 2, 61, 56, 77, 23, 1, 35, 5358},
                {33, 26, 81, 25, 53, 10, 96, 76, 85, 65, 7934},
                {100, 9, 86, 79, 46, 60, 100, 12, 100, 37, 4803},
                {58, 100, 2, 23, 90, 100, 48, 48, 21, 45, 4608}},
       .Objective = {196.24, 196.24, 196.24, 196.24, 196.24, 196.25, 196.23, 196.23, 196.23,
                     196.23},
       .To = 22},
      {.Rows = {{36, 73, 82, 9, 75, 80, 3, 61, 93, 88, 34074.999999},
                {58, 33, 98, 85, 53, 64, 86, 16, 43, 47, 18287},
                {30, 51, 90, 31, 94, 5, 93, 50, 10, 97, 16747.68},
                {60, 58, 20, 24, 16, 63, 2, 11, 80, 28, 9080.1},
                {19, 86, 10, 67, 95, 30, 4, 70, 89, 15, 14048.4}},
       .Objective = {3199.68, 4798.08, 3199.68, 4798.08, 3199.68, 3199.68, 3199.68, 3199.68,
                     4798.08, 3199.68},
       .To = 79},
      {.Rows = {{36, 73, 82, 9, 75, 80, 3, 61, 93, 88, 431329.999999},
                {58, 33, 98, 85, 53, 64, 86, 16, 43, 47, 231481},
                {30, 51, 90, 31, 94, 5, 93, 50, 10, 97, 211995.95},
                {60, 58, 20, 24, 16, 63, 2, 11, 80, 28, 114937.97},
                {19, 86, 10, 67, 95, 30, 4, 70, 89, 15, 177827.85}},
       .Objective = {3199.68, 4798.08, 3199.68, 4798.08, 3199.68, 3199.68, 3199.68, 3199.68,
                     4798.08, 3199.68},
       .To = 1000},
  }};
  return cases.at(static_cast<std::size_t>(which));
}

void BenchSearchUnderTiedRows(benchmark::State& state) {
  const TiedRowsCase chosen = TiedRows(static_cast<int>(state.range(0)));
  ReducedModel model{.VariableCount = 10, .Objective = chosen.Objective};
  for (const std::vector<double>& row : chosen.Rows) {
    model.Rows.push_back(
        {.Coefficients = std::vector<double>(row.begin(), row.end() - 1), .Limit = row.back()});
  }
  const std::vector<SearchRange> ranges(10, {.From = 0, .To = chosen.To});
  for (auto _ : state) benchmark::DoNotOptimize(SearchBestPoint(model, ranges));
  CountNodes(state, model, ranges);
}
BENCHMARK(BenchSearchUnderTiedRows)->DenseRange(0, 7)->Unit(benchmark::kMillisecond);

/// Ten crops worth 1 each, from 0 to 100, under two rows of two sizes: the best worth is found
/// at once, and the first point of it in the order of trying among very many.
void BenchSearchOverWideRanges(benchmark::State& state) {
  const ReducedModel model{
      .VariableCount = 10,
      .Rows = {{.Coefficients = {28, 36, 36, 28, 28, 36, 36, 36, 36, 36}, .Limit = 14448},
               {.Coefficients = {36, 0, 0, 28, 0, 36, 0, 0, 28, 28}, .Limit = 7475.999999}},
      .Objective = std::vector<double>(10, 1)};
  const std::vector<SearchRange> ranges(10, {.From = 0, .To = 100});
  for (auto _ : state) benchmark::DoNotOptimize(SearchBestPoint(model, ranges));
  CountNodes(state, model, ranges);
}
BENCHMARK(BenchSearchOverWideRanges)->Unit(benchmark::kMillisecond);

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
  CountNodes(state, model, ranges);
}
BENCHMARK_CAPTURE(SearchThroughTheProgram, ten_distinct_crops, TenCropData, 0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SearchThroughTheProgram, ten_crops_alike, TenCropsAlike, 10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SearchThroughTheProgram, nine_alike_one_apart, NineAlikeOneApart, 30)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace greenhouse::scheduling
