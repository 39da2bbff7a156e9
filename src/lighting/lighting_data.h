// Everything that the lighting program remembers while it runs.
#pragma once

#include <string>
#include <string_view>

#include "lighting/light_model.h"
#include "text/limits.h"

namespace greenhouse::lighting {

inline constexpr std::string_view kDefaultsFileName = "lumagrow.dft";

// What the defaults file can hold: a duration of 7 characters between its quotes, an intensity in
// four places and a price in six.
inline constexpr int kLongestDuration = 7;
inline constexpr Limits kIntensityRange = Between(-999, 9999);
inline constexpr Limits kPriceRange = Between(-99.99F, 999.99F);

struct LightingData {
  LightSetting Light;
  MonthValues WholesalePrice{};  ///< $ per lb
  MonthValues RetailPrice{};     ///< $ per lb, half as much again
};

/// The values that every start begins with; the defaults file adds the rest.
LightingData BuiltInLightingData();

/// Why a typed duration cannot be kept, if it cannot.
std::optional<std::string> DurationObjection(std::string_view duration);

/// A typed duration also begins and ends in a whole hour from 0 to 24, each in two characters
/// ("18-06", " 6-18"). An empty answer keeps the duration.
std::optional<std::string> TypedDurationObjection(std::string_view duration);

void SetDuration(LightSetting& light, int month, std::string duration);

void SetRetailPrices(LightingData& data);

/// The built-in radiation of a month as the screen of item 1 shows it: eight characters.
std::string SolarDefaultText(int month);

/// The built-in radiation, langleys per day.
float BuiltInSolarRadiation(int month);

}  // namespace greenhouse::lighting
