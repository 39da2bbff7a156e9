#pragma once

#include "platform/pc.h"

namespace greenhouse::titles {

/// The credits screen that the economic evaluation starts with.
int RunCreditsProgram(Pc& pc);

}  // namespace greenhouse::titles
