/*
 * Joins the program's screen and the terminal in both directions. Changes to the screen are
 * gathered for a frame's time and sent by Refresh, either as a true picture or as a frame of
 * cells. Bytes read by TakeInput pass through the decoder to Accept, which queues events and
 * stores the terminal's replies about graphics. The painter and shown_picture_ together record
 * what the window shows, so removing the picture also makes the painter forget.
 */
#include "platform/terminal/terminal_console.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "platform/terminal/picture_protocols.h"

namespace greenhouse {
namespace {

using namespace std::chrono_literals;

constexpr auto kFrameTime = 16ms;
constexpr auto kReplyTime = 500ms;
constexpr int kWidestSixel = 1000;  // xterm cuts a wider one off.
constexpr int kWidestKitty = 2560;

// Made for windows below the minimum, so the text may be cut: ten columns show "Please enl".
Frame AskForLargerWindow(const WindowSize& window) {
  Frame frame{.Cells = {window.Columns, window.Rows}};
  WriteText(frame, 0, 0, "Please enlarge the window");
  WriteText(frame, 0, 1, "to at least 80 x 24.");
  return frame;
}

/// A multiplexer's answers are not those of the terminal behind it, and the Linux console would
/// print the questions.
bool CanBeAsked() {
  const std::string_view term = Environment("TERM");
  return Environment("TMUX").empty() && !term.starts_with("tmux") && !term.starts_with("screen") &&
         term != "linux";
}

}  // namespace

TerminalConsole::TerminalConsole(Tty& tty, Folder& folder, ColourDepth depth)
    : Console(folder), tty_(tty), painter_(depth) {}

void TerminalConsole::Beep() { tty_.Write("\a"); }

void TerminalConsole::SetMouse(bool on) {
  if (on == mouse_on_) return;
  mouse_on_ = on;
  // The second mode selects the reports that begin with Esc [ <, which the decoder reads by their
  // button number.
  tty_.Write(on ? "\x1b[?1000h\x1b[?1006h" : "\x1b[?1006l\x1b[?1000l");
}

void TerminalConsole::Refresh() {
  std::string bytes;
  if (tty_.TakeRepaintRequest()) {
    window_ = tty_.Size();
    bytes = RemovePicture();
    painter_.Forget();
    // Clearing the flag first makes SetMouse see a change, so a mouse that was on is switched on
    // again.
    SetMouse(std::exchange(mouse_on_, false));
  }
  if (!WindowTooSmall() && Picture() != nullptr && Protocol() != PictureProtocol::kBraille) {
    bytes += PaintPicture();
  } else {
    // Must come before the frame: its bytes may clear the window, and it makes the painter send
    // every cell.
    bytes += RemovePicture();
    bytes += painter_.Paint(WindowTooSmall() ? AskForLargerWindow(window_)
                                             : ComposeFrame(*this, window_.Columns, window_.Rows));
  }
  tty_.Write(bytes);
  unsent_since_.reset();
}

void TerminalConsole::DropTypedAhead() {
  while (true) {
    if (TakeInput(Clock::now())) continue;
    // With no byte at hand, an unfinished sequence still has to be waited for, or its tail would
    // later pass for typed keys.
    if (!decoder_.Patience()) break;
    TakeInput(std::nullopt);  // The rest of the sequence, or the end of its patience.
  }
  events_.clear();
}

std::optional<InputEvent> TerminalConsole::NextEvent(bool wait) {
  if (!wait) RefreshIfDue();
  while (events_.empty()) {
    if (TakeInput(Clock::now())) continue;
    if (!wait) return std::nullopt;
    Refresh();
    // Refresh may have asked about graphics and queued a key meanwhile; waiting without this check
    // would leave that key lying until another came.
    if (events_.empty()) TakeInput(std::nullopt);
  }
  const InputEvent event = events_.front();
  events_.pop_front();
  return event;
}

// The last changes of a burst can remain unsent here; they go out with a later change or from
// NextEvent.
void TerminalConsole::OnChange() {
  // Timed from the first unsent change, so that a screen that is quickly painted goes out whole.
  if (!unsent_since_) unsent_since_ = Clock::now();
  RefreshIfDue();
}

void TerminalConsole::RefreshIfDue() {
  if (unsent_since_ && Clock::now() - *unsent_since_ >= kFrameTime) Refresh();
}

bool TerminalConsole::WindowTooSmall() const {
  return window_.Columns < kFewestColumns || window_.Rows < kFewestRows;
}

std::string TerminalConsole::PaintPicture() {
  const bool sixel = Protocol() == PictureProtocol::kSixel;
  const int cell_width = window_.CellWidth > 0 ? window_.CellWidth : cell_size_.Width;
  const int cell_height = window_.CellHeight > 0 ? window_.CellHeight : cell_size_.Height;
  const int rows = window_.Rows - (sixel ? 1 : 0);  // A sixel on the last row scrolls the window.
  // The picture is 4:3 and must fit both ways. A sixel in 80 x 25 cells of 8 x 16 gets the least
  // of 640, 24 * 16 * 4 / 3 = 512 and 1000, and starts at column (80 - 64) / 2 = 8.
  const int width = std::min({window_.Columns * cell_width, rows * cell_height * 4 / 3,
                              sixel ? kWidestSixel : kWidestKitty});

  Image image = RenderPicture(*this, width);
  if (image == shown_picture_) return "";
  // Blanks out the text and hides the cursor. It has to precede the move below, as the picture is
  // drawn from the cursor.
  std::string bytes = painter_.Paint({.Cells = {window_.Columns, window_.Rows}});
  bytes += MoveCursor((window_.Columns - width / cell_width) / 2,
                      (rows - image.Height() / cell_height) / 2);
  bytes += sixel ? EncodeSixel(image) : EncodeKitty(image);
  shown_picture_ = std::move(image);
  return bytes;
}

std::string TerminalConsole::RemovePicture() {
  if (!shown_picture_) return "";
  shown_picture_.reset();
  painter_.Forget();
  return std::string(Protocol() == PictureProtocol::kKitty ? kDeleteKittyPicture : "\x1b[2J");
}

// Decided once and then kept. A wish for kitty or sixel wins even without a matching reply;
// otherwise Kitty is preferred to sixel, and braille is left when neither is reported. A wish for
// text asks nothing.
TerminalConsole::PictureProtocol TerminalConsole::Protocol() {
  if (protocol_) return *protocol_;
  const std::string_view wish = Environment("GREENHOUSE_GRAPHICS");
  if (wish != "text" && CanBeAsked()) AskAboutGraphics();

  if (wish == "kitty" || (has_kitty_ && wish != "sixel")) {
    protocol_ = PictureProtocol::kKitty;
  } else if (wish == "sixel" || (attributes_ && attributes_->HasSixel)) {
    protocol_ = PictureProtocol::kSixel;
  } else {
    protocol_ = PictureProtocol::kBraille;
  }
  return *protocol_;
}

void TerminalConsole::AskAboutGraphics() {
  // Kitty graphics, the size of a cell, and last the device attributes, which every terminal gives.
  tty_.Write("\x1b_Gi=31,s=1,v=1,a=q,t=d,f=24;AAAA\x1b\\\x1b[16t\x1b[c");
  // The attributes come last, so their arrival ends the wait early. Keys typed meanwhile are
  // queued by Accept.
  const Clock::time_point deadline = Clock::now() + kReplyTime;
  while (!attributes_ && Clock::now() < deadline) TakeInput(deadline);
}

// Reads at most one byte, waiting until the deadline or, without one, as long as the decoder's
// patience allows. True means that something was consumed, be it a byte or a sequence given up, so
// callers should look again.
bool TerminalConsole::TakeInput(std::optional<Clock::time_point> deadline) {
  const auto patience = decoder_.Patience();
  if (patience)
    deadline = std::min(deadline.value_or(Clock::time_point::max()), last_byte_ + *patience);

  std::optional<std::chrono::milliseconds> timeout;
  if (deadline) {
    // Rounded up, since 0.4 ms cut to 0 would end the wait before the patience has run out. A
    // deadline in the past gives 0.
    timeout = std::max(std::chrono::ceil<std::chrono::milliseconds>(*deadline - Clock::now()), 0ms);
  }
  const std::optional<char> byte = tty_.ReadByte(timeout);
  if (byte) {
    last_byte_ = Clock::now();
    Accept(decoder_.Feed(*byte));
  } else if (patience && Clock::now() >= last_byte_ + *patience) {
    Accept(decoder_.GiveUp());
    return true;
  }
  return byte.has_value();
}

void TerminalConsole::Accept(const std::optional<TerminalInput>& input) {
  constexpr int kLargestCell = 500;
  if (!input) return;
  if (const auto* event = std::get_if<InputEvent>(&*input)) {
    // A key must not act on a screen that the user cannot see.
    if (!WindowTooSmall()) events_.push_back(*event);
  } else if (const auto* attributes = std::get_if<AttributesReply>(&*input)) {
    attributes_ = *attributes;
  } else if (const auto* size = std::get_if<CellSizeReply>(&*input)) {
    const auto [least, most] = std::minmax(size->Width, size->Height);
    // PaintPicture divides by these sizes, so a reply with a zero must not replace the size in
    // use.
    if (least > 0 && most < kLargestCell) cell_size_ = *size;
  } else {
    // Whatever is left is a KittyReply; another kind of TerminalInput would need its own branch
    // above.
    has_kitty_ = true;
  }
}

// An unset variable and an empty one look the same. The view points into the environment itself,
// so it should not be kept across changes to it.
std::string_view Environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

}  // namespace greenhouse
