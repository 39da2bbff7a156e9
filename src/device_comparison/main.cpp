/*
 * Starts the device module on the terminal and returns its exit status.
 */
#include "device_comparison/main_menu.h"
#include "platform/terminal/run_on_terminal.h"

int main() { return greenhouse::RunOnTerminal(greenhouse::device_comparison::RunDeviceModule); }
