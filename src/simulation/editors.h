// The editors of the transport data. Three of them write their data file when they are left after
// a value was typed.
#pragma once

#include "platform/pc.h"
#include "simulation/simulation_data.h"

namespace greenhouse::simulation {

void EditLayoutData(Pc& pc, SimulationData& data);
void EditPottingMachineData(Console& console, SimulationData& data);
void EditOperationTimeData(Pc& pc, SimulationData& data);
void EditWorkerData(Pc& pc, SimulationData& data);

/// The per-row pages. True when a value was typed.
bool EditMainpathDistances(Console& console, SectionLayout& layout);
bool EditBenchesPerRow(Console& console, SectionLayout& layout);

/// True when a value was typed.
bool EditWorkSequence(Console& console, WorkPlan& work);

}  // namespace greenhouse::simulation
