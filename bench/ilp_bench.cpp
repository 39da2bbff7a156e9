// The solver on whole-number models of the kind that the scheduling program writes.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "scheduling/ten_crop_fixture.h"
#include "support/memory_folder.h"
#include "tools/ilp/solver.h"

namespace greenhouse::scheduling {
namespace {

constexpr int kYearModels = 40;

/// A whole number from `low` to `high`, the same on every machine for the same generator.
int Between(std::mt19937& random, int low, int high) {
  return low + static_cast<int>(random() % static_cast<std::uint32_t>(high - low + 1));
}

/// A figure of one decimal, from `low` to `high` tenths.
float Tenths(std::mt19937& random, int low, int high) {
  return static_cast<float>(Between(random, low, high)) / 10;
}

/// Ten crops at random through a year, every constraint on: each grows for 8 to 24 weeks, on a
/// small area first and a larger one later, with a week of heavy labour at the start, under
/// space, budget, labour and market rows.
ScheduleData YearData(int which) {
  std::mt19937 random(static_cast<std::uint32_t>(1000 + which));
  ScheduleData data;
  SetSystemDefaults(data);
  data.Planning.GrowingArea = static_cast<float>(Between(random, 20, 80) * 100);
  for (int week = 1; week <= kWeeks; ++week)
    data.Workers[week] = static_cast<float>(Between(random, 1, 4));
  for (int k = 0; k < kMostCrops; ++k) {
    Crop crop{.Name = "Crop " + std::to_string(k + 1),
              .OperatingCost = static_cast<float>(Between(random, 20, 200) * 10),
              .Return = 3000,
              .GrossMargin = static_cast<float>(Between(random, 50, 300)) / 100,
              .Plants = 1000,
              .TurnOver = 1};
    const int weeks = Between(random, 8, 24);
    const int start = Between(random, 1, kWeeks + 1 - weeks);
    const float small = Tenths(random, 80, 300);
    const float large = small + Tenths(random, 50, 300);
    const float heavy = Tenths(random, 10, 40);
    const float light = Tenths(random, 1, 8);
    for (int week = start; week < start + weeks; ++week) {
      crop.Area[week] = week < start + weeks / 3 ? small : large;
      crop.Labour[week] = week == start ? heavy : light;
    }
    data.Crops.push_back(crop);
    data.MarketLimits[k] = static_cast<float>(Between(random, 20, 200));
  }
  data.Options = {.UserMode = false,
                  .Maximise = true,
                  .Budget = true,
                  .Labour = true,
                  .Market = true,
                  .Method = TechniqueChoice::kInteger,
                  .OvertimeChoice = Overtime::kAllowed};
  data.Budget.LabourExcluded = Between(random, 50, 300) * 1000;
  return data;
}

/// The model as the solver reads it from its file. Where GREENHOUSE_YEAR_MODELS names a folder,
/// the file is also written there, as year_NN.dat, for a run of another solver.
ReducedModel YearModel(int which) {
  const std::string text =
      ReducedModelText(ReducedModelOf(YearData(which), greenhouse::Technique::kInteger));
  if (const char* folder = std::getenv("GREENHOUSE_YEAR_MODELS")) {
    const std::string name = (which < 10 ? "year_0" : "year_") + std::to_string(which) + ".dat";
    std::ofstream(std::filesystem::path(folder) / name) << text;
  }
  MemoryFolder folder;
  folder.WriteText(kReducedModelFile, text);
  return ReadReducedModel(folder);
}

std::vector<ReducedModel> YearModels() {
  std::vector<ReducedModel> models;
  for (int which = 0; which < kYearModels; ++which) models.push_back(YearModel(which));
  return models;
}

/// One model at a time, so that the slowest shows.
void BenchSolverOnYearModel(benchmark::State& state) {
  const ReducedModel model = YearModel(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    const SolverAnswer answer = ilp::Solve(model);
    if (!answer.Solved()) state.SkipWithError(answer.Failure.c_str());
  }
}
BENCHMARK(BenchSolverOnYearModel)->DenseRange(0, kYearModels - 1)->Unit(benchmark::kMillisecond);

/// All forty, one after the other.
void BenchSolverOnYearModels(benchmark::State& state) {
  const std::vector<ReducedModel> models = YearModels();
  for (auto _ : state) {
    for (const ReducedModel& model : models) benchmark::DoNotOptimize(ilp::Solve(model));
  }
}
BENCHMARK(BenchSolverOnYearModels)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace greenhouse::scheduling
