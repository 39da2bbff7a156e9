// A run as the user sees it: the status after each event on the screen, the printer or the trace
// file, the prompt that pauses or abandons it, and the result pages.
#pragma once

#include <functional>

#include "platform/pc.h"
#include "simulation/simulation_data.h"

namespace greenhouse::simulation {

inline constexpr std::string_view kTraceFileName = "data.run";

/// What the status prompt opens: the information menu and the utility menu.
struct RunMenus {
  std::function<void()> ChangeData;
  std::function<void()> ChangeSwitches;
};

/// Throws a ValueError, before anything is shown, for data that a run cannot use.
void CheckRunData(const SimulationData& data);

/// The main menu's "run SIMULATION".
void RunSimulationItem(Pc& pc, SimulationData& data, RandomSource& random, const RunMenus& menus);

/// Page 1, page 2, and again while the user asks for page 1.
void ShowResultPages(Console& console, const RunResults& results);

}  // namespace greenhouse::simulation
