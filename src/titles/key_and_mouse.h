#pragma once

#include <string_view>

#include "platform/console.h"

namespace greenhouse::titles {

struct KeyAndMouse {
  Key Pressed;  ///< All zero when there was no key.
  int LeftPresses = 0;
  int RightPresses = 0;
};

/// Drops every key typed so far, a lone Esc and the first bytes of a key included.
void FlushKeyboard(Console& console);

/// Waits for a key or, with the mouse on, for a press of one of its buttons.
KeyAndMouse WaitKeyOrMouse(Console& console, bool mouse_on);

/// Returns at once. The mouse stays on until a call turns it off, so that presses between two polls
/// are counted.
KeyAndMouse PollKeyAndMouse(Console& console, bool mouse_on);

/// Waits for one of the `allowed` capitals, or for any character when there are none.
char ReadAllowedKey(Console& console, std::string_view allowed);

}  // namespace greenhouse::titles
