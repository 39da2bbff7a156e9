#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "support/scratch_folder.h"

namespace greenhouse {

/// A shell in a tmux window of its own, in a fresh copy of the starter files, with the built
/// programs on its path. A wait that times out throws, with the screen in the message.
class TmuxSession {
 public:
  explicit TmuxSession(int columns = 80, int rows = 25);
  TmuxSession(const TmuxSession&) = delete;
  TmuxSession& operator=(const TmuxSession&) = delete;
  ~TmuxSession();

  /// Has the shell run a command line, and waits for a text of its first screen.
  void Start(std::string_view command, std::string_view first_text);

  /// Types a key script (see key_script.h), then waits for a text that was not shown before.
  void Press(std::string_view keys, std::string_view then_shown);

  /// Types the last keys and gives the exit status of the command.
  int Finish(std::string_view keys);

  void Type(std::string_view keys);
  void WaitFor(std::string_view text);
  std::string Text();

  /// Runs a tmux command and gives its output.
  std::string Tmux(const std::vector<std::string>& arguments);

  DiskFolder Files() const { return folder_.Files(); }

 private:
  ScratchFolder folder_;
};

}  // namespace greenhouse
