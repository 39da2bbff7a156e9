/*
 * Draws and reads a text screen of 80 columns: row 1 is the bar, row 2 the hint of the highlighted
 * item, rows 3 to 23 the work area and row 24 a footer. RunBarMenu cuts the item text into columns
 * and hot letters once, then loops, redrawing the bar and turning one key into a new choice until
 * Enter returns it. Palette::Use sets the console's colour and leaves it set, so the order of inks
 * and prints matters, and text boxes appear in whatever colour the caller chose.
 */
#include "heat_vent/bar_menu.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <optional>

#include "common/menus.h"
#include "platform/colour.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace greenhouse::heat_vent {
namespace {

constexpr int kBoxTextWidth = 60;

struct Border {
  std::string_view TopLeft, TopRight, Top, Left, Right, BottomLeft, BottomRight, Bottom;
};

Border BorderOf(BoxStyle style) {
  switch (style) {
    case BoxStyle::kHalfBlocks:
      return {"▄", "▄", "▄", "▌", "▐", "▀", "▀", "▀"};
    case BoxStyle::kDouble:
      return {"╔", "╗", "═", "║", "║", "╚", "╝", "═"};
    case BoxStyle::kSingle:
      return {"┌", "┐", "─", "│", "│", "└", "┘", "─"};
    case BoxStyle::kDoubleTopBottom:
      return {"╒", "╕", "═", "│", "│", "╘", "╛", "═"};
    case BoxStyle::kDoubleSides:
      return {"╓", "╖", "─", "║", "║", "╙", "╜", "─"};
    case BoxStyle::kBlank:
      break;
  }
  return {" ", " ", " ", " ", " ", " ", " ", " "};
}

int CentredOn39(int width) { return ToInt(39 - width / 2.0); }

std::string Today() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  char text[16];
  std::strftime(text, sizeof text, "%m-%d-%Y", &local);
  return text;
}

struct BarItem {
  std::string Text;
  char HotLetter = 0;
  int Column = 0;
};

// Cuts "1. Edit @2. Run @" into " Edit " at column 3 with hot letter E, and " Run " at column 11
// (3 + 6 + 2 spaces) with R. The first number without a match or without an "@" after it ends the
// list. Each number is searched from the start of the text, so no item may contain the number of a
// later one. An item without a capital gets the hot letter 0.
std::vector<BarItem> ParseItems(std::string_view items) {
  std::vector<BarItem> parsed;
  int column = 3;
  for (int k = 1;; ++k) {
    const std::string number = std::to_string(k);
    const std::size_t start = items.find(number);
    if (start == std::string_view::npos) break;
    const std::size_t end = items.find('@', start);
    if (end == std::string_view::npos) break;
    BarItem item;
    const std::size_t text_start = std::min(start + number.size() + 1, end);
    item.Text = items.substr(text_start, end - text_start);
    const auto capital =
        std::ranges::find_if(item.Text, [](char c) { return c >= 'A' && c <= 'Z'; });
    item.HotLetter = capital == item.Text.end() ? '\0' : *capital;
    item.Column = column;
    column += Width(item.Text) + 2;
    parsed.push_back(item);
  }
  return parsed;
}

void DrawFrame(Console& console, const Palette& palette, bool work_area) {
  palette.Use(console, Ink::kNormal);
  for (int row = 3; row <= 23; ++row) {
    if (work_area) {
      console.PrintAt(row, 1, "▌" + Blanks(78) + "▐");
    } else {
      // Only the two edge columns are printed, so what stands between them survives.
      console.PrintAt(row, 1, "▌");
      console.PrintAt(row, 80, "▐");
    }
  }
  palette.Use(console, Ink::kBar);
  console.PrintAt(24, 1, Repeat("█", 80));
  console.PrintAt(24, 71, "[Ver. 4.0]");
}

