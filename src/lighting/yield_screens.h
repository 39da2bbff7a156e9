// Item 6: the crop schedule, the yields, the bench area and the monthly revenue of a year.
#pragma once

#include <string>

#include "lighting/bench_area.h"
#include "lighting/lighting_data.h"
#include "platform/console.h"
#include "platform/folder.h"

namespace greenhouse::lighting {

inline constexpr std::string_view kYieldFileName = "jylig.dat";
inline constexpr std::string_view kRevenueFileName = "YIELDWP.DAT";

/// A day of the bench area table as the screen shows it: the day and its shares in fields of
/// seven, as in the area file, but with a blank before each share, whose last digits give way
/// where it would fill its field and run into the one before.
std::string BenchAreaScreenLine(int day, const DayArea& area);

void RunSchedulingAndYieldModel(Console& console, Folder& folder, const LightingData& data);

}  // namespace greenhouse::lighting
