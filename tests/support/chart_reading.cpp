/*
 * Reads a screen back from its character cells and, for a graphics screen, compares the cells with
 * the dots of the picture. Rows and columns count from 1 throughout, while string indexes and dots
 * count from 0. RowText turns a row into a string in which each column keeps its place, and the
 * searches for words and legends work on that string.
 */
#include "support/chart_reading.h"

#include "platform/graphics.h"

namespace greenhouse {

std::vector<std::string> TextsOverDrawing(const Screen& screen) {
  std::vector<std::string> found;
  const Graphics* pixels = screen.Picture();
  if (pixels == nullptr) return found;
  const int width = pixels->CellWidth();
  const int height = pixels->CellHeight();
  // With cells of 8 by 14 dots, row 2 and column 3 cover x from 16 to 23 and y from 14 to 27. Any
  // dot of a colour other than 0 counts as drawing.
  const auto drawn_in = [&](int row, int column) {
    for (int y = (row - 1) * height; y < row * height; ++y) {
      for (int x = (column - 1) * width; x < column * width; ++x) {
        if (pixels->Dots().Contains(x, y) && pixels->Dots().At(x, y).Colour != 0) return true;
      }
    }
    return false;
  };
  // A text runs on over a blank or two between its words, and a line there strikes it through.
  constexpr int kMostBlanksInAText = 2;
  for (int row = 1; row <= Screen::kRows; ++row) {
    // Far enough to the left that the first letter of a row never joins a text before it: at
    // column 1 the distance is 5, above the limit of 3.
    int last_letter = -kMostBlanksInAText - 2;
    for (int column = 1; column <= screen.Columns(); ++column) {
      const Cell cell = screen.CellAt(row, column);
      if (cell.IsBlank()) continue;
      // Letters at columns 5 and 8 belong to one text, so 6, 7 and 8 are tested. With the second
      // letter at 9, only 9 is.
      const int from = column - last_letter <= kMostBlanksInAText + 1 ? last_letter + 1 : column;
      for (int c = from; c <= column; ++c) {
        if (drawn_in(row, c)) {
          // The column is that of the cell drawn through; the character is the letter that closes
          // the gap, so the two may differ.
          found.push_back("row " + std::to_string(row) + ", column " + std::to_string(c) +
                          " of the text at '" + std::string(1, static_cast<char>(cell.Code)) + "'");
        }
      }
      last_letter = column;
    }
  }
  return found;
}

std::string RowText(const Screen& screen, int row) {
  std::string text;
  for (int column = 1; column <= screen.Columns(); ++column) {
    const Cell cell = screen.CellAt(row, column);
    text += cell.Code == 0 ? ' ' : static_cast<char>(cell.Code);
  }
  return text;
}

std::vector<WordOnScreen> FindWord(const Screen& screen, const std::string& word) {
  std::vector<WordOnScreen> places;
  for (int row = 1; row <= Screen::kRows; ++row) {
    // The added blanks let a word touch the screen's edge and shift the string by one, so that an
    // index into it is the column itself. The word must not be empty or begin with a blank, as the
    // character before each match is read.
    const std::string text = ' ' + RowText(screen, row) + ' ';
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
      if (text[at - 1] == ' ' && text[at + word.size()] == ' ') {
        places.push_back({.Row = row, .Column = static_cast<int>(at)});
      }
    }
  }
  return places;
}

std::optional<std::vector<std::string>> LegendNames(const Screen& screen) {
  // Only the first row with a legend is read. A lead with no names after it gives an empty list,
  // not nullopt.
  for (int row = 1; row <= Screen::kRows; ++row) {
    const std::string text = RowText(screen, row);
    std::string lead = "Unnamed curves, from the top at the right: ";
    std::size_t at = text.find(lead);
    if (at == std::string::npos) {
      lead = "From the top at the right: ";
      at = text.find(lead);
    }
    if (at == std::string::npos) continue;
    std::vector<std::string> names;
    std::string name;
    // The line of curves outside the box may follow on the same row.
    std::string rest = text.substr(at + lead.size());
    rest = rest.substr(0, rest.find("Outside the box: "));
    // The row is filled with blanks up to the screen's width, which would otherwise end up in the
    // last name.
    const std::size_t end = rest.find_last_not_of(' ');
    for (const char c : rest.substr(0, end == std::string::npos ? 0 : end + 1)) {
      if (c == ',') {
        names.push_back(name);
        // Blanks before a name are dropped and those inside it stay: "Wheat, Red oats" gives
        // "Wheat" and "Red oats".
        name.clear();
      } else if (c != ' ' || !name.empty()) {
        name += c;
      }
    }
    if (!name.empty()) names.push_back(name);
    return names;
  }
  return std::nullopt;
}

}  // namespace greenhouse
