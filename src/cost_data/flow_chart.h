// The two pages that show how the economics programs and their files fit together.
#pragma once

#include "cost_data/cost_data.h"
#include "platform/console.h"

namespace greenhouse::cost_data {

/// Waits for a key after each page.
void ShowSuiteFlowChart(Console& console, const Palette& colours);

}  // namespace greenhouse::cost_data
