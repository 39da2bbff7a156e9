#pragma once

#include "platform/pc.h"

namespace greenhouse::heat_vent {

/// The heating and ventilation program: reads its defaults, and writes them back at Quit.
int RunThermvex(Pc& pc);

}  // namespace greenhouse::heat_vent
