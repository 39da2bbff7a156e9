// Keys as a text. A character is its key and '\n' is Enter; other keys have names in braces: {Esc},
// {Up}, {Down}, {Left}, {Right}, {PgUp}, {PgDn}, {Home}, {End}, {F1} to {F10}, {Ctrl+P}, and the
// mouse's {LeftClick} and {RightClick}. {Early} marks the next key as typed ahead: only such a key
// is seen by a poll.
#pragma once

#include <string_view>
#include <vector>

#include "platform/keys.h"

namespace greenhouse {

struct ScriptedEvent {
  InputEvent Event;
  bool Early = false;
};

std::vector<ScriptedEvent> ParseKeyScript(std::string_view script);

}  // namespace greenhouse
