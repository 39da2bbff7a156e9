// The screen kit of the heating and ventilation program: a one-line bar menu moved with the cursor
// keys, centred boxes of text, and a key reader that names function and cursor keys by number.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console.h"
#include "platform/pc.h"

namespace greenhouse::heat_vent {

/// What a text is drawn as; each display has its pair of colours for each.
enum class Ink { kNormal, kShade, kBox, kHighlight, kBar, kHotLetter, kPrompt, kTitle };

class Palette {
 public:
  explicit Palette(DisplayKind display) : monochrome_(display == DisplayKind::kMonochrome) {}
  void Use(Console& console, Ink ink) const;

 private:
  bool monochrome_;
};

enum class BoxStyle { kBlank, kHalfBlocks, kDouble, kSingle, kDoubleTopBottom, kDoubleSides };

/// Draws the lines in a frame centred on column 39, at least 24 characters wide inside.
void DrawTextBox(Console& console, int row, const std::vector<std::string>& lines, BoxStyle style);

/// A text cut or padded to the width of the option boxes.
std::string BoxLine(std::string_view text);

/// Blanks a box of `count` lines of `width` characters.
void ClearTextLines(Console& console, int row, int count, int width);

/// Fills rows 2 to 23 with a light shade.
void PaintBackground(Console& console, const Palette& palette);

/// The line of paging keys under a Run page.
void ShowPageKeysPrompt(Console& console, const Palette& palette);

/// Codes of the keys that the Run pages and editors tell apart.
namespace key_code {
inline constexpr int kF10 = 10;
inline constexpr int kHome = 41;
inline constexpr int kUp = 42;
inline constexpr int kPageUp = 43;
inline constexpr int kLeft = 44;
inline constexpr int kRight = 45;
inline constexpr int kEnd = 46;
inline constexpr int kDown = 47;
inline constexpr int kPageDown = 48;
inline constexpr int kEnter = 999;
}  // namespace key_code

/// F1 to F10 are 1 to 10, then with Shift, Ctrl and Alt up to 40; the cursor and paging keys 41
/// to 48; Enter 999; a letter its capital's code. Waits through every other key.
int ReadKeyCode(Console& console);

struct BarMenu {
  /// Such as "1. Edit @2. Run @": each item after its number and one character, up to "@".
  std::string_view Items;
  std::vector<std::string_view> Hints;  ///< One for each item.
  bool RepaintWorkArea = false;         ///< Frames the rows below the bar; else only its sides.
};

/// Shows the bar on row 1 and gives the item, from 1, that Enter chose. A hot letter or digit only
/// moves the highlight.
int RunBarMenu(Console& console, const Palette& palette, const BarMenu& menu, int choice);

}  // namespace greenhouse::heat_vent
