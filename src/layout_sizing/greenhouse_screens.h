#pragma once

#include "layout_sizing/layout_data.h"
#include "platform/console.h"

namespace greenhouse::layout_sizing {

/// The menu that shows or re-defines the greenhouses.
void DefineGreenhouseTypeAndSize(Console& console, LayoutData& data);

/// Asks for the aisle, speeds and relocations of each greenhouse in turn.
void EditGreenhouseTransportData(Console& console, LayoutData& data);

}  // namespace greenhouse::layout_sizing
