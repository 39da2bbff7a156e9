#pragma once

#include <cstdint>
#include <optional>
#include <variant>

#include "text/strings.h"

namespace greenhouse {

/// The keyboard's numbers for the keys that type no character. F2 to F10 follow each F1.
enum ScanCode : std::uint8_t {
  kF1 = 59,
  kF10 = 68,
  kHome = 71,
  kUp = 72,
  kPageUp = 73,
  kLeft = 75,
  kRight = 77,
  kEnd = 79,
  kDown = 80,
  kPageDown = 81,
  kInsert = 82,
  kDelete = 83,
  kShiftF1 = 84,
  kCtrlF1 = 94,
  kAltF1 = 104,
};

inline constexpr char kBackspace = '\b';
inline constexpr char kEnter = '\r';
inline constexpr char kEscape = '\x1b';

struct Key {
  char Ascii = 0;  ///< 0 for function and cursor keys.
  int Scan = 0;

  char Upper() const { return ToUpper(Ascii); }

  /// The value of a digit key, 0 for every other key.
  int Digit() const { return IsDigit(Ascii) ? Ascii - '0' : 0; }

  bool operator==(const Key&) const = default;
};

/// The key that types a character on a US keyboard.
Key CharacterKey(char ascii);

constexpr Key ExtendedKey(int scan) { return {.Ascii = 0, .Scan = scan}; }

/// The key that Alt and a character give: no character, and the scan code of the character's key,
/// or of its own for the digits, minus and equals. Nothing for a character of no key.
std::optional<Key> AltKey(char ascii);

enum class MouseButton { kLeft, kRight };

using InputEvent = std::variant<Key, MouseButton>;

}  // namespace greenhouse
