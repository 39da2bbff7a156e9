/*
 * Shows text files a screen page at a time, either from patterns or from a list of the files in
 * the folder. RunViewer picks the mode; both end in ViewFile, which reads the whole file into
 * lines, then redraws and waits for a key until one leaves it. The Leave value it returns tells
 * the caller whether to go on, go back or stop. Both the list and the file view move their
 * position through Moved.
 */
#include "tools/list/viewer.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "common/header_box.h"
#include "common/menus.h"
#include "platform/printer.h"
#include "text/code_page.h"
#include "text/errors.h"
#include "text/strings.h"

namespace greenhouse::list {
namespace {

using Lines = std::vector<std::string>;

// Rows 2 to 23; row 1 holds the title bar and row 24 the key bar.
constexpr int kPageRows = 22;  // Between the two bars.
constexpr int kShiftColumns = 10;
constexpr int kTabWidth = 8;

// From the list, kBack returns to it; with patterns there is no list, so kBack ends the program
// just as kQuit does.
enum class Leave { kNextFile, kBack, kQuit };

std::string ExpandTabs(std::string_view line) {
  std::string expanded;
  int width = 0;
  for (const char byte : line) {
    if (byte == '\t') {
      // A tab always advances to the next multiple of 8: at width 3 it adds 5 blanks, at width 8 a
      // full 8.
      const int blanks = kTabWidth - width % kTabWidth;
      expanded += Blanks(blanks);
      width += blanks;
    } else if (byte != '\r') {
      expanded += byte;
      // Bytes that continue a character take no column, so tab stops stay aligned after multi-byte
      // characters.
      if (!ContinuesCharacter(byte)) ++width;
    }
  }
  return expanded;
}

/// Unlike a data file's reader, this shows what follows a Ctrl+Z: the file may be binary.
Lines ReadLines(const Folder& folder, const std::string& name) {
  std::string bytes = folder.ReadBytes(name);
  // Only a single Ctrl+Z at the very end is dropped; earlier ones stay in the text.
  if (bytes.ends_with('\x1a')) bytes.pop_back();
  // Files with the printer suffix are taken as UTF-8 already; converting them from the code page
  // would garble them.
  const bool is_utf8 = ToUpper(name).ends_with(kPrinterFileSuffix);
  Lines lines = Split(is_utf8 ? bytes : FromCodePage(bytes), '\n');
  for (std::string& line : lines) line = ExpandTabs(line);
  return lines;
}

void PrintRow(Console& console, int row, std::string_view text, bool highlighted) {
  console.SetColour(highlighted ? kBlack : kLightGrey, highlighted ? kLightGrey : kBlack);
  console.PrintAt(row, 1, Fit(text, Screen::kColumns));
  console.SetColour(kLightGrey, kBlack);
}

/// Where a cursor or paging key moves a position from 0 to `last`.
int Moved(int position, int last, Key key) {
  if (key.Scan == kUp) position -= 1;
  if (key.Scan == kDown) position += 1;
  if (key.Scan == kPageUp) position -= kPageRows;
  if (key.Scan == kPageDown) position += kPageRows;
  if (key.Scan == kHome) position = 0;
  if (key.Scan == kEnd) position = last;
  // `last` is negative when a file is shorter than a page; the inner max keeps the range valid and
  // the position at 0.
  return std::clamp(position, 0, std::max(last, 0));
}

void ShowHelp(Console& console) {
  DrawHeaderBox(console, {"LIST shows text files"});
  PrintCentredLineList(console, 8,
                       {"↑ ↓          one line up or down", "PgUp PgDn    one page up or down",
                        "Home End     to the start or the end", "← →          shift long lines",
                        "Q            next file", "Esc          back", "X            quit",
                        "Ctrl+P       print the screen"});
  WaitForAnyKey(console);
}

Leave ViewFile(Pc& pc, const std::string& name) {
  Console& console = pc.Console;
  const Lines lines = ReadLines(pc.Folder, name);
  const int count = static_cast<int>(lines.size());
  const int longest = LongestTitleLine(lines);
  int top = 0;
  int shift = 0;
  while (true) {
    const int bottom = std::min(top + kPageRows, count);
    std::string place = "empty file";
    if (count > 0) {
      place = "lines " + std::to_string(top + 1) + "-" + std::to_string(bottom) + " of " +
              std::to_string(count);
    }
    if (shift > 0) place += ", from column " + std::to_string(shift + 1);
    PrintRow(console, 1, Fit(" LIST  " + name, 78 - Width(place)) + ' ' + place, true);
    for (int i = 0; i < kPageRows; ++i) {
      PrintRow(console, 2 + i, top + i < count ? Skip(lines[top + i], shift) : "", false);
    }
    PrintRow(console, 24, " PgUp PgDn ↑ ↓ ← → move    Q next file    Esc back    X quit    ? help",
             true);

    const Key key = console.ReadKey();
    if (key.Upper() == 'Q') return Leave::kNextFile;
    if (key.Upper() == 'X') return Leave::kQuit;
    if (key.Ascii == kEscape) return Leave::kBack;
    if (key.Ascii == '?') ShowHelp(console);
    if (key.Scan == kLeft) shift = std::max(shift - kShiftColumns, 0);
    // Stops once the longest line's end is in view: with 80 columns and a longest line of 95, the
    // shift goes to 10, then 20, and no further.
    if (key.Scan == kRight && shift + Screen::kColumns < longest) shift += kShiftColumns;
    top = Moved(top, count - kPageRows, key);
  }
}

// Never returns an empty list, so callers may index the first entry.
std::vector<Folder::Entry> FindFiles(const Folder& folder, const std::string& pattern) {
  std::vector<Folder::Entry> files = folder.List(pattern);
  if (files.empty()) throw FileError("File not found", pattern);
  return files;
}

void ShowFileChoice(Console& console, const std::vector<Folder::Entry>& files, int chosen) {
  PrintRow(console, 1, " LIST  Choose a file", true);
  // The list turns by whole pages: entry 50 is shown on the page that starts at 44.
  const int top = chosen - chosen % kPageRows;
  for (int i = top; i < top + kPageRows; ++i) {
    std::string line;
    if (i < std::ssize(files)) {
      line = "  " + Fit(files[i].Name, 40) + AlignRight(std::to_string(files[i].Size), 12);
    }
    PrintRow(console, 2 + i - top, line, i == chosen);
  }
  PrintRow(console, 24, " PgUp PgDn ↑ ↓ move    Enter view    Esc back    Q or X quit", true);
}

/// Q goes on to the next file of the list; after the last file, as after Esc, the list comes back.
Leave ViewFromList(Pc& pc, const std::vector<Folder::Entry>& files, int& chosen) {
  while (true) {
    // Stands if the action ends before ViewFile returns a value, so the list comes back.
    Leave leave = Leave::kBack;
    RunMenuAction(pc.Console, [&] { leave = ViewFile(pc, files[chosen].Name); });
    if (leave != Leave::kNextFile || chosen + 1 == std::ssize(files)) return leave;
    ++chosen;
  }
}

void PickAndView(Pc& pc) {
  const std::vector<Folder::Entry> files = FindFiles(pc.Folder, "*");
  const int last = static_cast<int>(files.size()) - 1;
  int chosen = 0;
  while (true) {
    ShowFileChoice(pc.Console, files, chosen);
    const Key key = pc.Console.ReadKey();
    if (key.Upper() == 'X' || key.Upper() == 'Q' || key.Ascii == kEscape) return;
    if (key.Ascii == kEnter && ViewFromList(pc, files, chosen) == Leave::kQuit) return;
    chosen = Moved(chosen, last, key);
  }
}

}  // namespace

int RunViewer(Pc& pc, std::span<const std::string> patterns) {
  if (patterns.empty()) PickAndView(pc);
  for (const std::string& pattern : patterns) {
    // Each pattern is looked up only when its turn comes, so one without a match throws after the
    // files before it were shown.
    for (const Folder::Entry& file : FindFiles(pc.Folder, pattern)) {
      if (ViewFile(pc, file.Name) != Leave::kNextFile) return EXIT_SUCCESS;
    }
  }
  return EXIT_SUCCESS;
}

}  // namespace greenhouse::list
