#pragma once

#include "platform/pc.h"

namespace greenhouse {

/// All of a program's `main`: runs it on this terminal in the current folder, and gives its exit
/// status.
int RunOnTerminal(const Program& program);

}  // namespace greenhouse
