#pragma once

#include "platform/pc.h"

namespace greenhouse::lighting {

/// The lighting and yield program, LUMAGROW.
int RunLightingYieldModule(Pc& pc);

}  // namespace greenhouse::lighting
