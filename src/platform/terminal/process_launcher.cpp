/*
 * Starts other programs through the Tty, which runs the given function as a child and returns its
 * wait status. Programs of the suite are found beside the running executable and their status is
 * turned into a result or an error. Shell lines go to the user's shell, and their status is
 * dropped.
 */
#include "platform/terminal/process_launcher.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <vector>

#include "platform/terminal/terminal_console.h"
#include "text/errors.h"

namespace greenhouse {

std::filesystem::path ProgramFolder() {
  std::error_code ignored;
  return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path();
}

bool ProcessLauncher::RunProgram(std::span<const std::string> words) {
  const std::string& name = words.front();
  const std::filesystem::path path = ProgramFolder() / name;
  // Checked before any child is started, so that a wrong name is reported as an error of the
  // command.
  if (access(path.c_str(), X_OK) != 0) throw FileError("Bad command or file name", name);

  // The pointers lead into `words`, and execv needs the null at the end.
  std::vector<char*> arguments;
  for (const std::string& word : words) arguments.push_back(const_cast<char*>(word.c_str()));
  arguments.push_back(nullptr);
  const int status = tty_.RunChild([&] { execv(path.c_str(), arguments.data()); }, false);

  // The exit status means something only if no signal ended the child, so this comes first.
  if (WIFSIGNALED(status)) {
    if (WTERMSIG(status) == SIGINT) return false;
    throw Error(name + " was ended by signal " + std::to_string(WTERMSIG(status)));
  }
  // Status 1 is that of a program that has told the user what went wrong.
  if (WEXITSTATUS(status) > 1) {
    throw Error(name + " failed with status " + std::to_string(WEXITSTATUS(status)));
  }
  return WEXITSTATUS(status) == 0;
}

void ProcessLauncher::RunInShell(const std::string& line) {
  const std::string shell(Environment("SHELL").empty() ? "/bin/sh" : Environment("SHELL"));
  tty_.RunChild(
      [&] {
        execlp(shell.c_str(), shell.c_str(), "-c", line.c_str(), nullptr);
        // Reached only if execlp failed, since it does not return otherwise.
        std::perror(shell.c_str());
      },
      true);
}

}  // namespace greenhouse
