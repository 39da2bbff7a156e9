// Local moves of the search's incumbent: a better point found early lets the tree skip more.
#pragma once

#include <vector>

#include "scheduling/search/whole_model.h"

namespace greenhouse::scheduling {

/// Moves the feasible point, worth `worth`, while a change of one to three crops by one or two
/// steps makes it worth more and meets every row.
void ImproveByMoves(const WholeModel& model, std::vector<Wide>& point, Wide& worth);

}  // namespace greenhouse::scheduling
