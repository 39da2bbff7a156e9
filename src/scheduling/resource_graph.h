// The resource graph: for every week the bench space and the labour that each crop takes, as
// stacked bars against the growing area and the labour capacity, and one stacked bar of the crops'
// operating costs against the budget. Each crop has its own fill pattern.
#pragma once

#include <array>

#include "platform/console.h"
#include "platform/graphics.h"
#include "scheduling/schedule_data.h"

namespace greenhouse::scheduling {

using GraphPatterns = std::array<Tile, kMostCrops>;

const GraphPatterns& CropPatterns();

/// Draws crops 1 to `crops`, waits for a key and goes back to text mode. Throws a ValueError when
/// the budget (labour cost excluded) is 0.
void DrawResourceGraph(Console& console, const ScheduleData& data, int crops);

}  // namespace greenhouse::scheduling
