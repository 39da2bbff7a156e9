#pragma once

#include <cstdint>
#include <string_view>

#include "platform/grid.h"

namespace greenhouse {

/// Characters as dots, eight wide: printable ASCII and the full block. Any other is blank.
class Font {
 public:
  static constexpr int kWidth = 8;

  /// `sheet` is a picture of the characters from the blank on, twelve side by side, with '#' for a
  /// dot and an empty line before each strip. It leaves out the first `top_margin` rows of each.
  Font(int height, int top_margin, std::string_view sheet);

  int Height() const { return rows_.Width(); }

  /// Calls `visit(x, y)` for each dot of a character.
  template <typename Visit>
  void ForEachDot(std::uint8_t code, Visit visit) const {
    for (int y = 0; y < Height(); ++y) {
      for (int x = 0; x < kWidth; ++x) {
        if ((rows_.At(y, code) & 0x80 >> x) != 0) visit(x, y);
      }
    }
  }

 private:
  Grid<std::uint8_t> rows_;  // A byte for each dot row of each character code.
};

/// 8 x 8.
const Font& SmallFont();

/// 8 x 14.
const Font& TallFont();

}  // namespace greenhouse
