// The data screens of items 1 to 4 and 7. Each draws below the menu, asks month by month at fixed
// places, keeps a value when the answer is empty, and computes nothing.
#pragma once

#include "lighting/lighting_data.h"
#include "platform/console.h"

namespace greenhouse::lighting {

void EditSolarRadiation(Console& console, LightSetting& light);
void EditSupplementalLight(Console& console, LightSetting& light);
void EditRadiationTransmission(Console& console, LightSetting& light);
void EditElectricityRate(Console& console, LightSetting& light);
void EditWholesalePrices(Console& console, LightingData& data);

}  // namespace greenhouse::lighting
