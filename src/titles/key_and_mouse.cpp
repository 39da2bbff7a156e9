/*
 * Turns console events into a key and counts of button presses. Record enters one event and tells
 * whether it counts; the waiting call repeats it until one does, the polling call until a key
 * comes or no event is left.
 */
#include "titles/key_and_mouse.h"

namespace greenhouse::titles {
namespace {

/// True when the event counts.
bool Record(const InputEvent& event, bool mouse_on, KeyAndMouse& input) {
  if (const Key* key = std::get_if<Key>(&event)) {
    input.Pressed = *key;
    return true;
  }
  if (!mouse_on) return false;
  // Every button other than the left one counts as a right press.
  ++(std::get<MouseButton>(event) == MouseButton::kLeft ? input.LeftPresses : input.RightPresses);
  return true;
}

}  // namespace

void FlushKeyboard(Console& console) { console.DropTypedAhead(); }

KeyAndMouse WaitKeyOrMouse(Console& console, bool mouse_on) {
  KeyAndMouse input;
  console.SetMouse(mouse_on);
  while (!Record(*console.ReadEvent(true), mouse_on, input)) continue;
  console.SetMouse(false);
  return input;
}

KeyAndMouse PollKeyAndMouse(Console& console, bool mouse_on) {
  KeyAndMouse input;
  console.SetMouse(mouse_on);
  // Stops at the first key, so later events stay for the next poll, while the presses before that
  // key are in this result.
  while (input.Pressed == Key{}) {
    const std::optional<InputEvent> event = console.ReadEvent(false);
    if (!event) break;
    Record(*event, mouse_on, input);
  }
  return input;
}

char ReadAllowedKey(Console& console, std::string_view allowed) {
  while (true) {
    const char typed = console.ReadKey().Upper();
    // A key that gives 0 is passed over even when `allowed` is empty.
    if (typed != 0 && (allowed.empty() || allowed.find(typed) != std::string_view::npos)) {
      return typed;
    }
  }
}

}  // namespace greenhouse::titles
