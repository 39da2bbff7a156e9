/*
 * Matches the text of a small driver file against three display names, and maps a display kind to
 * its graphics mode.
 */
#include "common/display_type.h"

#include <string>

#include "text/strings.h"

namespace greenhouse {

std::optional<DisplayKind> ReadDisplayTypeFile(const Folder& folder) {
  const std::string field = ToUpper(folder.Open("CRT.DRV").Text());
  // The field is sought inside the word, not the reverse: "GA" fits both EGA and CGA, and gives
  // EGA because that is tested first.
  const auto is_piece_of = [&](std::string_view word) {
    return word.find(field) != std::string_view::npos;
  };
  if (is_piece_of("EGA")) return DisplayKind::kEga;
  if (is_piece_of("CGA")) return DisplayKind::kCga;
  if (is_piece_of("MONO")) return DisplayKind::kMonochrome;
  return std::nullopt;
}

GraphicsMode BestGraphicsMode(DisplayKind display) {
  if (display == DisplayKind::kMonochrome) return GraphicsMode::kMonochrome;
  return display == DisplayKind::kCga ? GraphicsMode::kTwoColour : GraphicsMode::kSixteenColour;
}

}  // namespace greenhouse
