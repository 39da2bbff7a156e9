// The pie chart of the yearly operating costs.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "economics/evaluation.h"
#include "platform/console.h"

namespace greenhouse::economics {

struct PieSlice {
  int Item = 0;         ///< 0 to 12
  float YearlySum = 0;  ///< $
  float Share = 0;      ///< of the total, 0 to 1
};

/// The items whose yearly sum is at least a cent, in their order, and their shares of the total.
/// Empty when there is nothing to share.
std::vector<PieSlice> SliceCosts(const EconomicDataSet& data);

/// Draws the chart, waits for a key and goes back to the text screen.
void DrawCostPieChart(Console& console, const ColourSet& colours, const EconomicDataSet& data);

}  // namespace greenhouse::economics
