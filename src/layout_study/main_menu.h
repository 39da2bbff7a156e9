#pragma once

#include "platform/pc.h"

namespace greenhouse::layout_study {

/// The layout parameter study, VARN_L2.
int RunMainMenu(Pc& pc);

}  // namespace greenhouse::layout_study
