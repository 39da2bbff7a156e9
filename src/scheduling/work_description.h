// The work description "CULTURAL.SCH": for every crop of the crop database's "DEFAULT.SCH" and
// every week in which it needs labour, the crop stage, the hours and the tasks of "CODE.TXT".
#pragma once

#include "platform/folder.h"

namespace greenhouse::scheduling {

inline constexpr int kMostTasks = 40;

/// Reads only "CODE.TXT" and "DEFAULT.SCH", writes only "CULTURAL.SCH".
void MakeWorkDescriptionFile(Folder& folder);

}  // namespace greenhouse::scheduling
