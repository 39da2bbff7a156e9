#pragma once

#include "layout_sizing/layout_data.h"
#include "platform/console.h"

namespace greenhouse::layout_sizing {

/// Lays a given bench out in a given area. Every pass records a sizing run.
void FindOptimumLayout(Console& console, LayoutData& data);

}  // namespace greenhouse::layout_sizing
