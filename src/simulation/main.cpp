/*
 * Hands the simulation module to the terminal runner and returns its result.
 */
#include "platform/terminal/run_on_terminal.h"
#include "simulation/main_menu.h"

int main() { return greenhouse::RunOnTerminal(greenhouse::simulation::RunSimulationModule); }
