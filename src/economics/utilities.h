// The door to the command prompt, the manual and the files, and the import of data into memory.
#pragma once

#include "economics/evaluation.h"
#include "platform/pc.h"

namespace greenhouse::economics {

void RunUtilitiesMenu(Pc& pc, Evaluation& evaluation);

}  // namespace greenhouse::economics
