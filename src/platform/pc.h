#pragma once

#include <functional>
#include <span>
#include <string>

#include "platform/console.h"
#include "platform/folder.h"

namespace greenhouse {

enum class DisplayKind { kMonochrome, kCga, kEga };

/// Starts other programs, lends them the screen and waits for them.
class Launcher {
 public:
  virtual ~Launcher() = default;

  /// Runs one of the suite's programs, `words[0]`, with its arguments. False when it ended in a
  /// failure that it has shown itself; any other failure is an Error.
  virtual bool RunProgram(std::span<const std::string> words) = 0;

  /// Hands a line that the user typed to the user's shell.
  virtual void RunInShell(const std::string& line) = 0;
};

/// All that a program can reach outside itself.
struct Pc {
  greenhouse::Console& Console;
  greenhouse::Folder& Folder;
  greenhouse::Launcher& Launcher;
  DisplayKind Adapter = DisplayKind::kEga;  ///< What the equipment byte says: never CGA.
};

/// The top routine of a program; gives its exit status.
using Program = std::function<int(Pc&)>;

/// Runs a program to its end. An Error that no menu catches is shown and gives the status 1.
int RunToEnd(Pc& pc, const Program& program);

}  // namespace greenhouse
