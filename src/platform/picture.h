#pragma once

#include "platform/colour.h"
#include "platform/grid.h"
#include "platform/screen.h"

namespace greenhouse {

using Image = Grid<Shade>;

/// A screen in a graphics mode as the monitor shows it: `width` pixels wide, in the shape 4:3.
Image RenderPicture(const Screen& screen, int width);

}  // namespace greenhouse
