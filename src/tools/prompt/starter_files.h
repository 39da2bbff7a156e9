#pragma once

#include "platform/pc.h"

namespace greenhouse::prompt {

/// Offers to copy the starter files that the working folder lacks. No file there is replaced.
void OfferStarterFiles(Pc& pc, const Folder& starters);

}  // namespace greenhouse::prompt
