// The three data files: the layout, the operation times and the work sequence. A reader changes
// nothing unless the whole file reads.
#pragma once

#include "platform/folder.h"
#include "simulation/simulation_data.h"

namespace greenhouse::simulation {

void ReadLayoutFile(const Folder& folder, SimulationData& data);
void WriteLayoutFile(Folder& folder, const SimulationData& data);

void ReadTimeDataFile(const Folder& folder, SimulationData& data);
void WriteTimeDataFile(Folder& folder, const SimulationData& data);

void ReadSequenceFile(const Folder& folder, SimulationData& data);
void WriteSequenceFile(Folder& folder, const SimulationData& data);

}  // namespace greenhouse::simulation
