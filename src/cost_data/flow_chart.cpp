/*
 * Shows two pages of line drawing, one after the other. Both go through `ShowPage`, which clears
 * the screen, prints the drawing from the top row down, lets a callback print the legends over
 * blank parts of it, and waits for a key. The drawings are plain text, so a legend's place has to
 * be chosen to suit the drawing under it.
 */
#include "cost_data/flow_chart.h"

#include <string_view>

#include "cost_data/banners.h"
#include "text/strings.h"

namespace greenhouse::cost_data {
namespace {

// The text starts directly after the opening parenthesis, so [START] stands on row 1. The three
// branches that end in dots go on at the top of the second page, where their boxes stand in the
// same columns; move a box on both pages or the branches no longer line up.
constexpr std::string_view kFirstPage = R"(                                [START]
                                   │  <───────── (1)
                            ┌──────┴───────┐
                            │  PALIX.EXE   │
                            └──────┬───────┘
                                   │
           ┌─────────────┬─────────┴───┬──────────┬────────┐
      ┌────┴────┐   ┌────┴─────┐  ┌────┴────┐  ┌──┴───┐ ┌──┴───┐
      │STRUCTURE│   │detail  in│  │detail in│  │ RUN  │ │ EXIT │───> [END]
      │of  PALIX│   │FIXED COST│  │OP.  COST│  │ ODRE │ └──────┘
      └────┬────┘   └─────┬────┘  └────┬────┘  └──┬───┘
           │              │            │          │
      (this flow)     (CAP.DAT)        │ (* detail in next page *)
      (  chart  )  ┌──────┘ ┌──────────┴──┬─────────────┐
           │       │        │             │             │
           ├───────┘   ┌────┴─────┐  ┌────┴──────┐  ┌───┴────┐
           │           │ Lighting │  │Heating  & │  │ others │
           │           │Scheduling│  │Ventilation│  └───┬────┘
           │           │& Yielding│  └────┬──────┘      │
   (1) <───┘           └────┬─────┘       │          (OP.DAT)
                            │             .             .
                            .             .             .)";

// Opens with a line break, so the first line is empty and the boxes begin on the second. The marks
// (1) lead back to the (1) beside [START] on the first page.
constexpr std::string_view kSecondPage = R"(
                       ┌────┴─────┐  ┌────┴──────┐  ┌───┴────┐
                       │ Lighting │  │Heating  & │  │ others │
                       │Scheduling│  │Ventilation│  └───┬────┘
                       │& Yielding│  └────┬──────┘      │
                       └────┬─────┘       │          (OP.DAT)
                            │             │             │
                      (LUMAGROW.DFT) ┌────┴───────┐     └─> (1)
                            │        │THERMVEX.EXE│
 (1)                  ┌─────┴──────┐ └────┬───────┘          ^
  ^                   │LUMAGROW.EXE│      │                  │
  │                   └─────┬──────┘      ├───> (HEAT.DAT) __│
  │_______  (LIGCOST.DAT)───┤             └───> (VENTI.DAT)
            (YIELDWP.DAT)───┘

--------------------------------------------------------------------------
      .
      .                                        by    ┌─ (CAP.DAT),(OP.DAT)
  ┌────────┐                      ┌────────┐  option │  (HEAT.DAT)
  │RUN ODRE│───> (RUVI.DFT) ────> │ODRE.EXE│ <───────┤  (VENTI.DAT)
  └────────┘                      └───┬────┘         │  (LIGCOST.DAT)
                                      ┴              └─ (YIELDWP.DAT)
                  (1) <───────── (GOOUT.DAT))";

// Takes three rows from `row` down, at the left edge; both pages keep those columns blank there.
void PrintProgramLegend(Console& console, int row) {
  console.PrintAt(row, 1, " ┌─────┐");
  console.PrintAt(row + 1, 1, " │*.EXE│ program");
  console.PrintAt(row + 2, 1, " └─────┘");
}

// `legends` is a plain function pointer, so a lambda passed here cannot capture anything; it gets
// the console as its argument.
void ShowPage(Console& console, const Palette& colours, std::string_view lines,
              void (*legends)(Console&)) {
  console.Clear();
  int row = 1;
  for (const std::string& line : Split(lines, '\n')) console.PrintAt(row++, 1, line);
  if (colours.InColour) console.SetColour(colours.Entry(4));
  // The legends come after the drawing, because they share rows with it: printed first, they would
  // be overwritten by the blanks that start those lines.
  legends(console);
  // Ends the legend colour here, so that it is not carried over into the wait or the next page.
  if (colours.InColour) console.SetColour(colours.Entry(6));
  WaitForKeyToContinue(console);
}

}  // namespace

void ShowSuiteFlowChart(Console& console, const Palette& colours) {
  ShowPage(console, colours, kFirstPage, [](Console& screen) {
    PrintProgramLegend(screen, 1);
    screen.PrintAt(2, 55, "(*.DAT) output data");
  });
  // Two file legends take rows 2 and 3 here, so the program legend moves down to rows 4 to 6.
  ShowPage(console, colours, kSecondPage, [](Console& screen) {
    screen.PrintAt(2, 1, " (*.DFT) default data");
    screen.PrintAt(3, 1, " (*.DAT) output data ");
    PrintProgramLegend(screen, 4);
  });
}

}  // namespace greenhouse::cost_data
