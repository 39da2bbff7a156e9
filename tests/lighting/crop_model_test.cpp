#include "lighting/crop_model.h"

#include <gmock/gmock.h>

#include <cmath>
#include <random>

#include "lighting/bench_area.h"

namespace greenhouse::lighting {
namespace {

using testing::ElementsAre;

CropPlanInputs DataMethod(float par_of_every_month, int crops, float cycle, float harvest) {
  CropPlanInputs inputs{.CropCount = crops,
                        .CycleDays = cycle,
                        .CriticalHarvestDay = harvest,
                        .Method = LightMethod::kData};
  inputs.MeasuredPar.fill(par_of_every_month);
  return inputs;
}

std::vector<float> HarvestDays(const CropPlan& plan) {
  std::vector<float> days;
  for (const Crop& crop : plan.Crops) days.push_back(crop.HarvestDay);
  return days;
}

TEST(CropPlan, SpreadsTheHarvestsAndGivesTheRemainderToTheFirstGaps) {
  // 365 / 7 = 52, remainder 1.
  EXPECT_THAT(HarvestDays(PlanCrops(DataMethod(1000, 7, 100, 100))),
              ElementsAre(100, 153, 205, 257, 309, 361, 48));
  EXPECT_THAT(HarvestDays(PlanCrops(DataMethod(1000, 1, 100, 365))), ElementsAre(365));
  // 365 / 52 = 7, remainder 1: from day 365 the crops of the next year start at day 8.
  const std::vector<float> weekly = HarvestDays(PlanCrops(DataMethod(1000, 52, 60, 365)));
  EXPECT_EQ(weekly[1], 8);
  EXPECT_EQ(weekly.back(), 358);
}

TEST(CropPlan, MovesTheStartBackByTheGrowthThatTheLightAllows) {
  // 20 mol/m² a day: the walk stops at 45 days, when 45 > 100 - 12 - .049 x 900 = 43.9; so the
  // crop starts 3.9 days before its nominal start, on day 96.1.
  const CropPlan plan = PlanCrops(DataMethod(20, 1, 100, 200));
  ASSERT_FALSE(plan.NeedsMoreLight);
  const Crop& crop = plan.Crops.front();
  // h = INT((200 - 96.1 - 100) / 2) = 1, and its remainder 1 goes to spacing.
  EXPECT_THAT(crop.Schedule, ElementsAre(87, 96, 104, 121, 140, 200));
  EXPECT_FLOAT_EQ(crop.CumulativePar, 61 * 20);
  EXPECT_EQ(crop.Yield, 795);  // .821 x 1220 - 194 = 807.6, above the most a plant gives
}

TEST(CropPlan, ACycleWithAFractionWalksBackFromAWholeDay) {
  // Two crops of 76.8 days from day 357: the second is harvested on day 357 + 182 + 1 - 365 = 175,
  // and its last 60 days begin on day 115, in April (10 mol/m² a day). Back through 25 days of
  // April (250 mol/m²) and then March at 40 a day, the walk stops at 35 days, when 35 > 76.8 - 12
  // - .049 x (250 + 10 x 40) = 32.95: the crop is sown on day 175 - 60 - 32.95 = 82.05. Taken
  // from its nominal start, 98.2 + 76.8 - 60, that first day would carry a rounding error, lie
  // in no month and see the light of the first crop's last day instead.
  CropPlanInputs inputs = DataMethod(0, 2, 76.8F, 357);
  inputs.MeasuredPar = {20, 20, 40, 10, 40, 20, 80, 40, 10, 20, 10, 80};
  const Crop crop = PlanCrops(inputs).Crops.at(1);
  EXPECT_EQ(crop.Schedule[kTransplant12], 115);
  EXPECT_EQ(crop.Schedule[kSow], 82);
}

TEST(CropPlan, UnderTheDataMethodADarkCropTakesTwentyMoreDays) {
  // 5 mol/m²: the walk runs to its limit of 60 days.
  const Crop crop = PlanCrops(DataMethod(5, 1, 100, 200)).Crops.front();
  EXPECT_EQ(crop.Schedule[kSow], 80);
  EXPECT_FLOAT_EQ(crop.Yield, 0.821F * 305 - 194);
  // A cycle of 100.5 days never has n = 60.5: the walk stops at 61 and takes its limit, so the
  // start moves 20 days from 99.5 to 79.5 (not 33.1 days, by g = 88.5 - .049 x 305).
  EXPECT_EQ(PlanCrops(DataMethod(5, 1, 100.5F, 200)).Crops.front().Schedule[kSow], 79);
  EXPECT_EQ(PlanCrops(DataMethod(1, 1, 100, 200)).Crops.front().Yield, 0);  // never below 0
}

TEST(CropPlan, UnderTheFormulaMethodSumsTheLightOfSixtyOneDays) {
  const CropPlanInputs inputs = {
      .CropCount = 1, .CycleDays = 100, .CriticalHarvestDay = 15, .Method = LightMethod::kFormula};
  const Crop crop = PlanCrops(inputs).Crops.front();
  // Days -45 to 15: .085 x (1035 + 120) + 61 x 4.42 x 2.23.
  EXPECT_NEAR(crop.CumulativePar, 699.4276, 0.001);
  EXPECT_NEAR(crop.Yield, 380.23, 0.001);
}

TEST(CropPlan, UnderTheFormulaMethodADarkCropAsksForMoreLight) {
  // Harvested on day 61: the walk starts on day 1, where the formula gives little but the factor.
  const CropPlanInputs inputs = {
      .CropCount = 1, .CycleDays = 100, .CriticalHarvestDay = 61, .Method = LightMethod::kFormula};
  EXPECT_TRUE(PlanCrops(inputs, 0.001F).NeedsMoreLight);
  EXPECT_FALSE(PlanCrops(inputs, kBuiltInLightFactor).NeedsMoreLight);
}

TEST(CropPlan, UnderTheDataMethodAWindowOverTheNewYearTakesTheLightOfDecember) {
  CropPlanInputs inputs = DataMethod(0, 1, 100, 20);
  inputs.MeasuredPar[0] = 1;     // January
  inputs.MeasuredPar[10] = 100;  // November
  inputs.MeasuredPar[11] = 10;   // December
  // Days -40 to 20 are November 21 to 30, all of December and January 1 to 20.
  EXPECT_FLOAT_EQ(PlanCrops(inputs).Crops.front().CumulativePar, 10 * 100 + 31 * 10 + 20 * 1);
}

TEST(CropPlan, NoStageOfAShortCycleEndsBeforeItStarts) {
  // 20 mol/m² a day, harvest on day 200. The walk stops at the first n with n > c - 12 - .98 n
  // or n = c - 40; the start moves from 200 - c by c - 60 - g, and h = INT((200 - start - c) / 2).
  // Spacing would fall at start + c - 77 + h + q, before the first transplanting at start + 7 + h
  // when c < 84; it then falls on the transplanting day and the stage between them has no days.
  struct Case {
    float Cycle;
    float Par;
    std::array<int, kEventCount> Schedule;
  };
  const Case cases[] = {
      // n = 20 = c - 40: g = 20, start 120, h = 10; spacing at 113.
      {60, 20, {111, 120, 137, 137, 140, 200}},
      // n = 35: g = 68 - .049 x 700 = 33.7, start 106.3, h = 6; spacing at 115.
      {80, 20, {97, 106, 119, 119, 140, 200}},
      // n = 36: g = 71 - .049 x 720 = 35.72, start 104.28, h = 6; spacing at 116.
      {83, 20, {95, 104, 117, 117, 140, 200}},
      // n = 37: g = 72 - .049 x 740 = 35.74, start 104.26, h = 5, q = 1: as the formulas give.
      {84, 20, {95, 104, 116, 117, 140, 200}},
      // 60 mol/m²: n = 13, g = 48 - .049 x 780 = 9.78, start 130.22, h = 4. Transplanting would
      // fall on 141, after the last 60 days begin on 140: both middle stages have no days.
      {60, 60, {121, 130, 140, 140, 140, 200}},
  };
  for (const Case& c : cases) {
    const CropPlan plan = PlanCrops(DataMethod(c.Par, 1, c.Cycle, 200));
    ASSERT_FALSE(plan.NeedsMoreLight) << c.Cycle;
    EXPECT_EQ(plan.Crops.front().Schedule, c.Schedule) << c.Cycle << " days, " << c.Par;

    // Three crops: step 121, remainder 2, so harvests on 200, 322 and 444 = 79. Under an even
    // light each moves as the first does, and its schedule is the first's 122 or 244 days later;
    // the third's stages run over the new year.
    const CropPlan three = PlanCrops(DataMethod(c.Par, 3, c.Cycle, 200));
    ASSERT_EQ(three.Crops.size(), 3);
    for (int i = 1; i < 3; ++i) {
      for (int event = 0; event < kEventCount; ++event) {
        EXPECT_EQ(three.Crops[i].Schedule[event], WrapDay(c.Schedule[event] + 122 * i))
            << c.Cycle << " days, crop " << i + 1 << ", event " << event;
      }
    }
  }
  // For instance the third of 80 days: sown on 350.3, its last 60 days from day 19.
  EXPECT_THAT(PlanCrops(DataMethod(20, 3, 80, 200)).Crops[2].Schedule,
              ElementsAre(341, 350, 363, 363, 19, 79));
}

TEST(CropPlan, KeepsEveryDayOfEveryScheduleInTheYear) {
  for (const LightMethod method : {LightMethod::kFormula, LightMethod::kData}) {
    for (const int count : {1, 2, 7, 13, 52}) {
      for (const float cycle : {60.0F, 100.5F, 250.7F, kLongestCycle}) {
        for (const float harvest : {1.0F, 200.0F, 365.0F}) {
          CropPlanInputs inputs = DataMethod(8, count, cycle, harvest);
          inputs.Method = method;
          const CropPlan plan = PlanCrops(inputs, 20);
          ASSERT_FALSE(plan.NeedsMoreLight);
          ASSERT_EQ(plan.Crops.size(), count);
          for (const Crop& crop : plan.Crops) {
            for (const int day : crop.Schedule) {
              ASSERT_GE(day, 1) << count << " crops of " << cycle << " days from " << harvest;
              ASSERT_LE(day, 365) << count << " crops of " << cycle << " days from " << harvest;
            }
          }
        }
      }
    }
  }
}

/// Days from one Julian day forward to another, 0 to 364.
int DaysForward(int from, int to) { return ((to - from) % 365 + 365) % 365; }

/// PRIME <= SOW <= TRANS4 <= SPACE4 <= TRANS12 <= TERM within less than a year: forward from
/// priming, each event comes no earlier than the one before it.
void ExpectInOrder(const Crop& crop, const std::string& what) {
  const std::array<int, kEventCount>& days = crop.Schedule;
  int from_prime = 0;
  for (int event = 1; event < kEventCount; ++event) {
    ASSERT_GE(days[event], 1) << what;
    ASSERT_LE(days[event], 365) << what;
    const int step = DaysForward(days[event - 1], days[event]);
    from_prime += step;
    ASSERT_EQ(from_prime, DaysForward(days[kPrime], days[event])) << what << ", event " << event;
  }
  EXPECT_EQ(DaysForward(days[kPrime], days[kSow]), 9) << what;
  EXPECT_EQ(DaysForward(days[kTransplant12], days[kTerminate]), 60) << what;
  EXPECT_LE(from_prime, 364) << what;
}

TEST(CropPlan, NoStageEndsBeforeItStartsForAnyLight) {
  std::mt19937 random(2212);  // NOLINT(cert-msc32-c,cert-msc51-cpp): the same sweep every run
  const auto uniform = [&](float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(random);
  };
  const auto whole = [&](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  // From a glimmer to far more than the sun gives, on a logarithmic scale.
  const auto light = [&] { return std::pow(10.0F, uniform(-2, 4)); };

  int plans = 0;
  int crops = 0;
  int bright = 0;  // crops sown as their last 60 days begin
  for (int trial = 0; trial < 2000; ++trial) {
    CropPlanInputs inputs{.CropCount = whole(1, 8) == 1 ? whole(1, kMostCrops) : whole(1, 4),
                          .CycleDays = whole(0, 1) == 0 ? static_cast<float>(whole(60, 335))
                                                        : uniform(kShortestCycle, kLongestCycle),
                          .CriticalHarvestDay = static_cast<float>(whole(1, 365)),
                          .Method = whole(0, 1) == 0 ? LightMethod::kFormula : LightMethod::kData};
    for (float& par : inputs.MeasuredPar) par = whole(0, 9) == 0 ? 0 : light();
    // The extremes: the shortest and the longest cycle, and the longest in the dark, which takes
    // the 20 days more that poor light may add.
    if (trial % 10 == 0) inputs.CycleDays = trial % 20 == 0 ? kShortestCycle : kLongestCycle;
    if (trial % 40 == 10) {
      inputs.Method = LightMethod::kData;
      inputs.MeasuredPar.fill(0);
    }
    // As the user would: more light until the plan can be finished.
    float factor = inputs.Method == LightMethod::kFormula ? light() : kBuiltInLightFactor;
    CropPlan plan = PlanCrops(inputs, factor);
    while (plan.NeedsMoreLight) plan = PlanCrops(inputs, factor *= 10);

    const std::string what =
        std::to_string(inputs.CropCount) + " crops of " + std::to_string(inputs.CycleDays) +
        " days from day " + std::to_string(inputs.CriticalHarvestDay) + ", method " +
        std::to_string(static_cast<int>(inputs.Method)) + ", factor " + std::to_string(factor);
    ASSERT_EQ(plan.Crops.size(), inputs.CropCount) << what;
    std::array<double, kStageCount> stage_days{};
    for (const Crop& crop : plan.Crops) {
      ExpectInOrder(crop, what);
      for (int stage = 0; stage < kStageCount; ++stage) {
        stage_days[stage] +=
            DaysForward(crop.Schedule[kSow + stage], crop.Schedule[kSow + stage + 1]);
      }
      bright += crop.Schedule[kSow] == crop.Schedule[kTransplant12] ? 1 : 0;
      ++crops;
    }
    // The bench area of each stage, over the year, is its days times its area per plant: as a
    // share of the last stage's, which every crop holds for 60 days.
    const BenchAreaUse use = ComputeBenchAreaUse(plan.Crops);
    std::array<double, kStageCount> shares{};
    for (const DayArea& day : use.Days) {
      for (int stage = 0; stage < kStageCount; ++stage) shares[stage] += day.Stage[stage];
    }
    for (int stage = 0; stage < kStageCount; ++stage) {
      EXPECT_NEAR(shares[stage] / shares[3],
                  stage_days[stage] * kAreaPerPlant[stage] / (stage_days[3] * kAreaPerPlant[3]),
                  1e-4)
          << what << ", stage " << stage + 1;
    }
    EXPECT_GE(use.ProductionBlock, 0) << what;
    EXPECT_LE(use.ProductionBlock, 1 + 1e-6) << what;
    ++plans;
  }
  EXPECT_EQ(plans, 2000);
  EXPECT_GT(crops, 5000);
  EXPECT_GT(bright, 200);  // the sweep reaches the bright light that the mend is for
}

TEST(CropPlan, AFractionOfADayNeverWrapsToDayZero) {
  EXPECT_EQ(WrapDay(365.5F), 365.5F);
  EXPECT_EQ(WrapDay(0.5F), 365.5F);
  EXPECT_EQ(WrapDay(366.0F), 1);
  EXPECT_EQ(WrapDay(413), 48);
  EXPECT_EQ(WrapDay(-39), 326);

  // 102 - 101.5 = .5 becomes day 365.5, which the light walk leaves where it is; it must not go
  // round once more to .5.
  const Crop crop = PlanCrops(DataMethod(1000, 1, 101.5F, 102)).Crops.front();
  EXPECT_THAT(crop.Schedule, ElementsAre(356, 365, 7, 25, 42, 102));
}

TEST(CalendarDate, NamesTheMonthAndTheDay) {
  const std::pair<int, std::string_view> cases[] = {
      {1, "  1/ 1"},  {31, "  1/ 31"},   {32, "  2/ 1"},    {59, "  2/ 28"},  {60, "  3/ 1"},
      {64, "  3/ 5"}, {304, "  10/ 31"}, {334, "  11/ 30"}, {335, "  12/ 1"}, {365, "  12/ 31"},
  };
  for (const auto& [day, date] : cases) EXPECT_EQ(CalendarDate(day), date) << day;
}

}  // namespace
}  // namespace greenhouse::lighting
