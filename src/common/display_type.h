// The two ways in which a program learns what display it has.
#pragma once

#include <optional>

#include "platform/folder.h"
#include "platform/pc.h"

namespace greenhouse {

/// The display that "CRT.DRV" names, or nothing when it names none. Any piece of MONO, CGA or EGA
/// counts, and the last of them that fits wins.
std::optional<DisplayKind> ReadDisplayTypeFile(const Folder& folder);

/// Monochrome or EGA.
inline DisplayKind DetectDisplayAdapter(const Pc& pc) { return pc.Adapter; }

/// The finest graphics mode of a display.
GraphicsMode BestGraphicsMode(DisplayKind display);

/// Colour 1 to 7 of the economics programs: light blue to white, or all white in monochrome.
constexpr int BrightColour(DisplayKind display, int number) {
  return display == DisplayKind::kMonochrome ? kWhite : kDarkGrey + number;
}

}  // namespace greenhouse
