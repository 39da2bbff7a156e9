// The test of the random generator: a sample drawn on a chosen distribution, shown as a graph of
// the expected and the counted frequencies and as a table.
#pragma once

#include "platform/console.h"
#include "simulation/monte_carlo.h"
#include "simulation/simulation_data.h"

namespace greenhouse::simulation {

/// From then on every relocation time of a run is shown, with the test's number of draws.
void RunRandomGeneratorTest(Console& console, SimulationData& data, RandomSource& random);

/// The graph until a key, then the table page by page; leaves the text screen on.
void ShowSample(Console& console, const Sample& sample, GraphicsMode mode);

}  // namespace greenhouse::simulation
