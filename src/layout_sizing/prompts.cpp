/*
 * Asks for menu digits and shows or edits relocation times. Display and editing both place a time
 * through SlotColumn, so a change there moves the two together.
 */
#include "layout_sizing/prompts.h"

#include "common/menus.h"
#include "common/value_entry.h"
#include "layout_sizing/layout_data.h"
#include "text/mask.h"

namespace greenhouse::layout_sizing {
namespace {

// The four possible times start at columns 5, 25, 45 and 65.
int SlotColumn(int index) { return 5 + 20 * index; }

}  // namespace

void Pause(Console& console) { WaitForAnyKey(console, {.Row = 23}); }

int AskMenuDigit(Console& console, int row, int column, std::string_view prompt, int highest) {
  while (true) {
    const int digit = AskKey(console, row, column, prompt).Digit();
    if (digit <= highest) return digit;
    console.Beep();
  }
}

void ShowRelocationTimes(Console& console, int heading_row, const Relocations& relocation) {
  console.PrintAt(heading_row, 1, "RELOCATION TIME <cmin/bench> :");
  // Cleared first, so that times beyond a lowered count disappear from the row.
  ClearScreenRows(console, heading_row + 1, 1);
  for (int i = 0; i < relocation.InUse(); ++i) {
    console.PrintAt(heading_row + 1, SlotColumn(i),
                    FormatMask("<#>:  ####.## ", i + 1, relocation.Times[i]));
  }
}

void EditRelocationTimes(Console& console, int heading_row, Relocations& relocation) {
  ShowRelocationTimes(console, heading_row, relocation);
  for (int i = 0; i < relocation.InUse(); ++i) {
    // The 6 skips the bracketed slot number, the colon and two blanks, so entry starts at the
    // value.
    console.Locate(heading_row + 1, SlotColumn(i) + 6);
    EditNumber(console, relocation.Times[i], kAmount);
    ShowRelocationTimes(console, heading_row, relocation);
  }
}

}  // namespace greenhouse::layout_sizing
