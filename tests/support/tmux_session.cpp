/*
 * Drives programs in a real terminal by calling the tmux command for every step. The constructor
 * opens a shell in a scratch folder, Start types a command line into it, Press sends keys, and
 * Finish reads the exit status off the screen. Each of these waits until an expected text shows,
 * because tmux returns before the program has reacted.
 */
#include "support/tmux_session.h"

#include <chrono>
#include <cstdio>
#include <map>
#include <stdexcept>
#include <thread>

#include "support/key_script.h"

namespace greenhouse {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view kStatusMark = "exit status: ";

// Inside single quotes the shell takes all but the quote itself literally, so that one is closed,
// escaped and reopened: it's becomes 'it'\''s'.
std::string ShellQuoted(std::string_view word) {
  std::string quoted = "'";
  for (const char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

/// The name by which tmux sends a key as a terminal would.
std::string TmuxKeyName(Key key) {
  static const std::map<int, std::string> names = {
      {kUp, "Up"},       {kDown, "Down"},     {kLeft, "Left"}, {kRight, "Right"},
      {kPageUp, "PgUp"}, {kPageDown, "PgDn"}, {kHome, "Home"}, {kEnd, "End"}};
  // tmux takes a bare semicolon at the end of an argument as the end of its command.
  if (key.Ascii == ';') return "\\;";
  if (key.Ascii == kEscape) return "Escape";
  if (key.Ascii == ' ') return "Space";
  if (key.Ascii > ' ') return {key.Ascii};
  // Control codes map back to their letters: 16 + 'a' - 1 is 'p', giving C-p, and Enter, 13, gives
  // C-m.
  if (key.Ascii != 0) return {'C', '-', static_cast<char>(key.Ascii + 'a' - 1)};
  return key.Scan <= kF10 ? "F" + std::to_string(key.Scan - kF1 + 1) : names.at(key.Scan);
}

}  // namespace

TmuxSession::TmuxSession(int columns, int rows) {
  std::filesystem::copy(STARTER_FOLDER, folder_.Path());
  // The empty configuration and the cleared variables keep the user's own settings out of the
  // session. The prompt set here is the text waited for below.
  Tmux({"-f",
        "/dev/null",
        "-u",
        "new-session",
        "-d",
        "-x",
        std::to_string(columns),
        "-y",
        std::to_string(rows),
        "-c",
        folder_.Path(),
        "env",
        "-u",
        "NO_COLOR",
        "-u",
        "GREENHOUSE_GRAPHICS",
        "-u",
        "ENV",
        "PS1=ready> ",
        "SHELL=/bin/sh",
        std::string("PATH=") + PROGRAM_FOLDER + ":/usr/bin:/bin",
        "sh"});
  WaitFor("ready>");
}

// Stops the server while the folder with its socket still exists.
TmuxSession::~TmuxSession() { Tmux({"kill-server"}); }

void TmuxSession::Start(std::string_view command, std::string_view first_text) {
  // The quotes around the blank keep the typed line itself from containing kStatusMark; only the
  // output of echo does. Clearing the screen first removes text left by an earlier command.
  Tmux({"send-keys", "-l",
        "printf '\\033[H\\033[2J'; " + std::string(command) + "; echo exit' 'status: $?.\r"});
  WaitFor(first_text);
}

void TmuxSession::Press(std::string_view keys, std::string_view then_shown) {
  Type(keys);
  WaitFor(then_shown);
}

int TmuxSession::Finish(std::string_view keys) {
  Press(keys, kStatusMark);
  const std::string text = Text();
  // The last mark counts, and stoi stops at the full stop that echo prints: "exit status: 2."
  // gives 2.
  return std::stoi(text.substr(text.rfind(kStatusMark) + kStatusMark.size()));
}

void TmuxSession::Type(std::string_view keys) {
  // The "--" lets a '-' key pass as a key and not as an option.
  std::vector<std::string> arguments = {"send-keys", "--"};
  for (const ScriptedEvent& key : ParseKeyScript(keys)) {
    // Mouse events hold no Key, so a click in the script throws std::bad_variant_access.
    arguments.push_back(TmuxKeyName(std::get<Key>(key.Event)));
  }
  if (!keys.empty()) Tmux(arguments);
}

// Looks every 10 ms for up to 30 seconds. A text already on the screen satisfies it at once, so
// wait for one that only the new state shows.
void TmuxSession::WaitFor(std::string_view text) {
  const auto deadline = std::chrono::steady_clock::now() + 30s;
  while (Text().find(text) == std::string::npos) {
    if (std::chrono::steady_clock::now() > deadline) {
      throw std::runtime_error("Waited in vain for \"" + std::string(text) + "\" on\n" + Text());
    }
    std::this_thread::sleep_for(10ms);
  }
}

std::string TmuxSession::Text() { return Tmux({"capture-pane", "-p"}); }

std::string TmuxSession::Tmux(const std::vector<std::string>& arguments) {
  std::string command =
      "LC_ALL=C.UTF-8 tmux -S " + ShellQuoted((folder_.Path() / ".tmux").string());
  for (const std::string& argument : arguments) command += ' ' + ShellQuoted(argument);

  std::string output;
  // Error output is merged in, so a complaint from tmux appears in the returned text.
  if (FILE* pipe = popen((command + " 2>&1").c_str(), "r")) {
    for (int c = std::fgetc(pipe); c != EOF; c = std::fgetc(pipe)) output += static_cast<char>(c);
    pclose(pipe);
  }
  return output;
}

}  // namespace greenhouse
