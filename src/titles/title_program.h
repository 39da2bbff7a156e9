// The title screens shown before the two databases.
#pragma once

#include <string_view>

#include "platform/pc.h"

namespace greenhouse::titles {

int RunTitleProgram(Pc& pc, std::string_view module_name);

inline int RunDeviceTitle(Pc& pc) { return RunTitleProgram(pc, "DEVICE MODULE -- part I"); }
inline int RunCropTitle(Pc& pc) { return RunTitleProgram(pc, "CROP  MODULE"); }

}  // namespace greenhouse::titles
