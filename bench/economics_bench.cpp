#include <benchmark/benchmark.h>

#include "economics/analysis_screen.h"
#include "support/test_pc.h"

namespace greenhouse::economics {
namespace {

/// A greenhouse that pays for itself at every rate: the search runs all 600 trials, and shows its
/// tables and graphs at the first and the last.
void BenchSearchOfSixHundredTrials(benchmark::State& state) {
  Evaluation evaluation;
  EconomicDataSet& data = evaluation.Data;
  data.Investments[0] = {
      .Cost = 100000, .ServiceLife = 20, .DepreciationLife = 20, .DepreciationSchedule = 1};
  data.Revenues[0].Amounts.fill(1e6F);
  data.Costs[2].Amounts.fill(1000);
  data.Loan = {.Amount = 50000,
               .Interest = 8,
               .Life = 10,
               .PaymentsPerYear = 12,
               .TaxRate = 28,
               .ExpectedReturn = 10};
  for (auto _ : state) {
    TestPc pc;
    Pc machine{.Console = pc.Console, .Folder = pc.Folder, .Launcher = pc.Launcher};
    pc.Console.Type("\nx\nx\nx\nx");
    RunEconomicAnalysis(machine, evaluation);
    if (pc.Folder.ReadText("ODRE.rlt").find("in 600 trials") == std::string::npos) {
      state.SkipWithError("The search did not run all its trials");
    }
  }
}
BENCHMARK(BenchSearchOfSixHundredTrials)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace greenhouse::economics
