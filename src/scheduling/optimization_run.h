// Main menu items 6 and 7: the plan typed by the user or found by the solver, and the integer
// search around a real solution; each ends in the five result tables.
#pragma once

#include "platform/pc.h"
#include "scheduling/schedule_data.h"

namespace greenhouse::scheduling {

/// Quantities larger than this make no search.
inline constexpr float kLargestSearchValue = 1e6F;

void RunLpIlpOptimization(Pc& pc, ScheduleData& data);

/// False when the user went back to the main menu.
bool EnterUserQuantities(Console& console, ScheduleData& data);

/// Reads "bef_sort.dat", drops the rows that others imply and writes "aft_sort.dat" and the
/// command file.
void PrepareOptimizationFiles(Pc& pc, const ScheduleData& data);

void RunSearchMethod(Pc& pc, ScheduleData& data);

}  // namespace greenhouse::scheduling
