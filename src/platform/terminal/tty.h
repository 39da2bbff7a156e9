#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string_view>

namespace greenhouse {

struct WindowSize {
  int Columns = 80;
  int Rows = 25;
  int CellWidth = 0;  ///< Pixels; 0 when the terminal does not tell.
  int CellHeight = 0;
};

/// The terminal device, held in raw mode on its alternate screen. It is given back as it was found
/// on every way out, signals included. A process has at most one.
class Tty {
 public:
  Tty();
  Tty(const Tty&) = delete;
  Tty& operator=(const Tty&) = delete;
  ~Tty();

  WindowSize Size() const;

  /// Whether the window was resized, or taken again, since the last call.
  bool TakeRepaintRequest();

  void Write(std::string_view bytes);

  /// Nothing after the timeout or when a repaint is requested. Throws ConsoleClosed. It takes one
  /// byte at a time, so that keys typed ahead for a child program reach that program.
  std::optional<char> ReadByte(std::optional<std::chrono::milliseconds> timeout);

  /// Lends the terminal to a child process that runs `start`, and gives its wait status. With
  /// `hold_output`, what the child wrote stays in view until a key is pressed.
  int RunChild(const std::function<void()>& start, bool hold_output);
};

}  // namespace greenhouse
