/*
 * Hands the cost-data module to the terminal runner and returns its result.
 */
#include "cost_data/main_menu.h"
#include "platform/terminal/run_on_terminal.h"

int main() { return greenhouse::RunOnTerminal(greenhouse::cost_data::RunCostDataModule); }
