#pragma once

#include "platform/pc.h"

namespace greenhouse::simulation {

/// The transport simulation program, VARN_S2.
int RunSimulationModule(Pc& pc);

}  // namespace greenhouse::simulation
