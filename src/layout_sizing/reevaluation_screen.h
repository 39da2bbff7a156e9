#pragma once

#include "layout_sizing/layout_data.h"
#include "platform/console.h"

namespace greenhouse::layout_sizing {

/// Tries bench sizes in all greenhouses and lets the user select one of them.
void ReevaluateBenchOverGreenhouses(Console& console, LayoutData& data);

}  // namespace greenhouse::layout_sizing
