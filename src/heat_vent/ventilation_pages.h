// Run pages 5 to 9: the fans and windows, the hours and cost of ventilation, and the pads.
#pragma once

#include <string>

#include "common/monthly_series.h"
#include "heat_vent/heat_vent_data.h"
#include "heat_vent/page_context.h"

namespace greenhouse::heat_vent {

// Each page draws itself and gives its block of the report.
std::string ShowForcedVentilationDesign(RunContext& run);
std::string ShowFanAndWindowStages(RunContext& run);
PageShown ShowMonthlyVentilationCost(RunContext& run);
std::string ShowPadAndFanDesign(RunContext& run);

// The blocks of pages 6, 8 and 9 for the design as it stands, without drawing the pages.
std::string FanAndWindowBlock(const RunContext& run);
PageShown MonthlyVentilationCostBlock(const RunContext& run);
std::string PadAndFanBlock(const RunContext& run);

/// Shows and edits the hours of ventilation a day; gives the key code that left the page.
int EditVentilationHours(RunContext& run);

/// "Factors of elev., light, temp. = " and the product, each to two decimals.
std::string FactorsLine(const VentilationFactors& factors);

}  // namespace greenhouse::heat_vent
