#pragma once

#include "platform/pc.h"

namespace greenhouse::economics {

/// The economic evaluation, ODRE.
int RunEconomicEvaluation(Pc& pc);

}  // namespace greenhouse::economics
