#pragma once

#include "platform/pc.h"

namespace greenhouse::device_comparison {

/// The device comparison program, from its constants file to Quit.
int RunDeviceModule(Pc& pc);

}  // namespace greenhouse::device_comparison
