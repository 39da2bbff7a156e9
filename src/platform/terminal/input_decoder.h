#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <variant>

#include "platform/keys.h"

namespace greenhouse {

// The terminal's answers to questions about its graphics.
struct KittyReply {
  bool operator==(const KittyReply&) const = default;
};
struct AttributesReply {
  bool HasSixel = false;
  bool operator==(const AttributesReply&) const = default;
};
struct CellSizeReply {
  int Width = 0;
  int Height = 0;
  bool operator==(const CellSizeReply&) const = default;
};

using TerminalInput = std::variant<InputEvent, KittyReply, AttributesReply, CellSizeReply>;

/// Turns the bytes from a terminal into keys and replies. What it does not know, characters beyond
/// ASCII included, it drops whole.
class InputDecoder {
 public:
  std::optional<TerminalInput> Feed(char byte);

  /// How long to wait for the next byte before calling `GiveUp`; nothing between sequences.
  std::optional<std::chrono::milliseconds> Patience() const;

  /// Ends an unfinished sequence. A lone Esc is that key, and Esc with one character is Alt with
  /// it.
  std::optional<TerminalInput> GiveUp();

 private:
  std::string sequence_;  // From its Esc on.
};

}  // namespace greenhouse
