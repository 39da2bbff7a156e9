#include "platform/font.h"

#include "text/strings.h"

namespace greenhouse {

Font::Font(int height, int top_margin, std::string_view sheet) : rows_(height, 256) {
  constexpr int kCharactersPerStrip = 12;
  constexpr int kFullBlock = 219;

  int first_code = ' ' - kCharactersPerStrip;
  int y = 0;
  for (const std::string& line : Split(sheet, '\n')) {
    if (line.empty()) {
      first_code += kCharactersPerStrip;
      y = top_margin;
      continue;
    }
    for (int x = 0; x < Width(line); ++x) {
      if (line[x] == '#') rows_.At(y, first_code + x / kWidth) |= 0x80 >> x % kWidth;
    }
    ++y;
  }
  std::ranges::fill(rows_.Row(kFullBlock), 0xFF);
}

}  // namespace greenhouse
