/*
 * Supplies the built-in light values and the rules that a lamp duration must pass before it is
 * kept. DurationObjection tests length and quotes, and TypedDurationObjection runs it first and
 * then reads the hours. Months index the arrays directly, so they run from 0 to kMonthCount - 1.
 */
#include "lighting/lighting_data.h"

#include <array>
#include <utility>

#include "text/limits.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace greenhouse::lighting {

float BuiltInSolarRadiation(int month) {
  constexpr MonthValues kRadiation = {173.1F, 248.1F, 348.1F, 416.5F, 496.1F, 540.6F,
                                      516.3F, 458.6F, 396.1F, 303.1F, 200.3F, 158.9F};
  return kRadiation[month];
}

// The prices stay 0 here, from their own initialisers.
LightingData BuiltInLightingData() {
  LightingData data;
  LightSetting& light = data.Light;
  for (int month = 0; month < kMonthCount; ++month) {
    light.SolarRadiation[month] = BuiltInSolarRadiation(month);
  }
  light.LampsPerAcre = 400;
  light.LampWatts = 400;
  light.Transmission = 0.45F;
  return data;
}

std::optional<std::string> DurationObjection(std::string_view duration) {
  if (Width(duration) > kLongestDuration) return "At most 7 characters";
  if (duration.find('"') != std::string_view::npos) return "No double quote";
  return std::nullopt;
}

std::optional<std::string> TypedDurationObjection(std::string_view duration) {
  if (Trim(duration).empty()) return std::nullopt;
  if (auto objection = DurationObjection(duration)) return objection;
  // An hour of one or two digits, a dash or blanks, and another hour.
  std::string_view rest = Trim(duration);
  // Takes up to two digits off the front of rest: "18-06" gives 18 and leaves "-06". No digit, or
  // an hour above 24, gives nothing.
  const auto take_hour = [&]() -> std::optional<int> {
    int hour = 0;
    std::size_t digits = 0;
    for (; digits < 2 && digits < rest.size() && IsDigit(rest[digits]); ++digits) {
      hour = hour * 10 + (rest[digits] - '0');
    }
    rest.remove_prefix(digits);
    if (digits == 0 || hour > 24) return std::nullopt;
    return hour;
  };
  const std::optional<int> on = take_hour();
  rest = Trim(rest);
  if (rest.starts_with('-')) rest = Trim(rest.substr(1));
  const std::optional<int> off = take_hour();
  // The hours are read back from the first and the last two characters, which must give them.
  constexpr int kHourWidth = 2;
  // "186" splits into 18 and 6, but its last two characters read 86, so it is refused.
  if (!on || !off || !rest.empty() || LeadingNumber(Left(duration, kHourWidth)) != *on ||
      LeadingNumber(Skip(duration, Width(duration) - kHourWidth)) != *off) {
    return "Type the hours on and off as HH-HH, such as 18-06";
  }
  return std::nullopt;
}

void SetDuration(LightSetting& light, int month, std::string duration) {
  // The hours must be worked out before the move, which leaves the text unspecified.
  light.LampHours[month] = LampHoursOf(duration);
  light.LampDuration[month] = std::move(duration);
}

// Nothing else here links the two prices, so this has to run again after a wholesale price
// changes: 2.00 gives 3.00.
void SetRetailPrices(LightingData& data) {
  for (int month = 0; month < kMonthCount; ++month) {
    data.RetailPrice[month] = 1.5F * data.WholesalePrice[month];
  }
}

std::string SolarDefaultText(int month) {
  const float radiation = RoundToDecimals(BuiltInSolarRadiation(month), 1);
  return std::string(Left("  " + SignedText(radiation) + "  ", 8));
}

}  // namespace greenhouse::lighting
