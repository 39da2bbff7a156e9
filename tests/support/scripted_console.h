#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console.h"
#include "support/key_script.h"
#include "support/memory_folder.h"

namespace greenhouse {

/// A console in memory that types a key script (see key_script.h). When a key is wanted and none is
/// left it throws ConsoleClosed, and the screen stays as the user would then see it.
class ScriptedConsole : public Console {
 public:
  explicit ScriptedConsole(std::string_view keys = "") : Console(files_) { Type(keys); }

  void Type(std::string_view keys);
  bool KeysLeft() const { return !keys_.empty(); }

  /// A row as it is now, without trailing blanks.
  std::string Row(int row) const;
  using Console::Row;

  /// Every screen on which a key was waited for, one after another, notices included.
  const std::string& Transcript() const { return transcript_; }

  int Beeps() const { return beeps_; }
  bool MouseIsOn() const { return mouse_on_; }

  /// The working folder, where Ctrl+P prints to.
  MemoryFolder& Files() { return files_; }

  void Beep() override { ++beeps_; }
  void SetMouse(bool on) override { mouse_on_ = on; }
  void Refresh() override {}

 private:
  std::optional<InputEvent> NextEvent(bool wait) override;

  MemoryFolder files_;
  std::deque<ScriptedEvent> keys_;
  std::string transcript_;
  int beeps_ = 0;
  bool mouse_on_ = false;
};

/// Runs a routine until it returns (true) or waits for a key that the script does not have (false).
bool RunUntilKeysEnd(const std::function<void()>& routine);

}  // namespace greenhouse
