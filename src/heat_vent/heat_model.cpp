/*
 * Takes a house from its dimensions to its pipes, boiler and heating bill. ComputeAreas feeds
 * ComputeHeatLoss, and both feed ComputeSystemRequirements. On the cost side MeanTemperatures
 * turns degree days into temperatures, ComputeHeatingCost prices each glazing month by month, and
 * the yearly total and the monthly series both read its kYour row. The functions keep no state and
 * do not test their divisors, so bay sizes, pipe heats, U values and spacing of 0 must be ruled
 * out beforehand.
 */
#include "heat_vent/heat_model.h"

#include <algorithm>
#include <cmath>

#include "text/numbers.h"

namespace greenhouse::heat_vent {

// Two bays of 30 by 100 ft with walls of 10 ft give a floor of 6000 ft², a roof of 7200 ft² and
// walls of (2 * 30 * 2 + 100 * 2) * 10 = 3200 ft².
HouseAreas ComputeAreas(const HouseDesign& house) {
  HouseAreas areas;
  areas.Roof = house.BayCount * house.BayWidth * house.BayLength * 1.2F;
  // The house is one bay long and BayCount bays wide.
  areas.Wall = (house.BayCount * house.BayWidth * 2 + house.BayLength * 2) * house.BayHeight;
  areas.Surface = areas.Roof + areas.Wall;
  areas.Floor = house.BayCount * (house.BayWidth * house.BayLength);
  return areas;
}

HeatLoss ComputeHeatLoss(const HouseDesign& house, const HouseAreas& areas) {
  const float roof = house.DesignTempDiff * house.RoofU * areas.Roof;
  const float wall = house.DesignTempDiff * house.WallU * areas.Wall;
  return {.Roof = roof, .Wall = wall, .Total = roof + wall};
}

namespace {

/// The roof pipes run along every bay, the wall pipes round the house.
PipeRuns RunsOf(const HouseDesign& house, float roof_heat, float wall_heat, float pipe_heat) {
  // Heat divided by what one pipe along the whole path gives is the number of pipes side by side,
  // not rounded. With two bays of 100 ft, a roof loss of 170000 Btu/hr and a pipe of 170
  // Btu/hr/ft, each bay takes 170000 / (2 * 100 * 170) = 5.
  return {.PerBay = roof_heat / (house.BayCount * house.BayLength * pipe_heat),
          .PerWall =
              wall_heat / (pipe_heat * ((house.BayLength + house.BayCount * house.BayWidth) * 2))};
}

}  // namespace

SystemRequirements ComputeSystemRequirements(const HouseDesign& house, const HouseAreas& areas,
                                             const HeatLoss& loss) {
  SystemRequirements result;
  HeatingColumn& plain = result.WithoutFloorHeat;
  plain.PipeHeat = loss.Total;
  plain.BoilerSize = loss.Total / kBoilerHorsepower;
  plain.Plain = RunsOf(house, loss.Roof, loss.Wall, house.PlainPipeHeat);
  plain.Finned = RunsOf(house, loss.Roof, loss.Wall, house.FinPipeHeat);

  HeatingColumn& floor = result.WithFloorHeat;
  floor.FloorHeat = areas.Floor * house.FloorHeatRate;
  // The pipes supply only what the floor does not.
  floor.PipeHeat = loss.Total - floor.FloorHeat;
  floor.BoilerSize = floor.FloorHeat / kBoilerHorsepower;
  // The wall pipes still carry the full wall loss, so the floor's heat comes off the roof pipes
  // alone.
  floor.Plain = RunsOf(house, floor.PipeHeat - loss.Wall, loss.Wall, house.PlainPipeHeat);
  floor.Finned = RunsOf(house, floor.PipeHeat - loss.Wall, loss.Wall, house.FinPipeHeat);

  // Three times the width of all bays, plus the 10 % waste.
  result.HeaderPipeLength = house.BayWidth * house.BayCount * 3.3F;
  // Area over spacing is the length of pipe: 6000 ft² at 1.5 ft takes 4000 ft, and 4200 ft with
  // the waste.
  result.DistributionPipeLength = areas.Floor * 1.05F / house.DistributionSpacing;
  return result;
}

// The order matters as much as the values. FuelOfType counts types by position, the row names of
// the fuel screen run parallel to it, and the fuel comparison finds propane by its index.
const std::array<Fuel, kFuelCount> kFuels = {{
    {'1', "Anthracite (hard)", 12910, 65, FuelClass::kCoal},
    {'2', "Semi-anthracite", 13770, 60, FuelClass::kCoal},
    {'3', "Low volatile bituminous", 14340, 65, FuelClass::kCoal},
    {'4', "Med. volatile bituminous", 13840, 60, FuelClass::kCoal},
    {'5', "High volatile bituminous", 11920, 55, FuelClass::kCoal},
    {'6', "Sub-bituminous", 9045, 55, FuelClass::kCoal},
    {'7', "Fuel Oil No. 1", 134950, 70, FuelClass::kOil},
    {'8', "Fuel Oil No. 2", 138800, 70, FuelClass::kOil},
    {'9', "Fuel Oil No. 4", 146950, 68, FuelClass::kOil},
    {'A', "Fuel Oil No. 5", 152000, 67, FuelClass::kOil},
    {'B', "Fuel Oil No. 6", 153350, 65, FuelClass::kOil},
    {'C', "Natural gas", 1000, 75, FuelClass::kGas},
    {'D', "Manufactured gas", 550, 70, FuelClass::kGas},
    {'E', "Propane (LP gas)", 2570, 75, FuelClass::kGas, 91690},
    {'F', "Butane", 3225, 75, FuelClass::kGas, 102000},
    {'G', "Green chips (wood)", 4500, 60, FuelClass::kWood},
    {'H', "Dried pellets (wood)", 8500, 60, FuelClass::kWood},
}};

// A type out of range takes the nearest end of the table, so 0 gives the first fuel and 20 the
// last, and at() cannot throw.
const Fuel& FuelOfType(int type) { return kFuels.at(std::clamp(type, 1, kFuelCount) - 1); }

std::string_view PriceUnit(FuelClass fuel_class) {
  switch (fuel_class) {
    case FuelClass::kOil:
      return "<$/gal> ";
    case FuelClass::kGas:
      return "<$/ft^3>";
    default:
      return "<$/lb>  ";
  }
}

std::string_view FuelPriceLabel(FuelClass fuel_class) {
  switch (fuel_class) {
    case FuelClass::kCoal:
      return "9.  Fuel <Coal>, Unit Price in <$/lb>     *   :";
    case FuelClass::kOil:
      return "9.  Fuel <Oils>, Unit Price in <$/gal>    *   :";
    case FuelClass::kGas:
      return "9.  Fuel <Gases>, Unit Price in <$/ft^3>  *   :";
    case FuelClass::kWood:
      return "9.  Fuel <Wood>, Unit Price in <$/lb>     *   :";
  }
  return "";
}

HeatingMonths MeanTemperatures(const HeatingMonths& degree_days) {
  HeatingMonths means{};
  for (int m = 0; m < kMonths; ++m) {
    // Degree days over days is the mean shortfall below 65 °F, and adding 0.5 before the floor
    // rounds it to a whole degree. 775 degree days in October are 775 / 31 = 25, a mean of 40 °F.
    means[m] = kDegreeDayBase - FloorToInt(degree_days[m] / kHeatMonthDays[m] + 0.5F);
  }
  return means;
}

float Sum(const HeatingMonths& values) {
  float sum = 0;
  for (const float value : values) sum += value;
  return sum;
}

// Fills a table of glazing by month. Each cost is the house's own heat loss priced in fuel, scaled
// by a factor for the glazing, so the kYour row with its factor of 1 is the plain cost.
HeatingCost ComputeHeatingCost(const HeatingCostInputs& inputs, const HouseAreas& areas) {
  const float mean_u = (inputs.RoofU + inputs.WallU) / 2;
  // Dividing by the house's mean U swaps its U value for that of the glazing when multiplied by ua
  // below. With 0.5 for both roof and wall, single glass gets 1.13 / 0.5 = 2.26, and 2.26 * 0.5 is
  // 1.13 again. The order is that of the Glazing enum.
  const std::array<float, kGlazings> factors = {1.13F / mean_u,
                                                0.65F / mean_u,
                                                1.15F / mean_u,
                                                0.8F / mean_u,
                                                0.622F / mean_u,
                                                0.34F / mean_u,
                                                1};
  HeatingMonths fuel_days{};
  for (int m = 0; m < kMonths; ++m) {
    // 24 hours a day, and the efficiency in percent.
    fuel_days[m] =
        kHeatMonthDays[m] / (inputs.HeatingFuel.HeatValue * inputs.HeatingFuel.Efficiency) * 2400;
  }
  const float ua = inputs.RoofU * areas.Roof + inputs.WallU * areas.Wall;
  // The share of the heat that fuel must still give: 0.8 when the sun gives 20 %.
  const float solar = (100 - inputs.SolarShare) / 100;

  HeatingCost cost;
  for (int t = 0; t < kGlazings; ++t) {
    for (int m = 0; m < kMonths; ++m) {
      // A month warmer than the set point costs nothing; without the floor at 0 it would lower the
      // annual sum.
      const float rise = std::max(inputs.SetPointTemp - inputs.MeanTemps[m], 0.0F);
      cost.Monthly[t][m] = factors[t] * fuel_days[m] * solar * inputs.FuelPrice * ua * rise;
      cost.Annual[t] += cost.Monthly[t][m];
    }
  }
  return cost;
}

TotalHeatingCost ComputeTotalHeatingCost(const HeatingCost& cost, float solar_share,
                                         float floor_area) {
  const float own = cost.Annual[kYour];
  // The annual cost already has the sun's share taken off, so dividing by the remaining share
  // brings back the full cost: $800 at 20 % is $1000 without the sun. A share of 100 % would
  // divide by 0.
  const float solar = (100 - solar_share) / 100;
  return {.WithoutSolarGain = RoundToDecimals(own / solar, 2),
          .WithSolarGain = RoundToDecimals(own, 2),
          .PerFloorAreaWithout = RoundToDecimals(own / (solar * floor_area), 2),
          .PerFloorAreaWith = RoundToDecimals(own / floor_area, 2)};
}

MonthlySeries HeatingCostSeries(const HeatingCost& cost) {
  const HeatingMonths& own = cost.Monthly[kYour];
  MonthlySeries series{};  // May to September stay 0.
  constexpr int kJanuary = 3;
  // Heating months start in October and the series in January, so own[3] to own[6] go to places 0
  // to 3 and own[0] to own[2] to places 9 to 11.
  for (int m = 0; m < 4; ++m) series[m] = own[kJanuary + m];  // January to April
  for (int m = 0; m < 3; ++m) series[9 + m] = own[m];         // October to December
  // Whole dollars; a real floor, since a cost may lie beyond any integer.
  for (float& amount : series) amount = std::floor(amount);
  return series;
}

}  // namespace greenhouse::heat_vent
