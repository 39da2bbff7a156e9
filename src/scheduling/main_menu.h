#pragma once

#include "platform/pc.h"

namespace greenhouse::scheduling {

/// The production scheduling program.
int RunOptimizationModule(Pc& pc);

}  // namespace greenhouse::scheduling
