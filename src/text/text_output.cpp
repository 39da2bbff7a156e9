/*
 * Builds line ends, tabs and print zones out of the two things an output must supply, Print and
 * Column.
 */
#include "text/text_output.h"

#include "text/strings.h"

namespace greenhouse {

void TextOutput::PrintLine(std::string_view text) {
  Print(text);
  Print("\n");
}

void TextOutput::Tab(int column) {
  if (Column() > column) PrintLine();
  Print(Blanks(column - Column()));
}

void TextOutput::NextZone() {
  constexpr int kZoneWidth = 14;
  // From column 14 this gives 14 - 13 = 1 blank, from column 15 a whole zone of 14.
  Print(Blanks(kZoneWidth - (Column() - 1) % kZoneWidth));
}

// Without a '\n', rfind gives npos, and npos + 1 wraps to 0, so the whole text counts as the
// current line.
int TextWriter::Column() const {
  return Width(std::string_view(text_).substr(text_.rfind('\n') + 1)) + 1;
}

}  // namespace greenhouse
