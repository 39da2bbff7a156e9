// "VARN_O.DFT": the options, planning values, workers, budgets, quantities and market limits.
#pragma once

#include "platform/folder.h"
#include "scheduling/schedule_data.h"

namespace greenhouse::scheduling {

/// Leaves the crops, the results and the overtime choice alone. The stored number of crops is read
/// but not taken: that is the number of crops in memory.
void ReadDefaultsFile(const Folder& folder, ScheduleData& data);

void WriteDefaultsFile(Folder& folder, const ScheduleData& data);

}  // namespace greenhouse::scheduling
