/*
 * Sets up the terminal, console, folder and launcher, runs the program on them and turns whatever
 * ends it into an exit status. The environment decides the colours: NO_COLOR first, then
 * COLORTERM, then TERM.
 */
#include "platform/terminal/run_on_terminal.h"

#include <cstdio>
#include <cstdlib>

#include "platform/disk_folder.h"
#include "platform/terminal/process_launcher.h"
#include "platform/terminal/terminal_console.h"

namespace greenhouse {
namespace {

ColourDepth TerminalColours() {
  const std::string_view claimed = Environment("COLORTERM");
  if (claimed == "truecolor" || claimed == "24bit") return ColourDepth::kTrue;
  const std::string_view term = Environment("TERM");
  const bool basic = term == "linux" || term == "ansi" || term.starts_with("vt");
  // An unset TERM also counts as indexed.
  return basic ? ColourDepth::kSixteen : ColourDepth::kIndexed;
}

}  // namespace

int RunOnTerminal(const Program& program) {
  // Any value but an empty one counts, even "0".
  const bool monochrome = !Environment("NO_COLOR").empty();
  try {
    // Declared first and so destroyed last, because the console and the launcher keep references
    // to it.
    Tty tty;
    DiskFolder folder(".");
    TerminalConsole console(tty, folder, monochrome ? ColourDepth::kNone : TerminalColours());
    ProcessLauncher launcher(tty);
    Pc pc{.Console = console,
          .Folder = folder,
          .Launcher = launcher,
          .Adapter = monochrome ? DisplayKind::kMonochrome : DisplayKind::kEga};
    return RunToEnd(pc, program);
  } catch (const ConsoleClosed&) {
    return EXIT_FAILURE;
  } catch (const std::exception& error) {
    constexpr int kInternalError = 70;
    // The terminal objects are already destroyed when a handler runs, so the message comes after
    // their cleanup.
    std::fprintf(stderr, "%s\n", error.what());
    return kInternalError;
  }
}

}  // namespace greenhouse
