#pragma once

#include "platform/pc.h"

namespace greenhouse::cost_data {

/// The cost-data program, PALIX.
int RunCostDataModule(Pc& pc);

}  // namespace greenhouse::cost_data
