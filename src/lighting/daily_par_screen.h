// Item 5: the daily PAR at the crop in each month and the monthly cost of the lamps, on two pages
// and in two files.
#pragma once

#include "lighting/light_model.h"
#include "platform/console.h"
#include "platform/folder.h"

namespace greenhouse::lighting {

inline constexpr std::string_view kDailyParFileName = "TDP.DAT";
inline constexpr std::string_view kLightingCostFileName = "ligcost.DAT";

void ComputeDailyParAndLightingCost(Console& console, Folder& folder, const LightSetting& light);

}  // namespace greenhouse::lighting
