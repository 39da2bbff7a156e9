// The three average transport distances: typed, or worked out from questions about the shed, the
// mainpath and the aisles.
#pragma once

#include "device_comparison/device_data.h"
#include "platform/console.h"

namespace greenhouse::device_comparison {

void EditBaseLayout(Console& console, DeviceData& data);

/// YOUR system runs in the same greenhouse, so its layout screen only shows the distances.
void ShowYourLayout(Console& console, const DeviceData& data);

// The question screens. Each sets `ValueChanged` once it has taken an answer.
void EnterShedDistance(Console& console, DeviceData& data);
void EnterMainpathDistance(Console& console, DeviceData& data);
void EnterAisleDistance(Console& console, DeviceData& data);

}  // namespace greenhouse::device_comparison
