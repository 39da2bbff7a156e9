/*
 * Cuts a key script into tokens, each a single character or a name in braces, and turns each into
 * an event, except {Early}, which only marks the event after it.
 */
#include "support/key_script.h"

#include <map>
#include <string>
#include <utility>

namespace greenhouse {
namespace {

InputEvent NamedEvent(const std::string& name) {
  // Ctrl+P is 'P' - '@' = 80 - 64 = 16, its control code.
  static const std::map<std::string, InputEvent> events = {
      {"Esc", CharacterKey(kEscape)},    {"Ctrl+P", CharacterKey('P' - '@')},
      {"Up", ExtendedKey(kUp)},          {"Down", ExtendedKey(kDown)},
      {"Left", ExtendedKey(kLeft)},      {"Right", ExtendedKey(kRight)},
      {"PgUp", ExtendedKey(kPageUp)},    {"PgDn", ExtendedKey(kPageDown)},
      {"Home", ExtendedKey(kHome)},      {"End", ExtendedKey(kEnd)},
      {"LeftClick", MouseButton::kLeft}, {"RightClick", MouseButton::kRight}};
  // Tested before the map, so no other name may begin with F. F10 gives kF1 + 9.
  if (name.starts_with('F')) return ExtendedKey(kF1 + std::stoi(name.substr(1)) - 1);
  // An unknown name throws std::out_of_range.
  return events.at(name);
}

}  // namespace

std::vector<ScriptedEvent> ParseKeyScript(std::string_view script) {
  std::vector<ScriptedEvent> events;
  bool early = false;
  while (!script.empty()) {
    // A '{' always opens a name, so it cannot be typed as a key and needs its '}'.
    const std::string_view token =
        script.substr(0, script.front() == '{' ? script.find('}') + 1 : 1);
    script.remove_prefix(token.size());
    if (token == "{Early}") {
      early = true;
      continue;
    }
    const InputEvent event = token.size() > 1
                                 ? NamedEvent(std::string(token.substr(1, token.size() - 2)))
                                 : CharacterKey(token == "\n" ? kEnter : token.front());
    // The exchange clears the mark, so one {Early} covers one key.
    events.push_back({.Event = event, .Early = std::exchange(early, false)});
  }
  return events;
}

}  // namespace greenhouse
