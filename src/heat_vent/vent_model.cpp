/*
 * Turns site conditions into an air flow, the air flow into fan counts and window openings, and
 * fans and hours into monthly costs; it also sizes the pads. The functions work on their arguments
 * alone and keep no state, so callers can repeat a calculation whenever an input changes. Three of
 * the four factors take exact table values at listed points and a formula between them; light has
 * only a straight line.
 */
#include "heat_vent/vent_model.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace greenhouse::heat_vent {
namespace {

using Point = std::pair<float, float>;

/// The factor at a point of its table, if the value is one.
template <std::size_t kSize>
std::optional<float> AtPoint(const std::array<Point, kSize>& points, float value) {
  for (const auto& [at, factor] : points) {
    if (value == at) return factor;
  }
  return std::nullopt;
}

float ElevationFactor(float elevation) {
  constexpr std::array<Point, 8> kPoints = {{{1000, 1.04F},
                                             {2000, 1.08F},
                                             {3000, 1.12F},
                                             {4000, 1.16F},
                                             {5000, 1.20F},
                                             {6000, 1.25F},
                                             {7000, 1.30F},
                                             {8000, 1.36F}}};
  if (elevation < 1000) return 1;
  // At 1500 ft no point matches, and the line gives 1500 * 0.04488 / 1000 + 0.986785, about 1.054,
  // between the table's 1.04 and 1.08.
  return AtPoint(kPoints, elevation).value_or(elevation * 0.04488F / 1000 + 0.986785F);
}

float LightFactor(float intensity) {
  if (intensity > 8000) return 1.6F;
  // The line meets both fixed values, 0.8 at 4000 and 1.6 at 8000, so the factor does not jump.
  if (intensity >= 4000) return intensity * 0.2F / 1000;
  return 0.8F;
}

float TempRiseFactor(float rise) {
  constexpr std::array<Point, 7> kPoints = {
      {{10, 0.7F}, {9, 0.78F}, {8, 0.88F}, {7, 1.0F}, {6, 1.17F}, {5, 1.4F}, {4, 1.75F}}};
  // Both ends are cut off first, so the cubic serves only between 4 and 10; at 7.5 it gives about
  // 0.94, between 1.0 and 0.88.
  if (rise > 10) return 0.7F;
  if (rise < 4) return 1.75F;
  return AtPoint(kPoints, rise)
      .value_or(4.535476F - 1.06158F * rise + 0.106666F * rise * rise -
                0.00388F * rise * rise * rise);
}

float DistanceFactor(float distance) {
  constexpr std::array<Point, 17> kPoints = {{{20, 2.24F},
                                              {25, 2.0F},
                                              {30, 1.83F},
                                              {35, 1.69F},
                                              {40, 1.58F},
                                              {45, 1.48F},
                                              {50, 1.41F},
                                              {55, 1.35F},
                                              {60, 1.29F},
                                              {65, 1.24F},
                                              {70, 1.20F},
                                              {75, 1.16F},
                                              {80, 1.12F},
                                              {85, 1.08F},
                                              {90, 1.05F},
                                              {95, 1.02F},
                                              {100, 1.0F}}};
  if (distance > 100) return 1;
  if (distance < 20) return 2.24F;
  return AtPoint(kPoints, distance)
      .value_or(2.811269F - 0.03748F * distance + 0.000198F * distance * distance);
}

}  // namespace

VentilationFactors ComputeVentilationFactors(const VentilationInputs& inputs) {
  VentilationFactors factors;
  // The cap makes anything higher land on the table's last point, so 9000 ft gives 1.36.
  factors.Elevation = ElevationFactor(std::min(inputs.Elevation, kHighestElevation));
  factors.Light = LightFactor(inputs.LightIntensity);
  factors.TempRise = TempRiseFactor(inputs.TempRise);
  factors.Distance = DistanceFactor(inputs.PadFanDistance);
  // With factors 1.04, 1.0 and 1.17 the product is about 1.22; a distance of 50 ft gives 1.41,
  // which wins, and the air flow becomes 8 * 1.41 = 11.28 cfm/ft².
  factors.House = std::max(factors.Elevation * factors.Light * factors.TempRise, factors.Distance);
  factors.AirFlowRate = kBaseAirFlow * factors.House;
  return factors;
}

FanDesign ComputeFanDesign(float floor_area, float air_flow_rate, float bay_width, float bay_count,
                           float fan_size) {
  const std::array<float, 3> sizes = {kStandardFans[0], kStandardFans[1], fan_size};
  // Counts stay fractional: 30000 cfm is 2 fans of 15000 or 1.5 of 20000. The fan size and the bay
  // count divide, so neither may be 0.
  const auto count = [&](float cfm) {
    FanCount result{.Cfm = cfm};
    for (int k = 0; k < 3; ++k) result.Fans[k] = cfm / sizes[k];
    return result;
  };

  FanDesign design;
  design.Total = count(floor_area * air_flow_rate);
  design.PerBay = count(design.Total.Cfm / bay_count);

  // For 30000 cfm over two bays of 30 ft this is 30000 / (4200 * 60) * 12, about 1.43 inches; the
  // stages then open 1.43, 4.29 and 8.57 inches.
  const float first = design.Total.Cfm / (4200 * bay_width * bay_count) * 12;
  design.WindowOpening = {first, first * 3, first * 6};
  for (int k = 0; k < 3; ++k) {
    const float fans = design.Total.Fans[k];
    design.StageFans[k] = {fans / 6, 3 * (fans / 6), fans};
  }
  return design;
}

MonthlySeries VentilationCost(const MonthlySeries& hours_per_day, float fans,
                              const FanChoice& fan) {
  constexpr float kKilowattsPerHp = 0.746F;
  MonthlySeries cost{};
  for (int m = 0; m < kMonths; ++m) {
    // Ten hours a day in January with 2 fans of 1.5 HP at $0.1 come to 10 * 31 * 2 * 1.5 * 0.746 *
    // 0.1, about 69.38 dollars.
    cost[m] = hours_per_day[m] * kVentMonthDays[m] * fans * fan.FanHP * kKilowattsPerHp *
              fan.ElectricityFee;
  }
  return cost;
}

MonthlySeries WholeDollars(const MonthlySeries& amounts) {
  MonthlySeries whole{};
  // Cents are cut, not rounded: 69.38 and 69.99 both become 69.
  for (int m = 0; m < kMonths; ++m) whole[m] = std::floor(amounts[m]);
  return whole;
}

PadSize SizePad(const PadValues& pad, float air_cfm, float pad_length) {
  PadSize size;
  // 30000 cfm through a pad of 150 cfm/ft² needs 200 ft², which at 60 ft long is 3.33 ft high.
  // Make-up water follows the area; pump and sump follow the length.
  size.Area = air_cfm / pad.AirCapacity;
  size.Height = size.Area / pad_length;
  size.PumpCapacity = pad_length * pad.FlowRate;
  size.SumpSize = pad_length * pad.SumpVolume;
  size.MakeupWater = size.Area * pad.MakeupWater / 100;
  return size;
}

}  // namespace greenhouse::heat_vent
