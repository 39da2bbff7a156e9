// Texts are UTF-8, and every width here counts characters, not bytes.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace greenhouse {

constexpr bool ContinuesCharacter(char byte) { return (byte & 0xC0) == 0x80; }
constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }
constexpr char ToUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }

std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

int Width(std::string_view text);

/// Both give an empty text for a count below 1.
std::string Repeat(std::string_view text, int count);
std::string Blanks(int count);

/// The first `width` characters, and the rest after them.
std::string_view Left(std::string_view text, int width);
std::string_view Skip(std::string_view text, int width);

/// Cut, or padded on the right, to exactly `width` characters.
std::string Fit(std::string_view text, int width);

/// Padded on the left to at least `width` characters.
std::string AlignRight(std::string_view text, int width);

/// Without blanks and tabs at both ends, or at the right end.
std::string_view Trim(std::string_view text);
std::string_view TrimRight(std::string_view text);

/// A typed yes or no: "Y" or "yes" in any capitals, blanks around allowed, is true, "N" or "no"
/// false; anything else, an empty line too, is neither.
std::optional<bool> YesOrNo(std::string_view typed);

/// The pieces between separators. A separator at the very end starts no further piece.
std::vector<std::string> Split(std::string_view text, char separator);

/// A message in lines of at most `width` characters, broken between words; only a word longer
/// than a line is broken inside. Where it needs more than `most_lines`, its longest words (a
/// file's name) first give up their middle to "...", keeping their start and end; then words from
/// its middle give way to "...", so that its start (what failed, and in which file) and its end
/// (the key to press) stay whole.
std::vector<std::string> WrapMessage(std::string_view message, int width, int most_lines);

}  // namespace greenhouse
