// The layout data file: pairs of a label line and a line of numbers.
#pragma once

#include "layout_sizing/layout_data.h"
#include "platform/folder.h"

namespace greenhouse::layout_sizing {

/// Writes `data.FileName`, with the selected bench as the bench.
void WriteLayoutDataFile(Folder& folder, const LayoutData& data);

/// Gives `data` with all that `data.FileName` holds laid over it.
LayoutData ReadLayoutDataFile(const Folder& folder, LayoutData data);

}  // namespace greenhouse::layout_sizing
