/*
 * Runs the crop module's title screen on the terminal as a program.
 */
#include "platform/terminal/run_on_terminal.h"
#include "titles/title_program.h"

int main() { return greenhouse::RunOnTerminal(greenhouse::titles::RunCropTitle); }
