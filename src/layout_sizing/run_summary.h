#pragma once

#include "layout_sizing/layout_data.h"
#include "platform/console.h"

namespace greenhouse::layout_sizing {

/// Lists the sizing runs. The one that the user selects gives the selected bench and becomes the
/// only run.
void SummarizeRunsAndSelectBench(Console& console, LayoutData& data);

void EditPenaltyParameters(Console& console, PenaltyParameters& parameters);

}  // namespace greenhouse::layout_sizing
