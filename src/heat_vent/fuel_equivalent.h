// What a million Btu of useful heat costs in each fuel, against a base fuel whose price is known.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "heat_vent/heat_model.h"

namespace greenhouse::heat_vent {

/// How a fuel is bought: coal and wood by the ton, oils by the gallon, gases by the therm.
enum class FuelUnit { kPound = 1, kGallon, kCubicFoot };

/// "lb", "gal" or "ft3", in any capitals.
std::optional<FuelUnit> FuelUnitOfText(std::string_view text);
std::string_view UnitText(FuelUnit unit);

/// "ton", "gal" or "therm".
std::string_view QuantityUnit(FuelUnit unit);

struct BaseFuel {
  float HeatValue = 0;  ///< Btu per unit
  FuelUnit Unit = FuelUnit::kGallon;
  float Efficiency = 0;  ///< % of the boiler
  float Price = 0;       ///< $ per ton, gallon or therm
};

/// For fuels by the ton, the MBTU that one ton gives; for the others, the gallons or therms that
/// one MBTU takes.
float NeedForOneMbtu(FuelUnit unit, float heat_value, float efficiency);

/// The price of a fuel by the ton, gallon or therm at which it costs as much as the base fuel.
float MarginalPrice(FuelUnit unit, float need, float cost_per_mbtu);

struct FuelEquivalent {
  float BaseNeed = 0;
  float CostPerMbtu = 0;  ///< $
  std::array<float, kFuelCount> Need{};
  std::array<float, kFuelCount> MarginalPrices{};
};

/// How the comparison buys a fuel of the heating table. Propane counts as a liquid here.
FuelUnit ComparisonUnit(int fuel_index);
float ComparisonHeatValue(int fuel_index);

FuelEquivalent CompareFuels(const BaseFuel& base);

}  // namespace greenhouse::heat_vent
