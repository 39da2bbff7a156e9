#include <cstdlib>

#include "platform/commands.h"
#include "platform/disk_folder.h"
#include "platform/terminal/process_launcher.h"
#include "platform/terminal/run_on_terminal.h"
#include "tools/prompt/starter_files.h"

int main() {
  using namespace greenhouse;
  return RunOnTerminal([](Pc& pc) {
    // Only an installed suite has starter files beside its programs.
    prompt::OfferStarterFiles(pc, DiskFolder(ProgramFolder() / "starter"));
    RunCommandPrompt(pc);
    return EXIT_SUCCESS;
  });
}
