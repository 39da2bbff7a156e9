// The economic data, the capacities and ranges of both systems, and the settings of the
// comparison run.
#pragma once

#include "device_comparison/device_data.h"
#include "platform/console.h"

namespace greenhouse::device_comparison {

void EditBaseCostRevenue(Console& console, DeviceData& data);
void EditBaseMisc(Console& console, DeviceData& data);
void EditYourCostRevenue(Console& console, DeviceData& data);
void EditYourMisc(Console& console, DeviceData& data);

/// Where the chart axes start and how far apart their ticks are, charts or tables, the printer,
/// and the steps between the curves.
void EditUtilityRanges(Console& console, DeviceData& data);

}  // namespace greenhouse::device_comparison
