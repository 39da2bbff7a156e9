/*
 * Derives the colours, graphics mode and pixel extent from the stored display kind.
 */
#include "economics/evaluation.h"

#include "common/display_type.h"

namespace greenhouse::economics {

int ColourSet::Foreground(int number) const { return BrightColour(Display, number); }

GraphicsMode ColourSet::GraphMode() const {
  return Display == DisplayKind::kMonochrome ? GraphicsMode::kMonochrome
                                             : GraphicsMode::kSixteenColour;
}

// Must agree with GraphMode, since the result graphs span their window over this extent.
Point ColourSet::GraphExtent() const {
  return Display == DisplayKind::kMonochrome ? Point{720, 348} : Point{640, 340};
}

}  // namespace greenhouse::economics
