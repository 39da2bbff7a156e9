#pragma once

#include <chrono>
#include <deque>
#include <optional>

#include "platform/console.h"
#include "platform/picture.h"
#include "platform/terminal/frame_painter.h"
#include "platform/terminal/input_decoder.h"
#include "platform/terminal/tty.h"

namespace greenhouse {

/// The console of the running programs: the screen shown in a terminal's window.
class TerminalConsole : public Console {
 public:
  TerminalConsole(Tty& tty, Folder& folder, ColourDepth depth);

  void Beep() override;
  void SetMouse(bool on) override;
  void Refresh() override;
  void DropTypedAhead() override;

 private:
  using Clock = std::chrono::steady_clock;

  enum class PictureProtocol { kBraille, kSixel, kKitty };

  std::optional<InputEvent> NextEvent(bool wait) override;
  void OnChange() override;

  void RefreshIfDue();
  bool WindowTooSmall() const;
  std::string PaintPicture();
  std::string RemovePicture();
  PictureProtocol Protocol();
  void AskAboutGraphics();

  /// Decodes one byte, or gives up on a sequence. False when neither happened by the deadline.
  bool TakeInput(std::optional<Clock::time_point> deadline);
  void Accept(const std::optional<TerminalInput>& input);

  Tty& tty_;
  WindowSize window_;
  FramePainter painter_;
  std::optional<Clock::time_point> unsent_since_;
  std::optional<Image> shown_picture_;
  bool mouse_on_ = false;

  InputDecoder decoder_;
  Clock::time_point last_byte_;
  std::deque<InputEvent> events_;

  std::optional<PictureProtocol> protocol_;
  bool has_kitty_ = false;
  std::optional<AttributesReply> attributes_;
  CellSizeReply cell_size_{.Width = 10, .Height = 20};
};

/// The value of an environment variable; empty when it is not set.
std::string_view Environment(const char* name);

}  // namespace greenhouse
