// The capital-investment sub-menu and the editor of one capital item.
#pragma once

#include "cost_data/cost_data.h"
#include "platform/console.h"

namespace greenhouse::cost_data {

/// Runs until Enter.
void RunCapitalInvestmentMenu(Console& console, CostData& data);

/// Asks the parameters of capital item 1 to 10; any other number asks nothing.
void EditCapitalItem(Console& console, CostData& data, int item);

}  // namespace greenhouse::cost_data
