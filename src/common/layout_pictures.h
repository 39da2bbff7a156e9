#pragma once

#include "platform/console.h"

namespace greenhouse {

struct LayoutPictureOptions {
  bool Monochrome = false;    ///< 720 x 348 in place of 640 x 200.
  bool MarksMainpath = true;  ///< The letter M beside the mainpath of layout 1.
};

/// Sketches the four layout types and their legend, and leaves the graphics screen on.
void DrawLayoutTypePictures(Console& console, const LayoutPictureOptions& options);

}  // namespace greenhouse
