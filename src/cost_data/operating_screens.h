// The operating costs of the first year, with the lighting and heating programs that work them
// out, and the revenue and bank loan.
#pragma once

#include "cost_data/cost_data.h"
#include "platform/pc.h"

namespace greenhouse::cost_data {

/// Runs until Enter.
void RunOperatingCostMenu(Pc& pc, CostData& data);

/// Operating item 1 or 2: runs the program that works the cost out, or takes the cost.
void EditLightingOperatingCost(Pc& pc, CostData& data);
void EditHeatingOperatingCost(Pc& pc, CostData& data);

/// Asks both values and returns.
void EditRevenueAndLoan(Console& console, CostData& data);

}  // namespace greenhouse::cost_data
