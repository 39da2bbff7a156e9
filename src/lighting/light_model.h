// The light that reaches a pot-plant crop in each month, from the sun and from supplemental lamps,
// and what the lamps' electricity costs.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace greenhouse::lighting {

inline constexpr int kMonthCount = 12;

/// January first.
using MonthValues = std::array<float, kMonthCount>;

/// A year of 365 days.
inline constexpr std::array<int, kMonthCount> kMonthDays = {31, 28, 31, 30, 31, 30,
                                                            31, 31, 30, 31, 30, 31};
inline constexpr std::array<std::string_view, kMonthCount> kMonthNames = {
    "JAN.", "FEB.", "MAR.", "APR.", "MAY ", "JUN.", "JUL.", "AUG.", "SEP.", "OCT.", "NOV ", "DEC."};

struct LightSetting {
  MonthValues SolarRadiation{};                       ///< langleys per day, outside
  std::array<std::string, kMonthCount> LampDuration;  ///< from and to hour, such as "18-06"
  MonthValues LampHours{};                            ///< hours per day, from the durations
  MonthValues LampIntensity{};                        ///< µmol/m²/s at the crop
  float LampsPerAcre = 0;
  float LampWatts = 0;     ///< W per lamp
  float Transmission = 0;  ///< the share of the outside PAR that reaches the crop
  float OffPeakRate = 0;   ///< $ per kWh
};

/// The light of one day of a month.
struct DailyPar {
  float SolarEnergy = 0;      ///< MJ/m² outside
  float SolarPar = 0;         ///< mol/m² outside
  float SupplementalPar = 0;  ///< mol/m² from the lamps
  float TotalPar = 0;         ///< mol/m² at the crop
};

/// Hours per day from a duration: its first two characters give the hour the lamps go on, its last
/// two the hour they go off. A duration that ends where it starts lasts 24 hours.
float LampHoursOf(std::string_view duration);

/// `month` counts from 0.
DailyPar ComputeDailyPar(const LightSetting& light, int month);

/// The lamps' share of the light at the crop, %; nothing when the crop gets no light at all.
std::optional<float> LampSharePercent(const DailyPar& par);

/// $ per acre, rounded to cents.
float MonthlyLightingCost(const LightSetting& light, int month);

/// Rounded to four decimals as the screen shows them.
float RoundTo4Decimals(float value);

}  // namespace greenhouse::lighting
