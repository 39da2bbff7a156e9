/*
 * Runs the menu from which the user picks one of eight quantities, then computes its sweep and
 * shows it as a chart, a printed table or a table on the screen. RunOptionsMenu passes the choice
 * to ShowQuantity, which takes the switches and inputs as they stand at that moment. Both table
 * paths build their lines with TableBlock, one block for each curve; on the screen a TablePager
 * writes the blocks and waits for a key before unread lines would be lost.
 */
#include "layout_study/sweep_screens.h"

#include <algorithm>
#include <array>
#include <optional>

#include "common/header_box.h"
#include "common/menus.h"
#include "layout_study/menu_screen.h"
#include "layout_study/study_chart.h"
#include "platform/printer.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "text/text_output.h"

namespace greenhouse::layout_study {
namespace {

constexpr int kColumnStep = 10;
constexpr int kLastValueColumn = 78;
constexpr int kLastScrollingRow = 24;

/// Writes a table on the screen below what stands there, and waits before a block that would
/// scroll lines off the top that the user has not seen yet.
class TablePager {
 public:
  explicit TablePager(Console& console) : console_(console) {
    if (console_.Column() > 1) console_.PrintLine();
  }

  void WriteBlock(std::span<const std::string> lines) {
    bool gap = wrote_before_;
    if (WouldScrollUnread(lines, gap)) {
      console_.ReadKey();
      console_.Clear();
      // The user has now seen what was cleared, so the count of unread rows starts again with this
      // block.
      unread_top_.reset();
      gap = false;
    }
    const int first_row = console_.Row();
    const int rows = RowsOf(lines, gap);
    if (gap) console_.PrintLine();
    for (const std::string& line : lines) console_.PrintLine(line);
    // The cursor goes no lower than row 24: a block of 5 rows begun on row 22 would end 3 rows
    // past it, so the screen moves up by 3.
    const int scrolled = std::max(0, first_row + rows - kLastScrollingRow);
    unread_top_ = unread_top_.value_or(first_row) - scrolled;
    wrote_before_ = true;
  }

 private:
  static int RowsOf(std::span<const std::string> lines, bool gap) {
    int rows = gap ? 1 : 0;
    for (const std::string& line : lines) {
      // A line wider than the screen wraps, so the division rounds up; an empty line still takes
      // one row.
      rows += std::max(1, (Width(line) + Screen::kColumns - 1) / Screen::kColumns);
    }
    return rows;
  }

  /// Whether writing the lines would scroll an unseen line away.
  bool WouldScrollUnread(std::span<const std::string> lines, bool gap) const {
    // Before the first block nothing counts as unread, so what stood on the screen earlier may
    // scroll off without a wait.
    if (!unread_top_) return false;
    const int scrolls = console_.Row() + RowsOf(lines, gap) - kLastScrollingRow;
    // A line on row 5 is still visible on row 1 after 4 scrolled rows and is lost with the fifth,
    // hence the equality.
    return scrolls >= *unread_top_;
  }

  Console& console_;
  std::optional<int> unread_top_;  // The top row of what was written since the last wait.
  bool wrote_before_ = false;
};

void ShowTable(Console& console, const Sweep& sweep) {
  std::array<std::vector<std::string>, kSweepSteps> blocks;
  for (int curve = 0; curve < kSweepSteps; ++curve) blocks[curve] = TableBlock(sweep, curve);
  TablePager pager(console);
  for (auto& block : blocks) {
    block.insert(block.begin(), "");
    pager.WriteBlock(block);
  }
}

void PrintTable(Folder& folder, const Sweep& sweep) {
  TextWriter listing;
  for (int curve = 0; curve < kSweepSteps; ++curve) {
    for (const std::string& line : TableBlock(sweep, curve)) listing.PrintLine(line);
  }
  SendToPrinter(folder, listing.Text());
}

void AskForPrinter(Console& console) {
  console.PrintAt(23, 5, Blanks(50));
  console.PrintAt(23, 5, "Please set up the printer for print...");
  console.ReadKey();
}

/// Sweeps the quantity and shows it as the switches say.
void ShowQuantity(Pc& pc, StudyData& data, int quantity) {
  const FunctionSwitches& switches = data.Switches;
  const Sweep sweep = ComputeSweep(quantity, switches.HorizontalVariable == 1, data.Inputs());
  const bool printer = switches.Printer == 1;
  if (printer) AskForPrinter(pc.Console);
  // The form is tested before the printer, so the Printer switch decides only where a table goes.
  if (switches.OutputForm == 1) {
    DrawStudyChart(pc.Console, data, sweep, quantity);
  } else if (printer) {
    PrintTable(pc.Folder, sweep);
  } else {
    ShowTable(pc.Console, sweep);
  }
  // Holds the result on the screen, since the menu loop clears it on return.
  pc.Console.ReadKey();
}

}  // namespace

std::vector<std::string> TableBlock(const Sweep& sweep, int curve) {
  TextWriter block;
  block.PrintLine(
      (sweep.K1Along ? " No. of bays per block (k2) = " : " No. of benches per row (k1) = ") +
      FreeForm(sweep.Curves.At(curve)));
  block.PrintLine();
  int column = 1;
  for (const float value : sweep.Values[curve]) {
    block.Tab(column);
    block.Print(FreeFormWithin(RoundToDecimals(value, 3), kColumnStep));
    column += kColumnStep;
    // Values start at columns 1, 11 and so on to 71; the next would be 81, so a curve's ten values
    // break into lines of 8 and 2.
    if (column > kLastValueColumn) {
      column = 1;
      block.PrintLine();
    }
  }
  block.PrintLine();
  return Split(block.Text(), '\n');
}

void RunOptionsMenu(Pc& pc, StudyData& data) {
  constexpr std::array<std::string_view, kQuantities> kLabels = {
      "1. Find total OPerating time", "2. Find space utilization", "3. Find growing area Length",
      "4. Find growing area width",   "5. Find growing area ",     "6. Find bench length",
      "7. Find bench width",          "8. Find bench size"};
  Console& console = pc.Console;
  while (true) {
    console.Clear();
    const HeaderBox box = DrawHeaderBox(
        console, {"Varnholt [V.A.R.N.] ", "for Greenhouse Internal Transport",
                  "LAYOUT  MODULE  part  II", "Options Control Menu " + data.LayoutTag()});
    const ScreenPlace prompt =
        DrawMenu(console, {.Row = box.RowBelow, .Column = box.Column}, kLabels);
    const char key = ReadMenuKey(console, prompt, "12345678", true);
    if (key == 0) return;
    // ReadMenuKey lets through only 1 to 8 here, so the digit is a valid quantity for the arrays
    // indexed by quantity - 1.
    data.Switches.LastQuantity = key - '0';
    PrepareScales(data);
    RunMenuAction(console, [&] { ShowQuantity(pc, data, key - '0'); });
    // A chart leaves the screen in a graphics mode, and the menu is drawn as text.
    console.SetTextMode();
  }
}

}  // namespace greenhouse::layout_study
