/*
 * Runs the heating and ventilation program on the terminal.
 */
#include "heat_vent/main_menu.h"
#include "platform/terminal/run_on_terminal.h"

int main() { return greenhouse::RunOnTerminal(greenhouse::heat_vent::RunThermvex); }
