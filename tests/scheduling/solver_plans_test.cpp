#include <gmock/gmock.h>

#include <cmath>

#include "scheduling/results.h"
#include "scheduling/ten_crop_fixture.h"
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

}  // namespace
}  // namespace greenhouse::scheduling
