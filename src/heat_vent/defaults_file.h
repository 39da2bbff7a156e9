// "THERMVEX.DFT": the design, the degree days, the ventilation hours and inputs, the user's pad and
// the base fuel of the fuel comparison, in fifteen lines.
#pragma once

#include "heat_vent/heat_vent_data.h"
#include "platform/folder.h"

namespace greenhouse::heat_vent {

/// Fills the design and the lists of `data` and gives it back; the inlet-to-fan distance becomes
/// the bay length, whatever the file holds.
HeatVentData ReadDefaultsFile(const Folder& folder, HeatVentData data);

void WriteDefaultsFile(Folder& folder, const HeatVentData& data);

}  // namespace greenhouse::heat_vent
