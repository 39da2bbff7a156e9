#include "platform/terminal/tty.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>

#include "platform/console.h"
#include "text/errors.h"

namespace greenhouse {
namespace {

// The alternate screen, without wrapping: the last cell would scroll it.
constexpr std::string_view kTakeScreen = "\x1b[?1049h\x1b[?7l\x1b[?25l";
// The string terminator comes first in case a picture was cut off.
constexpr std::string_view kRestoreScreen =
    "\x1b\\\x1b[?1006l\x1b[?1000l\x1b[0m\x1b[0 q\x1b[?7h\x1b[?1049l\x1b[?25h";

/// What the signal handlers need, and so the suite's only global state.
struct SignalState {
  termios Found{};
  termios Raw{};
  std::array<int, 2> WakePipe{};
  std::atomic<bool> Held = false;
  std::atomic<bool> RepaintRequested = false;
  std::atomic<pid_t> Child = 0;
} state;

// Everything from here to the handlers is safe to call in a signal handler.

void WriteAll(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t count = write(STDOUT_FILENO, bytes.data(), bytes.size());
    if (count < 0 && errno != EINTR) return;  // The next read notices a closed terminal.
    if (count > 0) bytes.remove_prefix(count);
  }
}

void RequestRepaint() {
  state.RepaintRequested = true;
  [[maybe_unused]] const ssize_t ignored = write(state.WakePipe[1], "", 1);
}

void Take() {
  state.Held = true;
  tcsetattr(STDIN_FILENO, TCSANOW, &state.Raw);
  WriteAll(kTakeScreen);
  RequestRepaint();
}

void GiveBack() {
  if (state.Held.exchange(false)) WriteAll(kRestoreScreen);
  tcsetattr(STDIN_FILENO, TCSANOW, &state.Found);
}

void SetHandler(int signal, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  action.sa_flags = SA_RESTART | SA_NODEFER;
  sigaction(signal, &action, nullptr);
}

void OnFatalSignal(int signal) {
  if (const pid_t child = state.Child; child != 0) {
    // Ctrl+C ends the program in front, and its parent goes on.
    if (signal == SIGINT || signal == SIGQUIT) return;
    kill(child, SIGHUP);
    waitpid(child, nullptr, 0);
  }
  GiveBack();
  SetHandler(signal, SIG_DFL);
  raise(signal);
}

void OnSuspend(int signal) {
  const int saved_errno = errno;
  const bool held = state.Held;
  if (held) {
    GiveBack();
  } else if (const pid_t child = state.Child; child != 0) {
    // The shell takes over when this process stops, so the child must have tidied up by then.
    siginfo_t info{};
    waitid(P_PID, child, &info, WSTOPPED | WEXITED | WNOWAIT);
  }
  SetHandler(signal, SIG_DFL);
  raise(signal);
  SetHandler(signal, OnSuspend);
  if (held) Take();
  errno = saved_errno;
}

void OnResize(int /*signal*/) {
  const int saved_errno = errno;
  RequestRepaint();
  errno = saved_errno;
}

/// Unlike an ignored signal, a handled one is back to normal in a child program.
void OnFailedWrite(int /*signal*/) {}

void HoldOutput() {
  WriteAll("\nPress any key to continue . . .");
  tcsetattr(STDIN_FILENO, TCSANOW, &state.Raw);
  std::array<char, 64> key{};  // Room for all bytes of a function key.
  [[maybe_unused]] const ssize_t ignored = read(STDIN_FILENO, key.data(), key.size());
  WriteAll("\r\n");
}

}  // namespace

Tty::Tty() {
  if (pipe(state.WakePipe.data()) != 0) throw Error("Too many open files");
  for (const int end : state.WakePipe) {
    fcntl(end, F_SETFD, FD_CLOEXEC);
    fcntl(end, F_SETFL, O_NONBLOCK);
  }

  tcgetattr(STDIN_FILENO, &state.Found);
  state.Raw = state.Found;
  state.Raw.c_iflag &= ~(ICRNL | INLCR | IGNCR | IXON);
  state.Raw.c_lflag &= ~(ICANON | ECHO | IEXTEN);
  state.Raw.c_cc[VMIN] = 1;
  state.Raw.c_cc[VTIME] = 0;

  for (const int signal : {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGABRT, SIGSEGV, SIGBUS, SIGFPE}) {
    SetHandler(signal, OnFatalSignal);
  }
  SetHandler(SIGTSTP, OnSuspend);
  SetHandler(SIGWINCH, OnResize);
  SetHandler(SIGXFSZ, OnFailedWrite);
  Take();
}

Tty::~Tty() { GiveBack(); }

WindowSize Tty::Size() const {
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_col == 0 || size.ws_row == 0)
    return {};
  return {.Columns = size.ws_col,
          .Rows = size.ws_row,
          .CellWidth = size.ws_xpixel / size.ws_col,
          .CellHeight = size.ws_ypixel / size.ws_row};
}

bool Tty::TakeRepaintRequest() { return state.RepaintRequested.exchange(false); }

void Tty::Write(std::string_view bytes) { WriteAll(bytes); }

std::optional<char> Tty::ReadByte(std::optional<std::chrono::milliseconds> timeout) {
  std::array<pollfd, 2> sources = {{{STDIN_FILENO, POLLIN, 0}, {state.WakePipe[0], POLLIN, 0}}};
  const int milliseconds = timeout ? static_cast<int>(timeout->count()) : -1;
  if (poll(sources.data(), sources.size(), milliseconds) <= 0) return std::nullopt;

  char byte = 0;
  if (sources[0].revents == 0) {
    while (read(state.WakePipe[0], &byte, 1) > 0) continue;
    return std::nullopt;
  }
  const ssize_t count = read(STDIN_FILENO, &byte, 1);
  if (count < 0 && (errno == EINTR || errno == EAGAIN)) return std::nullopt;
  if (count <= 0) throw ConsoleClosed();
  return byte;
}

int Tty::RunChild(const std::function<void()>& start, bool hold_output) {
  constexpr int kCannotStart = 127;
  GiveBack();
  const pid_t child = fork();
  if (child == 0) {
    start();
    _exit(kCannotStart);
  }

  int status = kCannotStart << 8;
  if (child > 0) {
    state.Child = child;
    waitpid(child, &status, 0);
    state.Child = 0;
  }
  if (hold_output) HoldOutput();
  Take();
  return status;
}

}  // namespace greenhouse
