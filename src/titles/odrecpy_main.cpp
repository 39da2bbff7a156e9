/*
 * Runs the credits screen on the terminal as a program.
 */
#include "platform/terminal/run_on_terminal.h"
#include "titles/credits_screen.h"

int main() { return greenhouse::RunOnTerminal(greenhouse::titles::RunCreditsProgram); }
