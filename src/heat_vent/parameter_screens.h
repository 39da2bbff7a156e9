// The design parameters of the heated house on one screen.
#pragma once

#include "heat_vent/bar_menu.h"
#include "heat_vent/heat_vent_data.h"

namespace greenhouse::heat_vent {

/// The parameter screen: a key picks a parameter, and "*" opens its detail screen where it has one.
void EditHeatingParameters(Console& console, const Palette& palette, HeatVentData& data);

}  // namespace greenhouse::heat_vent
