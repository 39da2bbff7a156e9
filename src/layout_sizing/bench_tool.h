#pragma once

#include "layout_sizing/layout_data.h"
#include "platform/console.h"

namespace greenhouse::layout_sizing {

/// Searches the bench sizes for a given area. The one that the user chooses becomes a sizing run
/// and the working bench.
void FindOptimumBenchSize(Console& console, LayoutData& data);

}  // namespace greenhouse::layout_sizing
