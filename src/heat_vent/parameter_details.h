// The detail screens behind the parameter screen: the reference tables of glazings, fuels, degree
// days and pipes, and the share of heat from the sun.
#pragma once

#include "heat_vent/bar_menu.h"
#include "heat_vent/heat_vent_data.h"

namespace greenhouse::heat_vent {

void SelectGlazingUValue(Console& console, const Palette& palette, DesignParameters& design,
                         bool roof);
void SelectFuelType(Console& console, const Palette& palette, HeatVentData& data);
void SelectDegreeDaySet(Console& console, const Palette& palette, HeatVentData& data);
void EditSolarGainShare(Console& console, const Palette& palette, DesignParameters& design);
void SelectPipe(Console& console, const Palette& palette, DesignParameters& design, bool finned);

}  // namespace greenhouse::heat_vent
