#include <gmock/gmock.h>

#include "device_comparison/comparison_model.h"
#include "text/errors.h"

namespace greenhouse::device_comparison {
namespace {

TransportSystem Moving(float speed, float capacity, float relocation) {
  return {.Speed = {speed, speed, speed, speed, speed, speed},
          .RelocationTime = relocation,
          .Capacity = capacity};
}

/// D = (20, 10, 5) m; BASE at 1 m/cmin and YOUR at 2, ten pots a cycle, no relocation.
ComparisonParameters Example() {
  return {.Distance = {.Shed = 20, .Mainpath = 10, .Aisle = 5},
          .Base = Moving(1, 10, 0),
          .Your = Moving(2, 10, 0),
          .Revenue = 100,
          .OperatingCost = 70,
          .Repair = 1,
          .PotsEstimate = 5,
          .WageEstimate = 10};
}

TEST(ComparisonModel, WeighsTheHoursOfBothSystems) {
  const ComparisonCoefficients c = ComputeComparisonCoefficients(Example());
  // 35 m each way: 70 cmin a cycle, a thousand cycles for 10 000 pots, there and back.
  EXPECT_FLOAT_EQ(c.BaseHours, 10000.0F / 1000 * 70 * 2 / 60);
  EXPECT_FLOAT_EQ(c.YourHours, 10000.0F / 1000 * 35 * 2 / 60);
  EXPECT_FLOAT_EQ(c.ComparedArea, 200);
  EXPECT_NEAR(c.EstimatedSaving, 2.916667F, 1e-5);
  EXPECT_FLOAT_EQ(c.NetReturn, 30);
  EXPECT_NEAR(c.ReturnWithSaving, 31.916667F, 1e-4);

  EXPECT_NEAR(*ComputeComparisonValue(c, ComparisonCurve::kLaborSaving, 10, 5), 2.916667F, 1e-5);
  // No increase of production: the investment over the saving less the repairs.
  EXPECT_NEAR(*ComputeComparisonValue(c, ComparisonCurve::kPayoffYears, 19.16667F, 0), 10, 1e-4);
  // 10 % more: 1.1 x 31.91667 - 30 = 5.10833 a year.
  EXPECT_NEAR(*ComputeComparisonValue(c, ComparisonCurve::kPayoffYears, 51.0833F, 10), 10, 1e-3);
}

TEST(ComparisonModel, CountsRelocationTimeForEveryPot) {
  TransportSystem system = Moving(1, 10, 3);
  // 10 000 pots x 3 cmin = 300 minutes, besides 700 minutes of travel.
  EXPECT_FLOAT_EQ(HoursPerTenThousandPots({20, 10, 5}, system), (700.0F + 300) * 2 / 60);
}

TEST(ComparisonModel, EqualSystemsSaveNothing) {
  ComparisonParameters p = Example();
  p.Your = p.Base;
  const ComparisonCoefficients c = ComputeComparisonCoefficients(p);
  EXPECT_EQ(*ComputeComparisonValue(c, ComparisonCurve::kLaborSaving, 12, 40), 0);
  EXPECT_FLOAT_EQ(c.ReturnWithSaving, c.NetReturn - p.Repair);
  // a / (b / 100 x (30 - 1) - 1) at 50 %: 10 / 13.5.
  EXPECT_NEAR(*ComputeComparisonValue(c, ComparisonCurve::kPayoffYears, 10, 50), 10 / 13.5F, 1e-5);
}

TEST(ComparisonModel, LeavesAPayoffWithoutADenominatorUndefined) {
  ComparisonParameters p = Example();
  p.Your = p.Base;
  p.Repair = 0;  // Nothing is saved, at no cost: the payoff at 0 % never comes.
  const ComparisonCoefficients c = ComputeComparisonCoefficients(p);
  EXPECT_EQ(ComputeComparisonValue(c, ComparisonCurve::kPayoffYears, 10, 0), std::nullopt);
}

TEST(ComparisonModel, RefusesWhatMakesTheHoursUndefined) {
  ComparisonParameters p = Example();
  p.Your.Capacity = 0;
  EXPECT_THROW(ComputeComparisonCoefficients(p), ValueError);
  p = Example();
  p.Distance.Aisle = 0;
  EXPECT_THROW(ComputeComparisonCoefficients(p), ValueError);
  // The largest values that the screens take: a saving beyond single precision.
  p = Example();
  p.Base = Moving(1e-4F, 1e-4F, 0);
  p.Distance = {.Shed = 1e9F, .Mainpath = 1e-4F, .Aisle = 1e-4F};
  p.PotsEstimate = 1e9F;
  p.WageEstimate = 99999;
  EXPECT_THROW(ComputeComparisonCoefficients(p), ValueError);
}

}  // namespace
}  // namespace greenhouse::device_comparison
