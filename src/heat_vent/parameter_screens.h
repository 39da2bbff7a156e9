// The design parameters of the heated house on one screen, and the reference tables behind them.
#pragma once

#include "heat_vent/bar_menu.h"
#include "heat_vent/heat_vent_data.h"

namespace greenhouse::heat_vent {

/// The parameter screen: a key picks a parameter, and "*" opens its detail screen where it has one.
void EditHeatingParameters(Console& console, const Palette& palette, HeatVentData& data);

// The detail screens of the parameter editor.
void SelectGlazingUValue(Console& console, const Palette& palette, DesignParameters& design,
                         bool roof);
void SelectFuelType(Console& console, const Palette& palette, HeatVentData& data);
void SelectDegreeDaySet(Console& console, const Palette& palette, HeatVentData& data);
void EditSolarGainShare(Console& console, const Palette& palette, DesignParameters& design);
void SelectPipe(Console& console, const Palette& palette, DesignParameters& design, bool finned);

}  // namespace greenhouse::heat_vent
