// The defaults file: the lamp durations and intensities, the wholesale prices and the electricity
// rate, in five lines.
#pragma once

#include "lighting/lighting_data.h"
#include "platform/folder.h"

namespace greenhouse::lighting {

void WriteLightingDefaults(Folder& folder, const LightingData& data);

/// Gives `data` with what the file holds laid over it, and the hours and retail prices that follow.
LightingData ReadLightingDefaults(const Folder& folder, LightingData data);

}  // namespace greenhouse::lighting
