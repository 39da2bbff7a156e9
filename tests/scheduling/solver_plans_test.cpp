#include <gmock/gmock.h>

#include <cmath>
#include <random>

#include "scheduling/results.h"
#include "scheduling/search/search.h"
#include "scheduling/ten_crop_fixture.h"
#include "text/decimal.h"
#include "tools/ilp/solver.h"

namespace greenhouse::scheduling {
namespace {

// The solver's plan, as the program reads it, meets every row that it was solved under when the
// results weigh it: with ten crops, both techniques and every mix of the added rows.
TEST(SolverPlans, AreNeverJudgedInfeasibleByTheirOwnRows) {
  for (const greenhouse::Technique method :
       {greenhouse::Technique::kLinear, greenhouse::Technique::kInteger}) {
    for (int mix = 0; mix < 8; ++mix) {
      ScheduleData data = TenCropData();
      // Figures that the model file's six-character fields cannot hold.
      for (Crop& crop : data.Crops) {
        for (float& area : crop.Area) area *= 1.0123457F;
        for (float& labour : crop.Labour) labour *= 1.0987654F;
        crop.OperatingCost *= 1.0123457F;
      }
      data.Options.Budget = (mix & 1) != 0;
      data.Options.Labour = (mix & 2) != 0;
      data.Options.Market = (mix & 4) != 0;
      const SolverAnswer answer = ilp::Solve(ReducedModelOf(data, method));
      ASSERT_TRUE(answer.Solved()) << answer.Failure;
      ASSERT_EQ(answer.Values.size(), kMostCrops);
      std::ranges::copy(answer.Values, data.Quantities.begin());
      const Results result = ComputeResults(data);
      EXPECT_TRUE(result.SpaceFits) << mix;
      for (int week = 1; week <= kWeeks; ++week)
        EXPECT_LE(result.UsedArea[week], 4000) << mix;  // 1 % more would pass
      if (data.Options.Budget) {
        EXPECT_TRUE(result.CropsWithinBudget) << mix;
      }
      if (data.Options.Labour) {
        for (int week = 1; week <= kWeeks; ++week) {
          EXPECT_LE(result.LabourNeed[week],
                    result.RegularCapacity[week] + result.OvertimeCapacity[week])
              << mix << ", week " << week;
        }
      }
      for (int crop = 0; crop < kMostCrops; ++crop) {
        if (data.Options.Market) {
          EXPECT_LE(data.Quantities[crop], data.MarketLimits[crop]);
        }
        if (method == greenhouse::Technique::kInteger) {
          EXPECT_EQ(data.Quantities[crop], std::floor(data.Quantities[crop]));
        }
      }
    }
  }
}

// A return of 99999 $ a week and m2 on 1E+08 m2 is an objective of about 1E+13, and two
// workers of a thousand million hours have a capacity above 1E+09: the solver takes such a model.
TEST(SolverPlans, LargeFiguresThatTheProgramAcceptsAreSolved) {
  ScheduleData data;
  SetSystemDefaults(data);
  Crop crop{.Name = "big", .GrossMargin = 99999};
  crop.Area[1] = 1e8F;
  crop.Labour[1] = 1;
  data.Crops = {crop};
  data.Planning.GrowingArea = 1e9;
  data.Planning.RegularHours = 1e9;
  data.Options = {.UserMode = false, .Maximise = true, .Labour = true};
  for (const greenhouse::Technique method :
       {greenhouse::Technique::kLinear, greenhouse::Technique::kInteger}) {
    const SolverAnswer answer = ilp::Solve(ReducedModelOf(data, method));
    ASSERT_TRUE(answer.Solved()) << answer.Failure;
    // 1E+09 / 1E+08.
    EXPECT_EQ(answer.Values[0], 10);
  }
}

// On random small models whose rows whole numbers often meet exactly, the solver's integer plan is
// worth as much as the best point that the search finds by trying every one of a box that holds
// every feasible plan, and it meets every row.
TEST(SolverPlans, TheIntegerPlanIsTheOptimum) {
  std::mt19937 random(20261230);
  const auto pick = [&](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  constexpr int kMost = 12;
  for (int trial = 0; trial < 300; ++trial) {
    const int crops = pick(2, 4);
    ReducedModel model{.Method = greenhouse::Technique::kInteger, .VariableCount = crops};
    for (int crop = 0; crop < crops; ++crop) {
      model.Objective.push_back(pick(10, 900) / 10.0);
      ModelRow bound{.Coefficients = std::vector<double>(crops, 0), .Limit = kMost};
      bound.Coefficients[crop] = 1;
      model.Rows.push_back(bound);
    }
    for (int k = pick(1, 3); k > 0; --k) {
      ModelRow row;
      long tenths = 0;  // of the row at a random point, which then meets it exactly
      for (int crop = 0; crop < crops; ++crop) {
        row.Coefficients.push_back(pick(1, 400) / 10.0);
        tenths += std::lround(row.Coefficients.back() * 10) * pick(0, kMost);
      }
      // Met exactly, or a hair below: x.999999.
      row.Limit = (static_cast<double>(tenths) * 100000 - pick(0, 1)) / 1e6;
      model.Rows.push_back(row);
    }
    const SolverAnswer answer = ilp::Solve(model);
    ASSERT_TRUE(answer.Solved()) << answer.Failure;
    const std::optional<SearchPoint> best =
        SearchBestPoint(model, std::vector<SearchRange>(crops, {.From = 0, .To = kMost}));
    ASSERT_TRUE(best);
    // In tenths, exactly: the plans may differ where worths tie, never in worth.
    long worth = 0;
    for (int crop = 0; crop < crops; ++crop)
      worth += std::lround(model.Objective[crop] * 10) * std::lround(answer.Values[crop]);
    EXPECT_EQ(static_cast<double>(worth) / 10, best->Objective) << "trial " << trial;
    for (const ModelRow& row : model.Rows) {
      long sum = 0;
      for (int crop = 0; crop < crops; ++crop)
        sum += std::lround(row.Coefficients[crop] * 10) * std::lround(answer.Values[crop]);
      EXPECT_LE(sum * 100000, std::llround(row.Limit * 1e6)) << "trial " << trial;
    }
  }
}

}  // namespace
}  // namespace greenhouse::scheduling
