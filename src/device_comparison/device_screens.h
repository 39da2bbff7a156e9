// The speeds of a transport system with and without load, and its relocation table: up to seven
// ways of handling a pot whose times add up to the system's relocation time.
#pragma once

#include "device_comparison/device_data.h"
#include "platform/pc.h"

namespace greenhouse::device_comparison {

void EditDevice(Pc& pc, DeviceData& data, SystemName system);

void ShowRelocationTable(Console& console, SystemName system, const RelocationTable& table);

/// Ends on Enter; the table's sum then becomes the system's relocation time.
void EditRelocationTable(Pc& pc, DeviceData& data, SystemName system);

/// False when nothing was changed.
bool EditRelocationRow(Pc& pc, SystemName system, RelocationTable& table);
bool DeleteRelocationRow(Console& console, RelocationTable& table);

}  // namespace greenhouse::device_comparison
