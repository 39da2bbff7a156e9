// The screens on which the user edits the crops, the growing area, the labour and the constraint
// options, and the information centre.
#pragma once

#include "platform/console.h"
#include "scheduling/schedule_data.h"

namespace greenhouse::scheduling {

void EditCropData(Console& console, ScheduleData& data);
void EditGrowingArea(Console& console, ScheduleData& data);
void EditLabourData(Console& console, ScheduleData& data);
void EditWeeklyWorkers(Console& console, ScheduleData& data);
void EditConstraintOptions(Console& console, ScheduleData& data);
void ShowInformationCenter(Console& console, const ScheduleData& data);

}  // namespace greenhouse::scheduling
