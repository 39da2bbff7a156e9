// The chart of a sweep: one curve for each value of one of K1 and K2, against the other.
#pragma once

#include "layout_study/layout_quantity.h"
#include "layout_study/study_data.h"
#include "platform/console.h"

namespace greenhouse::layout_study {

/// Scales both axes once, without drawing, when no axis has been scaled yet.
void PrepareScales(StudyData& data);

/// Draws the frame, the ten curves and their labels in the graphics mode of the switches. Throws a
/// ValueError when an axis cannot be scaled.
void DrawStudyChart(Console& console, StudyData& data, const Sweep& sweep, int quantity);

}  // namespace greenhouse::layout_study
