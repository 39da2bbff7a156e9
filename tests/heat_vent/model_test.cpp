/*
 * Checks the greenhouse calculations for heating, ventilation, pads and fuels against numbers
 * worked by hand, calling the model functions directly with no screen or file between. Heating
 * runs in stages: areas feed the heat loss, which feeds the pipe and boiler sizes, while a
 * separate chain turns monthly temperatures into costs and totals. Two helpers return fresh inputs
 * by value, so a test can change its copy without touching another. The 60-bay house recurs as
 * literals: its 432000 ft² of floor gives the air flow that later sizes the pads.
 */
#include <gmock/gmock.h>

#include "heat_vent/fuel_equivalent.h"
#include "heat_vent/heat_model.h"
#include "heat_vent/vent_model.h"

namespace greenhouse::heat_vent {
namespace {

using testing::FloatNear;

HouseDesign SixtyBays() {
  return {.BayWidth = 36, .BayLength = 200, .BayHeight = 10, .BayCount = 60};
}

TEST(HeatLoss, AreasOfAHouseOfSixtyBays) {
  const HouseAreas areas = ComputeAreas(SixtyBays());
  // The roof counts as 1.2 times the floor: 60 x 36 x 200 x 1.2.
  EXPECT_FLOAT_EQ(areas.Roof, 518400);  // 1.2 has no exact float
  EXPECT_EQ(areas.Wall, 47200);         // (60 x 36 x 2 + 200 x 2) x 10
  EXPECT_FLOAT_EQ(areas.Surface, 565600);
  EXPECT_EQ(areas.Floor, 432000);
}

TEST(HeatLoss, FloorHeatTakesAShareOfThePipeHeat) {
  HouseDesign house = SixtyBays();
  house.RoofU = 1;
  house.WallU = 0.5F;
  house.DesignTempDiff = 10;
  house.FloorHeatRate = 2;
  house.DistributionSpacing = 2;
  house.PlainPipeHeat = 100;
  house.FinPipeHeat = 1000;
  const HouseAreas areas = ComputeAreas(house);
  const HeatLoss loss = ComputeHeatLoss(house, areas);
  // Each loss is U x area x temperature difference: 1 x 518400 x 10 for the roof, 0.5 x 47200 x 10
  // for the walls.
  EXPECT_FLOAT_EQ(loss.Roof, 5184000);
  EXPECT_EQ(loss.Wall, 236000);
  EXPECT_FLOAT_EQ(loss.Total, 5420000);

  const SystemRequirements system = ComputeSystemRequirements(house, areas, loss);
  EXPECT_EQ(system.WithoutFloorHeat.FloorHeat, 0);
  EXPECT_FLOAT_EQ(system.WithoutFloorHeat.BoilerSize, 5420000 / 33500.0F);
  // 5184000 Btu/hr over 60 bays of 200 ft at 100 Btu/hr/ft.
  EXPECT_FLOAT_EQ(system.WithoutFloorHeat.Plain.PerBay, 4.32F);
  // 236000 over 100 Btu/hr/ft round (200 + 2160) x 2 ft of wall.
  EXPECT_FLOAT_EQ(system.WithoutFloorHeat.Plain.PerWall, 236000 / (100.0F * 4720));
  EXPECT_FLOAT_EQ(system.WithoutFloorHeat.Finned.PerBay, 0.432F);

  const HeatingColumn& with = system.WithFloorHeat;
  // 2 Btu/hr/ft² over 432000 ft² of floor; the pipes carry what is left, 5420000 - 864000.
  EXPECT_EQ(with.FloorHeat, 864000);
  EXPECT_FLOAT_EQ(with.PipeHeat, 4556000);
  EXPECT_FLOAT_EQ(with.BoilerSize, 864000 / 33500.0F);  // the boiler of the floor alone
  // Floor heat relieves only the pipes in the bays. The walls keep their full 236000, so the bays
  // drop from 4.32 to 3.6 pipes while the wall pipes stay equal.
  EXPECT_FLOAT_EQ(with.Plain.PerBay, (4556000 - 236000) / 1200000.0F);
  EXPECT_EQ(with.Plain.PerWall, system.WithoutFloorHeat.Plain.PerWall);
  EXPECT_FLOAT_EQ(system.HeaderPipeLength, 2160 * 3.3F);
  EXPECT_FLOAT_EQ(system.DistributionPipeLength, 432000 * 1.05F / 2);
}

// The heating year starts in October, so January has index 3. The degree days per day are rounded
// before they are taken from 65: November's 24.5 becomes 25 and gives 40, whereas rounding 65 -
// 24.5 = 40.5 up would give 41.
TEST(HeatingCost, MeanTemperatureOfEachMonth) {
  HeatingMonths degree_days{};
  degree_days[3] = 1209;  // January: 39 a day
  degree_days[0] = 341;   // October: 11 a day
  degree_days[1] = 735;   // November: 24.5 a day, which goes up
  const HeatingMonths means = MeanTemperatures(degree_days);
  EXPECT_EQ(means[3], 26);
  EXPECT_EQ(means[0], 54);
  EXPECT_EQ(means[1], 40);
  // A month without degree days gets the base temperature itself.
  EXPECT_EQ(means[6], 65);
}

HeatingCostInputs OneColdJanuary() {
  HeatingCostInputs inputs{.RoofU = 1,
                           .WallU = 1,
                           .SetPointTemp = 65,
                           .FuelPrice = 1,
                           .SolarShare = 0,
                           .HeatingFuel = FuelOfType(12)};  // natural gas, 1000 Btu/ft³, 75 %
  // A mean equal to the set point costs nothing, so January alone makes up the annual cost.
  inputs.MeanTemps.fill(65);
  inputs.MeanTemps[3] = 55;
  return inputs;
}

TEST(HeatingCost, FollowsTheDegreeDaysOfEachMonth) {
  const HouseAreas areas{.Roof = 100, .Wall = 0, .Surface = 100, .Floor = 80};
  const HeatingCost cost = ComputeHeatingCost(OneColdJanuary(), areas);
  // 100 Btu/hr/°F x 10 °F x 24 hours x 31 days / (1000 Btu/ft³ x 0.75) x 1 $/ft³
  EXPECT_FLOAT_EQ(cost.Monthly[kYour][3], 992);
  // Other coverings scale the cost by their own U over the mean of RoofU and WallU. Both are 1
  // here, so the bare factor shows.
  EXPECT_FLOAT_EQ(cost.Monthly[kSingleGlass][3], 1.13F * 992);
  EXPECT_FLOAT_EQ(cost.Monthly[kDoublePeFoylon][3], 0.34F * 992);
  EXPECT_EQ(cost.Monthly[kYour][4], 0);
  EXPECT_FLOAT_EQ(cost.Annual[kYour], 992);

  HeatingCostInputs sunny = OneColdJanuary();
  sunny.SolarShare = 20;
  const HeatingCost with_sun = ComputeHeatingCost(sunny, areas);
  EXPECT_FLOAT_EQ(with_sun.Annual[kYour], 793.6F);
  // The costs passed in already have the solar share taken off, so the total without sun has to
  // undo it: 793.6 / (1 - 0.20) = 992. Dividing by 80 ft² of floor then gives 12.4.
  const TotalHeatingCost total = ComputeTotalHeatingCost(with_sun, 20, areas.Floor);
  EXPECT_FLOAT_EQ(total.WithoutSolarGain, 992);
  EXPECT_FLOAT_EQ(total.WithSolarGain, 793.6F);
  EXPECT_FLOAT_EQ(total.PerFloorAreaWithout, 12.4F);
  EXPECT_FLOAT_EQ(total.PerFloorAreaWith, 9.92F);
}

TEST(HeatingCost, TheSeriesHasNoSummerAndWholeDollars) {
  HeatingCost cost;
  // Each month's value names its index, so a wrong rotation shows up, and the .99 shows that cents
  // are dropped rather than rounded.
  for (int m = 0; m < kMonths; ++m) cost.Monthly[kYour][m] = 100.0F * (m + 1) + 0.99F;
  // October first in, January first out; May to September give 0 whatever they cost.
  const MonthlySeries expected = {400, 500, 600, 700, 0, 0, 0, 0, 0, 100, 200, 300};
  EXPECT_EQ(HeatingCostSeries(cost), expected);
  // A cost beyond a thousand million dollars is written as it is, not cut short.
  cost.Monthly[kYour][3] = 5e12F;
  EXPECT_EQ(HeatingCostSeries(cost)[0], 5e12F);
}

// Light and temperature rise stop at limits: light of 3000 still gives 0.8, the same as 4000, and
// 9000 gives 1.6 although 5000 gives 1.0.
TEST(VentilationFactors, ExactPointsAndCurvesBetweenThem) {
  const struct {
    VentilationInputs Inputs;
    float Elevation, Light, TempRise, Distance;
  } cases[] = {
      {{9000, 4000, 6, 200}, 1.36F, 0.8F, 1.17F, 1.0F},
      {{500, 3000, 11, 19}, 1.0F, 0.8F, 0.7F, 2.24F},
      {{1500, 5000, 6.5F, 22}, 1.054105F, 1.0F, 1.0763F, 2.082541F},
      {{3000, 9000, 3, 45}, 1.12F, 1.6F, 1.75F, 1.48F},
  };
  for (const auto& c : cases) {
    const VentilationFactors factors = ComputeVentilationFactors(c.Inputs);
    EXPECT_THAT(factors.Elevation, FloatNear(c.Elevation, 1e-5F)) << c.Inputs.Elevation;
    EXPECT_THAT(factors.Light, FloatNear(c.Light, 1e-5F)) << c.Inputs.LightIntensity;
    // This tolerance is wider because 1.0763 is written to four decimals only.
    EXPECT_THAT(factors.TempRise, FloatNear(c.TempRise, 1e-4F)) << c.Inputs.TempRise;
    EXPECT_THAT(factors.Distance, FloatNear(c.Distance, 1e-5F)) << c.Inputs.PadFanDistance;
  }
}

TEST(VentilationFactors, TheHouseTakesTheLargerFactor) {
  const VentilationFactors near = ComputeVentilationFactors({0, 3000, 7, 40});
  EXPECT_FLOAT_EQ(near.House, 1.58F);  // 1 x 0.8 x 1 is below the distance's 1.58
  // 8 cfm/ft² x 1.58.
  EXPECT_FLOAT_EQ(near.AirFlowRate, 12.64F);
  const VentilationFactors far = ComputeVentilationFactors({2000, 6000, 5, 150});
  // Here the product, 1.8144, wins over the distance factor.
  EXPECT_FLOAT_EQ(far.House, 1.08F * 1.2F * 1.4F);
}

TEST(FanDesign, FansAndWindowStagesOfALargeHouse) {
  const FanDesign design = ComputeFanDesign(432000, 12.64F, 36, 60, 30000);
  EXPECT_FLOAT_EQ(design.Total.Cfm, 5460480);
  EXPECT_FLOAT_EQ(design.Total.Fans[0], 364.032F);
  EXPECT_FLOAT_EQ(design.Total.Fans[1], 273.024F);
  EXPECT_FLOAT_EQ(design.Total.Fans[2], 182.016F);
  EXPECT_FLOAT_EQ(design.PerBay.Cfm, 91008);
  // The first index picks the fan size, the second the stage. The stages run a sixth, half and all
  // of the 364.032 fans.
  EXPECT_FLOAT_EQ(design.StageFans[0][0], 60.672F);
  EXPECT_FLOAT_EQ(design.StageFans[0][1], 182.016F);
  EXPECT_FLOAT_EQ(design.StageFans[0][2], 364.032F);
  // 5460480 cfm through 2160 ft of window at 4200 cfm per ft² of opening, in inches.
  EXPECT_FLOAT_EQ(design.WindowOpening[0], 5460480 / (4200.0F * 2160) * 12);
  // The last stage moves six times the air of the first, so the opening grows from about 7.22 to
  // 43.34 inches.
  EXPECT_FLOAT_EQ(design.WindowOpening[2], design.WindowOpening[0] * 6);
}

TEST(FanDesign, MonthlyCostOfTheFans) {
  // Unlike the heating months, this series starts in January, so index 6 is July with its 31 days.
  MonthlySeries hours{};
  hours[0] = 10;
  hours[6] = 20.5F;
  const MonthlySeries cost =
      VentilationCost(hours, 4, {.FanSize = 15000, .FanHP = 2, .ElectricityFee = 0.1F});
  // 10 h x 31 days x 4 fans x 2 HP x 0.746 kW/HP x 0.1 $/kW-hr
  EXPECT_FLOAT_EQ(cost[0], 185.008F);
  EXPECT_FLOAT_EQ(cost[6], 379.2664F);
  EXPECT_EQ(cost[1], 0);
  EXPECT_EQ(WholeDollars(cost)[6], 379);
  // 3e10 does not fit a 32-bit integer, so it must come back unchanged.
  EXPECT_EQ(WholeDollars({3e10F})[0], 3e10F);
}

TEST(Pads, TheStandardPadsAndTheirTwin) {
  const PadSize excelsior = SizePad(kExcelsiorPad, 5460480, 2160);
  EXPECT_FLOAT_EQ(excelsior.Area, 36403.2F);
  EXPECT_THAT(excelsior.Height, FloatNear(16.853F, 0.0005F));
  EXPECT_THAT(excelsior.PumpCapacity, FloatNear(720, 0.0005F));
  EXPECT_FLOAT_EQ(excelsior.SumpSize, 3240);
  EXPECT_FLOAT_EQ(excelsior.MakeupWater, 364.032F);
  const PadSize cellulose = SizePad(kCellulosePad, 5460480, 2160);
  EXPECT_FLOAT_EQ(cellulose.Area, 21841.92F);
  // Pump capacity follows the pad's length, not its area: 0.6 gal/min x 2160 ft.
  EXPECT_FLOAT_EQ(cellulose.PumpCapacity, 1296);
  const PadSize own = SizePad({250, 0.6F, 1.5F, 1}, 5460480, 2160);
  // The same figures entered as an own pad must take the same arithmetic, hence exact equality.
  EXPECT_EQ(own.Area, cellulose.Area);
  EXPECT_EQ(own.MakeupWater, cellulose.MakeupWater);
}

TEST(FuelEquivalent, ComparesEveryFuelWithNumberTwoOil) {
  const FuelEquivalent result =
      CompareFuels({.HeatValue = 138800, .Unit = FuelUnit::kGallon, .Efficiency = 70, .Price = 1});
  EXPECT_THAT(result.BaseNeed, FloatNear(10.2923F, 1e-4F));  // 1000000 / 97160 gal
  EXPECT_THAT(result.CostPerMbtu, FloatNear(10.2923F, 1e-4F));
  constexpr int kNaturalGas = 11;
  // 1000000 / (1000 x 0.75) = 1333.3 ft³, counted in therms of 100 ft³.
  EXPECT_THAT(result.Need[kNaturalGas], FloatNear(13.3333F, 1e-4F));
  EXPECT_THAT(result.MarginalPrices[kNaturalGas], FloatNear(0.77193F, 1e-4F));
  EXPECT_THAT(result.Need[0], FloatNear(16.783F, 1e-3F));  // MBTU in a ton of anthracite
  // For a fuel sold by the ton, Need is the heat in a ton, not the amount per million Btu. The
  // matching price is therefore a product, 10.2923 x 16.783, where gas divides, 10.2923 / 13.3333.
  EXPECT_THAT(result.MarginalPrices[0], FloatNear(172.74F, 0.01F));
  constexpr int kPropane = 13;  // bought by the gallon here, at 91690 Btu/gal
  EXPECT_THAT(result.Need[kPropane], FloatNear(1e6F / (91690 * 0.75F), 1e-3F));
}

TEST(FuelEquivalent, ABaseFuelByTheTon) {
  const FuelEquivalent result =
      CompareFuels({.HeatValue = 12500, .Unit = FuelUnit::kPound, .Efficiency = 80, .Price = 100});
  // A base fuel in pounds is also priced by the ton, so the cost is 100 / 20 rather than 100 x 20.
  EXPECT_FLOAT_EQ(result.BaseNeed, 20);  // 12500 x 0.8 x 2000 / 1000000 MBTU per ton
  EXPECT_FLOAT_EQ(result.CostPerMbtu, 5);
}

}  // namespace
}  // namespace greenhouse::heat_vent
