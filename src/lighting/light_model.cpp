/*
 * Turns a month's radiation and lamp data into the daily light at the crop, the lamps' share of it
 * and their cost. Nothing is kept between calls: LampSharePercent works on the result of
 * ComputeDailyPar.
 */
#include "lighting/light_model.h"

#include "text/numbers.h"
#include "text/strings.h"

namespace greenhouse::lighting {

float LampHoursOf(std::string_view duration) {
  constexpr int kHourWidth = 2;
  const float on = LeadingNumber(Left(duration, kHourWidth));
  const float off = LeadingNumber(Skip(duration, Width(duration) - kHourWidth));
  // For "18-06" the lamps run past midnight: 24 - 18 + 6 = 12 hours.
  return off > on ? off - on : 24 - on + off;
}

DailyPar ComputeDailyPar(const LightSetting& light, int month) {
  DailyPar par;
  par.SolarEnergy = light.SolarRadiation[month] * 4.1868F / 100;  // 1 langley = 4.1868 J/cm²
  par.SolarPar = par.SolarEnergy * 2.0804F;
  // µmol/s over the hours: 3600 s per hour, a million µmol per mol.
  par.SupplementalPar = light.LampIntensity[month] * light.LampHours[month] * 3.6F / 1000;
  // Only the sunlight is reduced by the transmission; the lamp intensity is already the one at the
  // crop.
  par.TotalPar = par.SolarPar * light.Transmission + par.SupplementalPar;
  return par;
}

std::optional<float> LampSharePercent(const DailyPar& par) {
  if (par.TotalPar == 0) return std::nullopt;
  return RoundToDecimals(par.SupplementalPar / par.TotalPar * 100, 2);
}

float MonthlyLightingCost(const LightSetting& light, int month) {
  const float cost = light.LampHours[month] * static_cast<float>(kMonthDays[month]) *
                     light.LampIntensity[month] * light.LampsPerAcre * light.OffPeakRate *
                     light.LampWatts / 80000;
  return RoundToDecimals(cost, 2);
}

// The detour through text gives the number that the rounded digits spell.
float RoundTo4Decimals(float value) { return LeadingNumber(NumberText(RoundToDecimals(value, 4))); }

}  // namespace greenhouse::lighting
