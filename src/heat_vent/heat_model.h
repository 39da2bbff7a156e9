// The heated house: its areas, its design heat loss, the pipes and boiler that replace that heat,
// and what the fuel for it costs month by month by the degree-day method. Lengths are feet, heat
// Btu, temperatures °F.
#pragma once

#include <array>
#include <string_view>

#include "common/monthly_series.h"

namespace greenhouse::heat_vent {

/// Heating months run from October to September.
using HeatingMonths = std::array<float, kMonths>;

inline constexpr std::array<std::string_view, kMonths + 1> kHeatMonthNames = {
    "OCT", "NOV", "DEC", "JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "ANNUAL"};
inline constexpr HeatingMonths kHeatMonthDays = {31, 30, 31, 31, 28, 31, 30, 31, 30, 31, 31, 30};

/// The base of the heating degree days, °F.
inline constexpr float kDegreeDayBase = 65;

/// What one horsepower of boiler gives, Btu/hr.
inline constexpr float kBoilerHorsepower = 33500;

struct HouseDesign {
  float BayWidth = 0;             ///< ft
  float BayLength = 0;            ///< ft
  float BayHeight = 0;            ///< ft, of the walls
  float BayCount = 0;             ///< bays side by side
  float RoofU = 0;                ///< Btu/ft²/hr/°F
  float WallU = 0;                ///< Btu/ft²/hr/°F
  float DesignTempDiff = 0;       ///< °F, inside less outside, for the boiler
  float FloorHeatRate = 0;        ///< Btu/ft²/hr that a heated floor gives
  float DistributionSpacing = 0;  ///< ft between the pipes under the floor
  float PlainPipeHeat = 0;        ///< Btu/hr/ft
  float FinPipeHeat = 0;          ///< Btu/hr/ft
};

struct HouseAreas {
  float Roof = 0;  ///< ft²; the roof is taken as 1.2 times the floor of the bays.
  float Wall = 0;  ///< ft²
  float Surface = 0;
  float Floor = 0;
};

struct HeatLoss {
  float Roof = 0;  ///< Btu/hr at the design temperature difference
  float Wall = 0;
  float Total = 0;
};

struct PipeRuns {
  float PerBay = 0;
  float PerWall = 0;
};

/// The heating of the house, without or with a heated floor.
struct HeatingColumn {
  float FloorHeat = 0;   ///< Btu/hr
  float PipeHeat = 0;    ///< Btu/hr
  float BoilerSize = 0;  ///< HP; with a heated floor, the boiler for the floor alone.
  PipeRuns Plain;
  PipeRuns Finned;
};

struct SystemRequirements {
  HeatingColumn WithoutFloorHeat;
  HeatingColumn WithFloorHeat;
  float HeaderPipeLength = 0;        ///< ft, with 10 % waste
  float DistributionPipeLength = 0;  ///< ft, with 5 % waste
};

HouseAreas ComputeAreas(const HouseDesign& house);
HeatLoss ComputeHeatLoss(const HouseDesign& house, const HouseAreas& areas);
SystemRequirements ComputeSystemRequirements(const HouseDesign& house, const HouseAreas& areas,
                                             const HeatLoss& loss);

// The fuels.

enum class FuelClass { kCoal, kOil, kGas, kWood };

struct Fuel {
  char Key = 0;  ///< What the user types to choose it.
  std::string_view Name;
  float HeatValue = 0;   ///< Btu per unit of its class
  float Efficiency = 0;  ///< % of a boiler that burns it
  FuelClass Class = FuelClass::kCoal;
  float LiquidHeatValue = 0;  ///< Btu/gal of a gas that is also sold as a liquid
};

inline constexpr int kFuelCount = 17;
extern const std::array<Fuel, kFuelCount> kFuels;

/// The fuel of a type from 1 to 17.
const Fuel& FuelOfType(int type);

/// "<$/gal> " and the like.
std::string_view PriceUnit(FuelClass fuel_class);

/// The label of the price among the design parameters.
std::string_view FuelPriceLabel(FuelClass fuel_class);

// The cost of heating.

/// The mean outside temperature of each month, °F, whole degrees.
HeatingMonths MeanTemperatures(const HeatingMonths& degree_days);

float Sum(const HeatingMonths& values);

inline constexpr int kGlazings = 7;

/// The glazings compared; the last is the house's own.
enum Glazing {
  kSingleGlass,
  kDoubleGlass,
  kSinglePe,
  kDoublePe,
  kDoublePeCloth,
  kDoublePeFoylon,
  kYour
};

struct HeatingCostInputs {
  float RoofU = 0;
  float WallU = 0;
  float SetPointTemp = 0;  ///< °F, inside at night
  float FuelPrice = 0;     ///< $ per unit of the fuel
  float SolarShare = 0;    ///< % of the heat that the sun gives
  Fuel HeatingFuel;
  HeatingMonths MeanTemps{};
};

struct HeatingCost {
  std::array<HeatingMonths, kGlazings> Monthly{};  ///< $
  std::array<float, kGlazings> Annual{};           ///< $
};

HeatingCost ComputeHeatingCost(const HeatingCostInputs& inputs, const HouseAreas& areas);

/// The house's own annual cost, rounded to cents.
struct TotalHeatingCost {
  float WithoutSolarGain = 0;  ///< $
  float WithSolarGain = 0;
  float PerFloorAreaWithout = 0;  ///< $/ft²
  float PerFloorAreaWith = 0;
};

TotalHeatingCost ComputeTotalHeatingCost(const HeatingCost& cost, float solar_share,
                                         float floor_area);

/// The house's own monthly cost in whole dollars, January first. May to September count as no
/// heating season and hold 0.
MonthlySeries HeatingCostSeries(const HeatingCost& cost);

}  // namespace greenhouse::heat_vent
