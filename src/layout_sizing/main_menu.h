#pragma once

#include "platform/pc.h"

namespace greenhouse::layout_sizing {

/// The layout sizing program, VARN_L1.
int RunLayoutModule(Pc& pc);

}  // namespace greenhouse::layout_sizing
