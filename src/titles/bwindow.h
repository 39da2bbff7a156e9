#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/screen.h"

namespace greenhouse::titles {

enum class FrameStyle { kSingle, kDouble, kDoubleSides, kDoubleTopAndBottom, kInvisible };

/// The inside of a window; its frame lies one cell further out.
struct WindowArea {
  int Top = 0;
  int Left = 0;
  int Bottom = 0;
  int Right = 0;

  bool operator==(const WindowArea&) const = default;
};

struct Window {
  WindowArea Inside;
  FrameStyle Style = FrameStyle::kSingle;
  int Foreground = kLightGrey;
  int Background = kBlack;
  bool Explodes = false;                          ///< Grows from its centre.
  std::optional<std::uint8_t> ShadowAttribute{};  ///< The shadow falls to the lower left.
  std::string_view Title{};                       ///< Left out where the top edge is too short.
  std::optional<int> TitleForeground{};
};

void DrawWindow(Screen& screen, const Window& window);

}  // namespace greenhouse::titles