void DrawBar(Console& console, const Palette& palette, const std::vector<BarItem>& items,
             const std::vector<std::string_view>& hints, int choice) {
  palette.Use(console, Ink::kBar);
  std::string bar = "  ";
  for (const BarItem& item : items) bar += item.Text + "  ";
  console.PrintAt(1, 1, Fit(bar, 80));
  console.PrintAt(1, 69, Today());
  palette.Use(console, Ink::kHotLetter);
  for (const BarItem& item : items) {
    const std::size_t at = item.Text.find(item.HotLetter);
    if (item.HotLetter != 0) {
      console.PrintAt(1, item.Column + static_cast<int>(at), std::string(1, item.HotLetter));
    }
  }
  const BarItem& chosen = items[choice - 1];
  // Drawn after the plain text and the hot letters, so the chosen item shows in one colour. It
  // starts a column early and takes one space on either side.
  palette.Use(console, Ink::kHighlight);
  console.PrintAt(1, chosen.Column - 1, " " + chosen.Text + " ");
  palette.Use(console, Ink::kNormal);
  console.PrintAt(2, 1, Blanks(80));
  console.PrintAt(2, 3, choice <= static_cast<int>(hints.size()) ? hints[choice - 1] : "");
}

}  // namespace

void Palette::Use(Console& console, Ink ink) const {
  struct Pair {
    int Foreground, Background;
  };
  // The eight colours of the program: black, then light blue to white.
  constexpr auto kColour = [](int number) { return number == 0 ? 0 : kDarkGrey + number; };
  Pair pair{kWhite, kBlack};
  // A monochrome display only reverses the highlight and the title; the other inks keep the white
  // on black set above.
  if (monochrome_) {
    if (ink == Ink::kHighlight || ink == Ink::kTitle) pair = {kBlack, kLightGrey};
  } else {
    switch (ink) {
      case Ink::kNormal:
        pair = {kColour(7), kBlack};
        break;
      case Ink::kShade:
        pair = {kColour(1), kBlack};
        break;
      case Ink::kBox:
        pair = {kColour(7), kBlue};
        break;
      case Ink::kHighlight:
        pair = {kColour(7), kRed};
        break;
      case Ink::kBar:
        pair = {kBlack, kLightGrey};
        break;
      case Ink::kHotLetter:
        pair = {kRed, kLightGrey};
        break;
      case Ink::kPrompt:
        pair = {kColour(6), kBlue};
        break;
      case Ink::kTitle:
        // A text background normally has just the eight dark colours, so the mask drops the bright
        // bit: with dark grey as 8, colour 4 is 12 and becomes 4, plain red.
        pair = {kColour(7), kColour(4) & 7};
        break;
    }
  }
  console.SetColour(pair.Foreground, pair.Background);
}

void DrawTextBox(Console& console, int row, const std::vector<std::string>& lines, BoxStyle style) {
  int longest = 22;
  for (const std::string& line : lines) longest = std::max(longest, Width(line));
  const int width = longest + 2;
  // A longest line of 60 gives a width of 62 and column 8, so the frame spans columns 8 to 71.
  // From a width of 76 on, the column is held at 1.
  const int column = std::max(CentredOn39(width), 1);
  const Border border = BorderOf(style);
  console.PrintAt(
      row, column,
      std::string(border.TopLeft) + Repeat(border.Top, width) + std::string(border.TopRight));
  for (const std::string& line : lines) {
    ++row;
    console.PrintAt(row, column,
                    std::string(border.Left) + Blanks(width) + std::string(border.Right));
    // A line of odd length as long as the longest would start on the left side.
    console.PrintAt(row, std::max(CentredOn39(Width(line)), column + 1), line);
  }
  console.PrintAt(row + 1, column,
                  std::string(border.BottomLeft) + Repeat(border.Bottom, width) +
                      std::string(border.BottomRight));
}

std::string BoxLine(std::string_view text) { return Fit(text, kBoxTextWidth); }

void ClearTextLines(Console& console, int row, int count, int width) {
  // The blank frame wipes as well: four lines of 64 clear six rows and 68 columns.
  DrawTextBox(console, row, std::vector<std::string>(count, Blanks(width)), BoxStyle::kBlank);
}

void PaintBackground(Console& console, const Palette& palette) {
  palette.Use(console, Ink::kShade);
  for (int row = 2; row <= 23; ++row) console.PrintAt(row, 1, Repeat("░", 80));
  palette.Use(console, Ink::kNormal);
}

