// A chart read as a person reads it: the texts on it and what is drawn under them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/screen.h"

namespace greenhouse {

/// Each text cell of a graphics screen that something is drawn through: "row 4, column 12 'W'".
std::vector<std::string> TextsOverDrawing(const Screen& screen);

/// The characters of a row, a blank for an empty cell.
std::string RowText(const Screen& screen, int row);

/// A word on the screen: blanks or the screen's edge on either side of it.
struct WordOnScreen {
  int Row = 0;
  int Column = 0;
};

/// Every place of a word, from the top left.
std::vector<WordOnScreen> FindWord(const Screen& screen, const std::string& word);

/// The names that a legend line of unnamed curves gives, where one stands.
std::optional<std::vector<std::string>> LegendNames(const Screen& screen);

}  // namespace greenhouse
