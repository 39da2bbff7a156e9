/*
 * Hands RunLayoutModule to RunOnTerminal, whose result becomes the exit status.
 */
#include "layout_sizing/main_menu.h"
#include "platform/terminal/run_on_terminal.h"

int main() { return greenhouse::RunOnTerminal(greenhouse::layout_sizing::RunLayoutModule); }
