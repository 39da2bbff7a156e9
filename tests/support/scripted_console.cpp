/*
 * Feeds scripted keys to a program one by one, and ends the run by an exception once it waits with
 * none left.
 */
#include "support/scripted_console.h"

#include "text/strings.h"

namespace greenhouse {

void ScriptedConsole::Type(std::string_view keys) {
  for (const ScriptedEvent& key : ParseKeyScript(keys)) keys_.push_back(key);
}

std::string ScriptedConsole::Row(int row) const { return Split(Text(), '\n').at(row - 1); }

std::optional<InputEvent> ScriptedConsole::NextEvent(bool wait) {
  if (wait) {
    // Noted before the throw, so the transcript includes the final screen too.
    transcript_ += Text();
    // Only a wait ends the run; a poll merely finds nothing.
    if (keys_.empty()) throw ConsoleClosed();
  } else if (keys_.empty() || !keys_.front().Early) {
    return std::nullopt;
  }
  const InputEvent event = keys_.front().Event;
  keys_.pop_front();
  return event;
}

bool RunUntilKeysEnd(const std::function<void()>& routine) {
  try {
    routine();
    return true;
  } catch (const ConsoleClosed&) {
    return false;
  }
}

}  // namespace greenhouse
