#pragma once

#include <filesystem>

#include "platform/pc.h"
#include "platform/terminal/tty.h"

namespace greenhouse {

/// The folder of the running program, where the rest of the suite lies.
std::filesystem::path ProgramFolder();

/// Runs programs as child processes on the same terminal.
class ProcessLauncher : public Launcher {
 public:
  explicit ProcessLauncher(Tty& tty) : tty_(tty) {}

  bool RunProgram(std::span<const std::string> words) override;
  void RunInShell(const std::string& line) override;

 private:
  Tty& tty_;
};

}  // namespace greenhouse
