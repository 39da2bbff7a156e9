// Forced ventilation: the air flow that the house needs, the fans and window stages that move it,
// what the fans cost to run, and the evaporative pads that cool the air they draw in.
#pragma once

#include <array>
#include <string_view>

#include "common/monthly_series.h"

namespace greenhouse::heat_vent {

/// cfm per ft² of floor, before the house factor.
inline constexpr float kBaseAirFlow = 8;
inline constexpr float kHighestElevation = 8000;  ///< ft; the factor table ends there.

struct VentilationInputs {
  float Elevation = 0;       ///< ft above sea level
  float LightIntensity = 0;  ///< foot-candles, the most inside the house
  float TempRise = 0;        ///< °F from inlet to fan
  float PadFanDistance = 0;  ///< ft from inlet to fan
};

struct VentilationFactors {
  float Elevation = 1;
  float Light = 1;
  float TempRise = 1;
  float Distance = 1;
  float House = 1;
  float AirFlowRate = kBaseAirFlow;  ///< cfm/ft² of floor
};

/// Takes an elevation above the table as its top.
VentilationFactors ComputeVentilationFactors(const VentilationInputs& inputs);

inline constexpr std::array<std::string_view, kMonths> kVentMonthNames = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};
inline constexpr MonthlySeries kVentMonthDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

/// The two fan sizes compared with the user's, cfm.
inline constexpr std::array<float, 2> kStandardFans = {15000, 20000};

struct FanChoice {
  float FanSize = 15000;        ///< cfm
  float FanHP = 1.5F;           ///< HP
  float ElectricityFee = 0.1F;  ///< $/kW-hr
};

/// An air flow and the fans of 15000 cfm, of 20000 cfm and of the user's size that move it.
struct FanCount {
  float Cfm = 0;
  std::array<float, 3> Fans{};
};

struct FanDesign {
  FanCount PerBay;
  FanCount Total;
  std::array<float, 3> WindowOpening{};             ///< inches, at 1/6, 1/2 and full opening
  std::array<std::array<float, 3>, 3> StageFans{};  ///< by fan size, then by stage
};

FanDesign ComputeFanDesign(float floor_area, float air_flow_rate, float bay_width, float bay_count,
                           float fan_size);

/// Dollars a month, January first.
MonthlySeries VentilationCost(const MonthlySeries& hours_per_day, float fans, const FanChoice& fan);

/// The whole dollars of each month.
MonthlySeries WholeDollars(const MonthlySeries& amounts);

// Evaporative pads.

struct PadValues {
  float AirCapacity = 0;  ///< cfm per ft² of pad
  float FlowRate = 0;     ///< gal/min per ft of pad
  float SumpVolume = 0;   ///< gal per ft of pad
  float MakeupWater = 0;  ///< gal/min per 100 ft² of pad
};

inline constexpr PadValues kExcelsiorPad = {150, 1.0F / 3, 1.5F, 1};
inline constexpr PadValues kCellulosePad = {250, 0.6F, 1.5F, 1};

struct PadSize {
  float Area = 0;          ///< ft²
  float Height = 0;        ///< ft
  float PumpCapacity = 0;  ///< gal/min
  float SumpSize = 0;      ///< gal
  float MakeupWater = 0;   ///< gal/min
};

/// A pad as long as the house is wide, for the air of the fans.
PadSize SizePad(const PadValues& pad, float air_cfm, float pad_length);

}  // namespace greenhouse::heat_vent
