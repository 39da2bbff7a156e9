/*
 * Turns the price of a base fuel into dollars per million Btu of useful heat, then into the price
 * at which each fuel of kFuels would cost the same. CompareFuels runs the chain: the need of the
 * base fuel, the cost per MBTU, then the need and price of each fuel. The need is MBTU per ton for
 * pounds but gallons or therms per MBTU otherwise, so its users multiply in one case and divide in
 * the other.
 */
#include "heat_vent/fuel_equivalent.h"

#include "text/strings.h"

namespace greenhouse::heat_vent {
namespace {

constexpr float kMbtu = 1000000;  // Btu
constexpr float kPoundsPerTon = 2000;
constexpr int kPropane = 13;  // bought by the gallon, as a liquid

}  // namespace

std::optional<FuelUnit> FuelUnitOfText(std::string_view text) {
  const std::string lower = ToLower(Trim(text));
  if (lower == "lb") return FuelUnit::kPound;
  if (lower == "gal") return FuelUnit::kGallon;
  if (lower == "ft3") return FuelUnit::kCubicFoot;
  return std::nullopt;
}

std::string_view UnitText(FuelUnit unit) {
  switch (unit) {
    case FuelUnit::kPound:
      return "lb";
    case FuelUnit::kGallon:
      return "gal";
    case FuelUnit::kCubicFoot:
      return "ft3";
  }
  return "";
}

std::string_view QuantityUnit(FuelUnit unit) {
  switch (unit) {
    case FuelUnit::kPound:
      return "ton";
    case FuelUnit::kGallon:
      return "gal";
    case FuelUnit::kCubicFoot:
      return "therm";
  }
  return "";
}

float NeedForOneMbtu(FuelUnit unit, float heat_value, float efficiency) {
  switch (unit) {
    case FuelUnit::kPound:
      // 12910 Btu/lb at 65 % gives 12910 * 65 / 100 * 2000 / 1000000 = 16.78 MBTU a ton.
      return heat_value * efficiency / 100 * kPoundsPerTon / kMbtu;
    case FuelUnit::kGallon:
      // 134950 Btu/gal at 70 % leaves 94465 useful Btu, so one MBTU takes 10.59 gal.
      return kMbtu / (heat_value * efficiency / 100);
    case FuelUnit::kCubicFoot:
      // A therm is 100 ft³, so the percent and the hundred cancel.
      return kMbtu / (heat_value * efficiency);
  }
  return 0;
}

float MarginalPrice(FuelUnit unit, float need, float cost_per_mbtu) {
  // At $10 per MBTU, a ton that gives 16.78 MBTU may cost $167.80, and oil of which one MBTU takes
  // 10.59 gal may cost 10 / 10.59 = $0.94 a gallon.
  return unit == FuelUnit::kPound ? need * cost_per_mbtu : cost_per_mbtu / need;
}

FuelUnit ComparisonUnit(int fuel_index) {
  // Tested before the class, since kFuels lists propane as a gas. The index counts from 0 and must
  // follow any change of order in that table. Butane stays a gas here, though it too has a liquid
  // heat value.
  if (fuel_index == kPropane) return FuelUnit::kGallon;
  switch (kFuels.at(fuel_index).Class) {
    case FuelClass::kOil:
      return FuelUnit::kGallon;
    case FuelClass::kGas:
      return FuelUnit::kCubicFoot;
    default:
      return FuelUnit::kPound;
  }
}

float ComparisonHeatValue(int fuel_index) {
  const Fuel& fuel = kFuels.at(fuel_index);
  return fuel_index == kPropane ? fuel.LiquidHeatValue : fuel.HeatValue;
}

FuelEquivalent CompareFuels(const BaseFuel& base) {
  FuelEquivalent result;
  result.BaseNeed = NeedForOneMbtu(base.Unit, base.HeatValue, base.Efficiency);
  // The inverse of MarginalPrice: the base fuel's own price and need give the cost that the loop
  // below spreads over the table.
  result.CostPerMbtu =
      base.Unit == FuelUnit::kPound ? base.Price / result.BaseNeed : base.Price * result.BaseNeed;
  for (int k = 0; k < kFuelCount; ++k) {
    const FuelUnit unit = ComparisonUnit(k);
    result.Need[k] = NeedForOneMbtu(unit, ComparisonHeatValue(k), kFuels[k].Efficiency);
    result.MarginalPrices[k] = MarginalPrice(unit, result.Need[k], result.CostPerMbtu);
  }
  return result;
}

}  // namespace greenhouse::heat_vent
