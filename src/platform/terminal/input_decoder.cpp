#include "platform/terminal/input_decoder.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "text/numbers.h"
#include "text/strings.h"

namespace greenhouse {
namespace {

using namespace std::chrono_literals;
using Decoded = std::optional<TerminalInput>;

constexpr std::size_t kLongestSequence = 4096;

/// A key comes as a final letter, as a number before '~', or as either.
struct KeyForm {
  int Scan;
  char Letter;
  int Number;
};

constexpr auto kKeyForms = std::to_array<KeyForm>({
    {kUp, 'A', 0},      {kDown, 'B', 0},   {kRight, 'C', 0}, {kLeft, 'D', 0},    {kHome, 'H', 1},
    {kHome, 0, 7},      {kEnd, 'F', 4},    {kEnd, 0, 8},     {kInsert, 0, 2},    {kDelete, 0, 3},
    {kPageUp, 0, 5},    {kPageDown, 0, 6}, {kF1, 'P', 11},   {kF1 + 1, 'Q', 12}, {kF1 + 2, 'R', 13},
    {kF1 + 3, 'S', 14}, {kF1 + 4, 0, 15},  {kF1 + 5, 0, 17}, {kF1 + 6, 0, 18},   {kF1 + 7, 0, 19},
    {kF1 + 8, 0, 20},   {kF10, 0, 21},
});

bool StartsString(char kind) {
  return std::string_view("_P]^X").find(kind) != std::string_view::npos;
}

bool IsComplete(std::string_view sequence) {
  const char kind = sequence[1];
  if (StartsString(kind)) return sequence.ends_with("\x1b\\") || sequence.ends_with('\a');
  if (kind != '[' && kind != 'O') return true;                      // Alt with a character.
  if (sequence.starts_with("\x1b[M")) return sequence.size() == 6;  // A mouse report of old.
  if (sequence.starts_with("\x1b[[")) return sequence.size() == 4;  // The Linux console's F1 to F5.
  return sequence.size() > 2 && sequence.back() >= '@';
}

/// Enter and Backspace as the keyboard types them.
char AsTyped(char byte) {
  if (byte == '\n') return kEnter;
  if (byte == '\x7f') return kBackspace;
  return byte;
}

Decoded DecodeCharacter(char byte) {
  if (static_cast<signed char>(byte) <= 0) return std::nullopt;
  return CharacterKey(AsTyped(byte));
}

/// Esc and a character: what a terminal sends for Alt with that character.
Decoded DecodeAlt(char byte) {
  const std::optional<Key> key = AltKey(AsTyped(byte));
  return key ? Decoded(*key) : std::nullopt;
}

Decoded DecodeMouse(int button) {
  if (button == 0) return MouseButton::kLeft;
  if (button == 2) return MouseButton::kRight;
  return std::nullopt;
}

Decoded DecodeKey(char final, int number, int modifier) {
  const auto* form = std::ranges::find_if(kKeyForms, [&](const KeyForm& known) {
    return final == '~' ? number > 0 && known.Number == number : known.Letter == final;
  });
  if (form == kKeyForms.end()) return std::nullopt;
  if (form->Scan > kF10 || modifier <= 1) return ExtendedKey(form->Scan);

  const int function = form->Scan - kF1;
  if (modifier == 2) return ExtendedKey(kShiftF1 + function);
  if (modifier == 3) return ExtendedKey(kAltF1 + function);
  if (modifier == 5) return ExtendedKey(kCtrlF1 + function);
  return std::nullopt;
}

/// What follows Esc [ or Esc O: perhaps a mark, then numbers between semicolons and a final letter.
Decoded DecodeControl(std::string_view body) {
  const char final = body.back();
  const char mark = body.front() >= '<' && body.front() <= '?' ? body.front() : '\0';
  std::vector<int> numbers;
  for (const std::string& text : Split(body.substr(mark != 0 ? 1 : 0), ';')) {
    numbers.push_back(ToInt(LeadingNumber(text)));
  }
  numbers.resize(std::max<std::size_t>(numbers.size(), 3));

  if (mark == '<' && final == 'M') return DecodeMouse(numbers[0]);
  if (mark == '?' && final == 'c') {
    return AttributesReply{std::find(numbers.begin() + 1, numbers.end(), 4) != numbers.end()};
  }
  if (mark != 0) return std::nullopt;
  if (final == 't' && numbers[0] == 6)
    return CellSizeReply{.Width = numbers[2], .Height = numbers[1]};
  if (final == '~') return DecodeKey(final, numbers[0], numbers[1]);
  // A letter's modifier stands alone or after a 1; anything else is a report, not a key.
  if (numbers[1] == 0) return DecodeKey(final, 0, numbers[0]);
  return numbers[0] == 1 ? DecodeKey(final, 0, numbers[1]) : std::nullopt;
}

Decoded DecodeSequence(std::string_view sequence) {
  if (sequence.starts_with("\x1b_G") && sequence.find(";OK") != std::string_view::npos) {
    return KittyReply{};
  }
  if (sequence.starts_with("\x1b[M")) return DecodeMouse(sequence[3] - ' ');
  if (sequence.starts_with("\x1b[[")) {
    const int function = sequence[3] - 'A';
    return function >= 0 && function < 5 ? Decoded(ExtendedKey(kF1 + function)) : std::nullopt;
  }
  if (sequence == "\x1bOM") return CharacterKey(kEnter);
  if (sequence[1] == '[' || sequence[1] == 'O') return DecodeControl(sequence.substr(2));
  if (sequence.size() == 2) return DecodeAlt(sequence[1]);
  return std::nullopt;
}

}  // namespace

Decoded InputDecoder::Feed(char byte) {
  const bool in_string = sequence_.size() > 1 && StartsString(sequence_[1]);
  if (byte == kEscape && !in_string) {
    const Decoded before = GiveUp();
    sequence_ += kEscape;
    return before;
  }
  if (sequence_.empty()) return DecodeCharacter(byte);

  // Only the two ends of an overlong sequence matter.
  if (sequence_.size() == kLongestSequence) sequence_.erase(8, kLongestSequence - 16);
  sequence_ += byte;
  if (!IsComplete(sequence_)) return std::nullopt;
  return DecodeSequence(std::exchange(sequence_, {}));
}

std::optional<std::chrono::milliseconds> InputDecoder::Patience() const {
  if (sequence_.empty()) return std::nullopt;
  return sequence_.size() == 1 ? 50ms : 1000ms;
}

Decoded InputDecoder::GiveUp() {
  const std::string sequence = std::exchange(sequence_, {});
  if (sequence.size() == 1) return CharacterKey(kEscape);
  // Alt with a character that may begin a sequence, such as [ or O, when nothing followed.
  if (sequence.size() == 2) return DecodeAlt(sequence[1]);
  return std::nullopt;
}

}  // namespace greenhouse
