/*
 * Turns the command-line arguments after the program name into file patterns and runs the list
 * viewer on them.
 */
#include <string>
#include <vector>

#include "platform/terminal/run_on_terminal.h"
#include "tools/list/viewer.h"

int main(int argc, char** argv) {
  const std::vector<std::string> patterns(argv + 1, argv + argc);
  return greenhouse::RunOnTerminal(
      [&](greenhouse::Pc& pc) { return greenhouse::list::RunViewer(pc, patterns); });
}
