#pragma once

#include <span>
#include <string>

#include "platform/pc.h"

namespace greenhouse::list {

/// Shows the files that match the names or patterns, one after another. With none, the user picks.
int RunViewer(Pc& pc, std::span<const std::string> patterns);

}  // namespace greenhouse::list
