// The command interpreter. No shell sees a command line, except one that the user types at the
// prompt and that is none of the commands below.
#pragma once

#include <string_view>

#include "platform/pc.h"

namespace greenhouse {

/// Runs a command line and waits for it: a program of the suite, `list`, `ilp`, or one of the
/// built-in `dir`, `del` and `copy`. The empty line opens the prompt. A failure is shown until a
/// key is pressed, and gives false.
bool RunCommand(Pc& pc, std::string_view line);

/// Takes commands until EXIT, then puts the screen back as it was.
void RunCommandPrompt(Pc& pc);

}  // namespace greenhouse
