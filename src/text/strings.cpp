/*
 * Measures, cuts, pads, splits and wraps text by characters rather than bytes, so that a character
 * of several bytes counts once and is not cut apart. Width and Left hold that rule, and the
 * fitting and wrapping code goes through them. WrapMessage splits a message into words, then tries
 * ever harsher means until the lines fit: shorter long words, fewer words, fewer lines.
 */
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

// Takes the bytes that continue a character along with its first one. A width of zero or less
// gives an empty view, a short text comes back whole.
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

// A text that is too wide gets no padding, since Repeat adds nothing for a negative count.
std::string Fit(std::string_view text, int width) {
  return std::string(Left(text, width)) + Blanks(width - Width(text));
}

// Never cuts: a text wider than the field comes back whole.
std::string AlignRight(std::string_view text, int width) {
  return Blanks(width - Width(text)).append(text);
}

std::string_view TrimRight(std::string_view text) {
  // A text of blanks only gives npos, which wraps to 0 when 1 is added, and so an empty view.
  return text.substr(0, text.find_last_not_of(" \t") + 1);
}

std::string_view Trim(std::string_view text) {
  // Without the minimum, npos from a blank text would make substr throw.
  return TrimRight(text.substr(std::min(text.find_first_not_of(" \t"), text.size())));
}

std::optional<bool> YesOrNo(std::string_view typed) {
  const std::string word = ToUpper(Trim(typed));
  if (word == "Y" || word == "YES") return true;
  if (word == "N" || word == "NO") return false;
  return std::nullopt;
}

// A separator at the very end adds no empty piece, but two in a row do: "a,,b," gives "a", "" and
// "b".
std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  while (!text.empty()) {
    const std::string_view piece = text.substr(0, text.find(separator));
    pieces.emplace_back(piece);
    text.remove_prefix(std::min(piece.size() + 1, text.size()));
  }
  return pieces;
}

namespace {

constexpr std::string_view kLeftOut = "...";

/// Greedy lines of whole words; a word too long for a line fills lines of its own.
std::vector<std::string> FillLines(const std::vector<std::string>& words, int width) {
  std::vector<std::string> lines;
  std::string line;
  for (std::string_view word : words) {
    if (!line.empty() && Width(line) + 1 + Width(word) <= width) {
      line += ' ';
      line += word;
      continue;
    }
    if (!line.empty()) lines.push_back(std::move(line));
    // A moved-from string has no certain content, so it is emptied before its next use.
    line.clear();
    // Ends only for a width of at least 1, which WrapMessage ensures. The rest of the word starts
    // a line that later words may join.
    while (Width(word) > width) {
      lines.emplace_back(Left(word, width));
      word = Skip(word, width);
    }
    line = word;
  }
  if (!line.empty() || lines.empty()) lines.push_back(std::move(line));
  return lines;
}

/// The start and the end of a word, with "..." for its middle, in `width` characters.
std::string WithoutMiddle(std::string_view word, int width) {
  const int kept = width - Width(kLeftOut);
  const int tail = kept / 2;
  return std::string(Left(word, kept - tail)) + std::string(kLeftOut) +
         std::string(Skip(word, Width(word) - tail));
}

/// Shortens the longest words, such as a file's name, in their middle until the lines fit; a
/// word keeps at least `kShortestCut` characters.
std::vector<std::string> ShortenLongWords(std::vector<std::string>& words, int width,
                                          int most_lines) {
  constexpr int kShortestCut = 16;
  std::vector<std::string> lines = FillLines(words, width);
  // Each round makes the longest word at least one character shorter, so the loop ends.
  while (std::ssize(lines) > most_lines) {
    const auto longest =
        std::ranges::max_element(words, {}, [](const std::string& word) { return Width(word); });
    const int length = Width(*longest);
    if (length <= kShortestCut) break;
    // For one word of 50 in two lines of 20, the lines of 20, 20 and 10 give 1 - 40 + 21 + 21 + 11
    // = 14, and the word cut to 36 fits. Lines with much unused room can make this negative, hence
    // the minimum of 1 below.
    int excess = 1 - width * most_lines;
    for (const std::string& line : lines) excess += Width(line) + 1;
    *longest = WithoutMiddle(*longest, std::max(kShortestCut, length - std::max(excess, 1)));
    lines = FillLines(words, width);
  }
  return lines;
}

}  // namespace

std::vector<std::string> WrapMessage(std::string_view message, int width, int most_lines) {
  width = std::max(width, 1);
  most_lines = std::max(most_lines, 1);
  std::vector<std::string> words;
  for (std::string& word : Split(message, ' ')) {
    if (!word.empty()) words.push_back(std::move(word));
  }
  // A long word gives up its middle first, so that a file's name keeps its start and its end.
  std::vector<std::string> lines = ShortenLongWords(words, width, most_lines);
  // Leave out more and more words around the middle until the rest fits.
  const auto middle = static_cast<std::ptrdiff_t>(words.size() / 2);
  // The first and last words always stay. Of seven words, the gap takes the one at index 3, then 2
  // to 3, and at most 1 to 5.
  for (std::ptrdiff_t left_out = 1;
       std::ssize(lines) > most_lines && left_out < std::ssize(words) - 1; ++left_out) {
    const std::ptrdiff_t first = std::max<std::ptrdiff_t>(1, middle - left_out / 2);
    const std::ptrdiff_t last = std::min(std::ssize(words) - 1, first + left_out);
    std::vector<std::string> kept(words.begin(), words.begin() + first);
    kept.emplace_back(kLeftOut);
    kept.insert(kept.end(), words.begin() + last, words.end());
    lines = FillLines(kept, width);
  }
  if (std::ssize(lines) > most_lines) lines.resize(static_cast<std::size_t>(most_lines));
  return lines;
}

}  // namespace greenhouse
