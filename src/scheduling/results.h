// What a plan makes of the year, however it was found: area and labour week by week, the labour
// cost, returns, profits and the budget and space verdicts.
#pragma once

#include "scheduling/schedule_data.h"

namespace greenhouse::scheduling {

/// Throws a ValueError when the growing area is 0.
Results ComputeResults(const ScheduleData& data);

}  // namespace greenhouse::scheduling
