// Item 6: the crop schedule, the yields, the bench area and the monthly revenue of a year.
#pragma once

#include "lighting/lighting_data.h"
#include "platform/console.h"
#include "platform/folder.h"

namespace greenhouse::lighting {

inline constexpr std::string_view kYieldFileName = "jylig.dat";
inline constexpr std::string_view kRevenueFileName = "YIELDWP.DAT";

void RunSchedulingAndYieldModel(Console& console, Folder& folder, const LightingData& data);

}  // namespace greenhouse::lighting
