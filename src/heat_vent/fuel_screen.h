// The cost of a million Btu in each fuel, and the editor of the base fuel that it rests on.
#pragma once

#include "heat_vent/bar_menu.h"
#include "heat_vent/fuel_equivalent.h"

namespace greenhouse::heat_vent {

/// Shows the comparison until a key other than E; E edits the base fuel and shows it anew.
void ShowFuelEquivalentCost(Console& console, const Palette& palette, BaseFuel& base);

}  // namespace greenhouse::heat_vent
