// The Options Control Menu and what it shows: a quantity swept over K1 and K2 as a table on the
// screen, a listing on the printer or a chart of ten curves.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "layout_study/layout_quantity.h"
#include "layout_study/study_data.h"
#include "platform/pc.h"

namespace greenhouse::layout_study {

void RunOptionsMenu(Pc& pc, StudyData& data);

/// One block of a table: its heading, an empty line and the values to three decimals, eight to a
/// line.
std::vector<std::string> TableBlock(const Sweep& sweep, int curve);

}  // namespace greenhouse::layout_study
