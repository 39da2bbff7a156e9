// The constants file: the layout tag and four spare texts, the 15 switches, the 20 pairs of the
// chart geometry and the 17 parameters of the model, one item or pair to a line, comma-separated.
#pragma once

#include "layout_study/study_data.h"
#include "platform/folder.h"

namespace greenhouse::layout_study {

/// Gives `data` with all that the constants file holds laid over it; the display stays.
StudyData LoadDefaultsFile(const Folder& folder, StudyData data);

void SaveDefaultsFile(Folder& folder, const StudyData& data);

}  // namespace greenhouse::layout_study
