/*
 * Runs a program on the PC in memory and notes the programs it starts.
 */
#include "support/test_pc.h"

namespace greenhouse {

bool FakeLauncher::RunProgram(std::span<const std::string> words) {
  std::string line;
  for (const std::string& word : words) line += (line.empty() ? "" : " ") + word;
  // Noted first, so the line stays even if OnStart throws.
  Started.push_back(line);
  if (OnStart) OnStart(line);
  return true;
}

std::optional<int> TestPc::Run(const Program& program, std::string_view keys) {
  Pc pc{.Console = Console, .Folder = Folder, .Launcher = Launcher, .Adapter = Adapter};
  Console.Type(keys);
  std::optional<int> status;
  // ConsoleClosed skips the assignment, leaving status empty.
  RunUntilKeysEnd([&] { status = RunToEnd(pc, program); });
  return status;
}

}  // namespace greenhouse
