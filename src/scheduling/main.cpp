/*
 * Runs the scheduling program on the terminal and returns its status.
 */
#include "platform/terminal/run_on_terminal.h"
#include "scheduling/main_menu.h"

int main() { return greenhouse::RunOnTerminal(greenhouse::scheduling::RunOptimizationModule); }