void ShowPageKeysPrompt(Console& console, const Palette& palette) {
  palette.Use(console, Ink::kBar);
  console.PrintAt(24, 1, Repeat("█", 80));
  palette.Use(console, Ink::kPrompt);
  console.PrintAt(24, 1,
                  "      [ <PgUp> to previous page, " + std::string(kEnterKeySymbol) +
                      " or <PgDn> to continue, F10 or Q to quit ]  ");
  palette.Use(console, Ink::kNormal);
}

int ReadKeyCode(Console& console) {
  // The position in this table, plus one, is the code returned, so its order must match key_code:
  // scan 68 is tenth and gives kF10, scan 72 stands at index 41 and gives kUp, 42. Letters start
  // at 65, clear of these 48 codes.
  constexpr std::array<int, 48> kScans = {
      59,  60,  61,  62,  63,  64,  65,  66,  67, 68, 84,  85,  86,  87,  88,  89,
      90,  91,  92,  93,  94,  95,  96,  97,  98, 99, 100, 101, 102, 103, 104, 105,
      106, 107, 108, 109, 110, 111, 112, 113, 71, 72, 73,  75,  77,  79,  80,  81};
  while (true) {
    const Key key = console.ReadKey();
    if (key.Ascii == kEnter) return key_code::kEnter;
    if (key.Ascii != 0) {
      if (key.Upper() > 64 && key.Upper() < 127) return key.Upper();
      continue;
    }
    const auto found = std::ranges::find(kScans, key.Scan);
    if (found != kScans.end()) return static_cast<int>(found - kScans.begin()) + 1;
  }
}

int RunBarMenu(Console& console, const Palette& palette, const BarMenu& menu, int choice) {
  const std::vector<BarItem> items = ParseItems(menu.Items);
  const int count = static_cast<int>(items.size());
  // Holds capital, small letter, two-digit number and "@" for each item, as in "Ee01@Rr02@". R is
  // found at 5 and the key 2 at 8; both lead to the "@" at 9, and the two characters before it
  // give item 2. The number must keep two digits for this, and the first match wins when items
  // share a letter.
  std::string hot_keys;
  for (int k = 1; k <= count; ++k) {
    const char letter = items[k - 1].HotLetter;
    hot_keys += std::string{letter, static_cast<char>(letter + 32)} + (k < 10 ? "0" : "") +
                std::to_string(k) + "@";
  }
  choice = std::clamp(choice, 1, count);
  console.SetCursor(CursorShape::kHidden);
  DrawFrame(console, palette, menu.RepaintWorkArea);
  std::optional<Key> pending;
  while (true) {
    DrawBar(console, palette, items, menu.Hints, choice);
    const Key key = pending ? *pending : console.ReadKey();
    pending.reset();
    const char upper = key.Upper();
    // Codes up to the space stay out of the search, because an item without a capital puts a zero
    // and a space into hot_keys.
    const std::size_t hot = upper > ' ' ? hot_keys.find(upper) : std::string::npos;
    const bool back =
        key == ExtendedKey(kUp) || key == ExtendedKey(kLeft) || upper == 'H' || upper == 'K';
    const bool forward =
        key == ExtendedKey(kDown) || key == ExtendedKey(kRight) || upper == 'P' || upper == 'M';
    if (key.Ascii == kEnter) return choice;
    if (hot != std::string::npos) {
      const std::size_t end = hot_keys.find('@', hot);
      const int k = std::stoi(hot_keys.substr(end - 2, 2));
      if (k >= 1 && k <= count) choice = k;
    } else if ((back || forward) && (key.Ascii == 0 || key.Ascii == upper)) {
      // The choice wraps: with five items, back from 1 gives 5. Waiting repeats of the same key
      // are then dropped, so the bar does not run on after a held key; the first different key
      // stays in pending for the next turn.
      choice = back ? (choice == 1 ? count : choice - 1) : (choice == count ? 1 : choice + 1);
      while ((pending = console.PollKey()) && *pending == key) continue;
    }
  }
}

}  // namespace greenhouse::heat_vent
