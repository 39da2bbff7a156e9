#pragma once

#include "platform/terminal/frame.h"

namespace greenhouse {

/// A screen in a graphics mode, spread over a window of at least 80 x 25: the drawing as braille
/// dots, two by four to a cell, and all lettering as characters.
Frame ComposeBrailleFrame(const Screen& screen, int columns, int rows);

}  // namespace greenhouse
