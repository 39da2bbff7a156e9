#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/pc.h"
#include "support/scripted_console.h"

namespace greenhouse {

/// Starts nothing, but notes what it was asked to start.
class FakeLauncher : public Launcher {
 public:
  bool RunProgram(std::span<const std::string> words) override;
  void RunInShell(const std::string& line) override { ShellLines.push_back(line); }

  std::vector<std::string> Started;  ///< Such as "list cultural.sch".
  std::vector<std::string> ShellLines;

  /// Stands in for the programs, when set. May throw an Error.
  std::function<void(const std::string& line)> OnStart;
};

/// A PC in memory whose working folder holds the starter files.
struct TestPc {
  TestPc() { Folder.AddStarterFiles(); }

  /// Gives the exit status, or nothing when the program still waits after the last key.
  std::optional<int> Run(const Program& program, std::string_view keys);

  ScriptedConsole Console;
  MemoryFolder& Folder = Console.Files();
  FakeLauncher Launcher;
  DisplayKind Adapter = DisplayKind::kEga;
};

}  // namespace greenhouse
