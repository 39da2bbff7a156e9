#include "lighting/bench_area.h"

#include <gmock/gmock.h>

#include "lighting/yield_screens.h"
#include "text/errors.h"

namespace greenhouse::lighting {
namespace {

using testing::ElementsAre;

constexpr float kAcre = 43560;

Crop CropOf(std::array<int, kEventCount> schedule, float yield) {
  return {.HarvestDay = static_cast<float>(schedule[kTerminate]),
          .StartDay = static_cast<float>(schedule[kSow]),
          .CumulativePar = 0,
          .Yield = yield,
          .Schedule = schedule};
}

TEST(BenchArea, OneCropFillsTheBenchesOnItsLastStageDays) {
  const Crop crop = CropOf({10, 20, 30, 40, 100, 160}, 500);
  const BenchAreaUse use = ComputeBenchAreaUse(std::span(&crop, 1));
  EXPECT_THAT(use.ChangeDays, ElementsAre(20, 30, 40, 100, 160));
  EXPECT_FLOAT_EQ(use.Days[99].Stage[3], 1);
  EXPECT_FLOAT_EQ(use.Days[19].Total, 0.007F / 0.879F);
  EXPECT_EQ(use.Days[159].Total, 0);
  EXPECT_EQ(use.ProductionBlock, 1);
  // 10 days of .007, 10 of .111, 60 of .444 and 60 of .879, as shares of .879, over the year.
  EXPECT_NEAR(use.AreaUsed, (0.07 + 1.11 + 26.64 + 52.74) / 0.879 / 365, 1e-6);

  MonthValues prices{};
  prices[5] = 2;
  const MonthlyRevenue revenue =
      ComputeRevenue(std::span(&crop, 1), kAcre, use.ProductionBlock, prices, prices);
  // 500 g x 43560 ft² x 1 x .9 / 454 g per lb, harvested on day 160 in June.
  EXPECT_NEAR(revenue.Yield[5], 43176.21, 0.01);
  EXPECT_EQ(revenue.Harvests[5], 1);
  EXPECT_NEAR(revenue.TotalWholesale, 2 * 43176.21, 0.02);
  EXPECT_EQ(revenue.Yield[4] + revenue.Yield[6], 0);
}

TEST(BenchArea, ACropOfAShortCycleFillsTheBenchesInItsLastStageAlone) {
  // One crop of 80 days harvested on day 200 under the formula: the walk from day 140 stops at
  // 35 days, g = 68 - .049 x 710.91 = 33.17, so the crop is sown on 106.83; transplanting and
  // spacing both fall on 119.
  const CropPlanInputs inputs = {
      .CropCount = 1, .CycleDays = 80, .CriticalHarvestDay = 200, .Method = LightMethod::kFormula};
  const CropPlan plan = PlanCrops(inputs);
  ASSERT_EQ(plan.Crops.size(), 1);
  const Crop& crop = plan.Crops.front();
  EXPECT_THAT(crop.Schedule, ElementsAre(97, 106, 119, 119, 140, 200));
  // Days 140 to 200, those after 183 folded: .085 x 10047 + 61 x 4.42 x 2.23 = 1455.25, and
  // .821 x 1455.25 - 194 = 1000.8 is above the most a plant gives.
  EXPECT_EQ(crop.Yield, 795);

  const BenchAreaUse use = ComputeBenchAreaUse(plan.Crops);
  // 13 days of .007, 21 of .444 and 60 of .879, as shares of the busiest day's .879.
  EXPECT_EQ(use.Days[139].Stage[3], 1);
  EXPECT_EQ(use.Days[139].Total, 1);
  EXPECT_EQ(use.Days[199].Total, 0);
  EXPECT_EQ(use.ProductionBlock, 1);
  EXPECT_NEAR(use.AreaUsed, (13 * 0.007 + 21 * 0.444 + 60 * 0.879) / 0.879 / 365, 1e-6);

  MonthValues prices{};
  prices[6] = 0.5F;  // July, the month of day 200
  const MonthlyRevenue revenue =
      ComputeRevenue(plan.Crops, kAcre, use.ProductionBlock, prices, prices);
  // 795 g x 43560 ft² x 1 x .9 / 454 g per lb.
  EXPECT_NEAR(revenue.Yield[6], 68650.18, 0.01);
  EXPECT_NEAR(revenue.TotalWholesale, 34325.09, 0.01);
}

TEST(BenchArea, ShortCyclesOfOneCropOrSeveralFillTheBenchesInTheirLastStage) {
  // At 20 mol/m² a day under the data method, harvested on day 200, or on 200, 322 and 79 (the
  // schedules worked in the crop plan's test); no crop overlaps another, so the busiest days are
  // each crop's last 60 at .879 ft².
  struct Case {
    float Cycle;
    int SeedlingDays;  ///< from sowing to the first transplanting
    int TransplantedDays;
    int SpacedDays;
  };
  const Case cases[] = {{60, 17, 0, 3}, {80, 13, 0, 21}, {83, 13, 0, 23}, {84, 12, 1, 23}};
  MonthValues prices{};
  prices.fill(1);
  for (const Case& c : cases) {
    for (const int crops : {1, 3}) {
      CropPlanInputs inputs{.CropCount = crops,
                            .CycleDays = c.Cycle,
                            .CriticalHarvestDay = 200,
                            .Method = LightMethod::kData};
      inputs.MeasuredPar.fill(20);
      const CropPlan plan = PlanCrops(inputs);
      const BenchAreaUse use = ComputeBenchAreaUse(plan.Crops);
      EXPECT_EQ(use.ProductionBlock, 1) << c.Cycle << " days, " << crops;
      const float one_crop = c.SeedlingDays * 0.007F + c.TransplantedDays * 0.111F +
                             c.SpacedDays * 0.444F + 60 * 0.879F;
      EXPECT_NEAR(use.AreaUsed, crops * one_crop / 0.879 / 365, 1e-6) << c.Cycle << ", " << crops;

      // 1220 mol/m² give the most a plant yields: 795 g x 43560 ft² x .9 / 454 g per lb each.
      const MonthlyRevenue revenue =
          ComputeRevenue(plan.Crops, kAcre, use.ProductionBlock, prices, prices);
      EXPECT_NEAR(revenue.Yield[6], 68650.18, 0.01) << c.Cycle << ", " << crops;  // July
      EXPECT_NEAR(revenue.TotalYield, crops * 68650.18, 0.03) << c.Cycle << ", " << crops;
    }
  }
}

TEST(BenchArea, AStageOverTheNewYearCountsAtBothEnds) {
  const Crop crop = CropOf({300, 310, 320, 330, 340, 20}, 500);
  const BenchAreaUse use = ComputeBenchAreaUse(std::span(&crop, 1));
  int last_stage_days = 0;
  for (const DayArea& day : use.Days) last_stage_days += day.Stage[3] > 0 ? 1 : 0;
  EXPECT_EQ(last_stage_days, 26 + 19);  // 340 to 365, and 1 to 19
  EXPECT_EQ(use.Days[18].Stage[3], 1);
  EXPECT_EQ(use.Days[19].Stage[3], 0);
  EXPECT_EQ(use.ChangeDays.front(), 1);
}

TEST(BenchArea, WithoutAFallOfTheLastStageNothingIsHarvested) {
  // The last stage ends on day 1, so the year never sees it fall.
  const Crop crop = CropOf({280, 290, 300, 310, 306, 1}, 500);
  const BenchAreaUse use = ComputeBenchAreaUse(std::span(&crop, 1));
  EXPECT_EQ(use.ProductionBlock, 0);
  MonthValues prices{};
  prices.fill(1);
  EXPECT_EQ(ComputeRevenue(std::span(&crop, 1), kAcre, 0, prices, prices).TotalWholesale, 0);
}

TEST(BenchArea, TheProductionBlockIsTheFirstFallOnly) {
  // Two crops: the first harvest lets the last-stage share fall from 1 to .5.
  const std::array crops = {CropOf({40, 50, 60, 70, 100, 160}, 100),
                            CropOf({70, 80, 90, 100, 130, 190}, 100)};
  EXPECT_FLOAT_EQ(ComputeBenchAreaUse(crops).ProductionBlock, 0.5F);
}

TEST(BenchArea, RefusesCropsThatTakeNoArea) {
  const Crop crop = CropOf({5, 5, 5, 5, 5, 5}, 500);
  EXPECT_THROW(ComputeBenchAreaUse(std::span(&crop, 1)), ValueError);
}

TEST(BenchArea, TheScreenKeepsABlankBeforeEachShare) {
  // Shares of the peak, as the table holds them: the same columns as the area file.
  EXPECT_EQ(BenchAreaScreenLine(20, {.Stage = {0.25F, 0, 0, 0}, .Total = 0.25F}),
            " 20.000  0.250  0.000  0.000  0.000  0.250");
  // Values that would fill their field, or more, give up decimals rather than touch the one before.
  EXPECT_EQ(BenchAreaScreenLine(365, {.Stage = {123.456F, 1234.5678F, 0.5F, 99.9996F}, .Total = 1}),
            "365.000 123.46 1234.6  0.500 100.00  1.000");
}

}  // namespace
}  // namespace greenhouse::lighting
