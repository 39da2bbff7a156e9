#include "text/strings.h"

#include <algorithm>

namespace greenhouse {

std::string ToUpper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = ToUpper(c);
  return upper;
}

std::string ToLower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  }
  return lower;
}

int Width(std::string_view text) {
  return static_cast<int>(std::ssize(text) - std::ranges::count_if(text, ContinuesCharacter));
}

std::string Repeat(std::string_view text, int count) {
  std::string repeated;
  for (int i = 0; i < count; ++i) repeated += text;
  return repeated;
}

std::string Blanks(int count) { return Repeat(" ", count); }

std::string_view Left(std::string_view text, int width) {
  std::size_t end = 0;
  for (int taken = 0; taken < width && end < text.size(); ++taken) {
    ++end;
    while (end < text.size() && ContinuesCharacter(text[end])) ++end;
  }
  return text.substr(0, end);
}

std::string_view Skip(std::string_view text, int width) {
  return text.substr(Left(text, width).size());
}

std::string Fit(std::string_view text, int width) {
  return std::string(Left(text, width)) + Blanks(width - Width(text));
}

std::string AlignRight(std::string_view text, int width) {
  return Blanks(width - Width(text)).append(text);
}

std::string_view TrimRight(std::string_view text) {
  return text.substr(0, text.find_last_not_of(" \t") + 1);
}

std::string_view Trim(std::string_view text) {
  return TrimRight(text.substr(std::min(text.find_first_not_of(" \t"), text.size())));
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  while (!text.empty()) {
    const std::string_view piece = text.substr(0, text.find(separator));
    pieces.emplace_back(piece);
    text.remove_prefix(std::min(piece.size() + 1, text.size()));
  }
  return pieces;
}

}  // namespace greenhouse
