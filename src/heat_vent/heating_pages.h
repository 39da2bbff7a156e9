// Run pages 1 to 4: the house, its heating system and what heating it costs.
#pragma once

#include <string>

#include "common/monthly_series.h"
#include "heat_vent/heat_vent_data.h"
#include "heat_vent/page_context.h"

namespace greenhouse::heat_vent {

// Each page draws itself and gives its block of the report.
std::string ShowAreaAndHeatLoss(RunContext& run);
std::string ShowSystemRequirements(RunContext& run);
std::string ShowMonthlyHeatingCost(RunContext& run);
PageShown ShowTotalHeatingCost(RunContext& run);

}  // namespace greenhouse::heat_vent
