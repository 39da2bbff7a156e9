// Output tables I to V: profits, space by crop, space utilisation, labour, and costs with the
// budget verdicts.
#pragma once

#include "platform/console.h"
#include "scheduling/schedule_data.h"

namespace greenhouse::scheduling {

/// Reviewed tables show their tag, "[Op-9.1]" to "[Op-9.5]".
enum class TableMode { kAfterRun, kReview };

void ShowProfitTable(Console& console, const ScheduleData& data, TableMode mode);
void ShowSpaceByCropTable(Console& console, const ScheduleData& data, TableMode mode);
void ShowSpaceUtilisationTable(Console& console, const ScheduleData& data, TableMode mode);
void ShowLabourTable(Console& console, const ScheduleData& data, TableMode mode);
void ShowCostBudgetTable(Console& console, const ScheduleData& data, TableMode mode);

/// All five, each page waiting for a key.
void ShowAllTables(Console& console, const ScheduleData& data);

}  // namespace greenhouse::scheduling
