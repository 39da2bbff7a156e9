#include "platform/keys.h"

#include <string_view>

namespace greenhouse {

Key CharacterKey(char ascii) {
  using std::string_view_literals::operator""sv;
  // The keys in the order of their scan codes; a 0 stands for Ctrl, Shift and their like.
  constexpr auto kPlain =
      "\0\0331234567890-=\b\tqwertyuiop[]\r\0asdfghjkl;'`\0\\zxcvbnm,./\0\0\0 "sv;
  constexpr auto kShifted = "\0\0!@#$%^&*()_+\0\0QWERTYUIOP{}\0\0ASDFGHJKL:\"~\0|ZXCVBNM<>?"sv;

  for (const std::string_view keys : {kPlain, kShifted}) {
    const std::size_t scan = keys.find(ascii);
    if (scan != std::string_view::npos) return {.Ascii = ascii, .Scan = static_cast<int>(scan)};
  }
  return {.Ascii = ascii};
}

std::optional<Key> AltKey(char ascii) {
  // Alt with the keys 1 to = of the top row has scan codes 120 to 131.
  constexpr int kFirstTopRowKey = 2;
  constexpr int kLastTopRowKey = 13;
  constexpr int kAltTopRow = 120;

  const int scan = CharacterKey(ascii).Scan;
  if (scan == 0 || ascii == kEscape || ascii == '\t') return std::nullopt;
  if (scan >= kFirstTopRowKey && scan <= kLastTopRowKey)
    return ExtendedKey(kAltTopRow + scan - kFirstTopRowKey);
  return ExtendedKey(scan);
}

}  // namespace greenhouse
