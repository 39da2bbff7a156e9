#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/folder.h"
#include "platform/keys.h"
#include "platform/screen.h"

namespace greenhouse {

/// No key can come any more. Nothing catches this but the end of the program.
class ConsoleClosed : public std::exception {
 public:
  const char* what() const noexcept override { return "The console was closed"; }
};

struct LineOptions {
  std::string_view Prompt = "? ";

  /// Gives the reason to refuse a line, which is then typed again.
  std::function<std::optional<std::string>(const std::string& line)> Objection{};
};

/// The screen with its keyboard, mouse and speaker. Ctrl+P prints the screen and is never seen as a
/// key.
class Console : public Screen {
 public:
  /// Printed screens go to `folder`.
  explicit Console(Folder& folder) : folder_(folder) {}

  /// Waits for a key; no echo.
  Key ReadKey();

  /// A key that is already waiting, if any.
  std::optional<Key> PollKey();

  /// A key or, while the mouse is on, a button press.
  std::optional<InputEvent> ReadEvent(bool wait);

  /// Throws away every key and button press that came before, a lone Esc and a key whose last
  /// bytes are still on their way included, so that none of them can count later.
  virtual void DropTypedAhead();

  /// Shows the prompt at the cursor and takes a line, typed over whatever stands there. Afterwards
  /// the cursor is at the start of the next line.
  std::string ReadLine(const LineOptions& options = {});

  /// Beeps, and shows why an answer was not taken until the next key, which counts as usual.
  void Refuse(std::string_view reason);

  /// Beeps, shows a message and waits for a key.
  void Alert(std::string_view message);

  virtual void Beep() = 0;
  virtual void SetMouse(bool on) = 0;

  /// Shows the screen now. It is shown anyway at every wait and while output keeps coming, so this
  /// is only for a message before a long silence.
  virtual void Refresh() = 0;

 private:
  /// Gives nothing only when `wait` is false. Throws ConsoleClosed.
  virtual std::optional<InputEvent> NextEvent(bool wait) = 0;

  std::optional<Key> NextKey(bool wait);
  void PrintScreen();

  Folder& folder_;
};

}  // namespace greenhouse
