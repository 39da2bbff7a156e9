/*
 * Holds the 80-dash rule of the report and opens a run page: hidden cursor, painted background,
 * title box, then normal ink for the caller's text.
 */
#include "heat_vent/page_context.h"

#include "text/strings.h"

namespace greenhouse::heat_vent {

const std::string kReportRule = Repeat("-", 80);

void StartRunPage(RunContext& run, int title_row, const std::vector<std::string>& title,
                  BoxStyle style) {
  Console& console = run.Console;
  console.SetCursor(CursorShape::kHidden);
  PaintBackground(console, run.Palette);
  run.Palette.Use(console, Ink::kBox);
  DrawTextBox(console, title_row, title, style);
  run.Palette.Use(console, Ink::kNormal);
}

}  // namespace greenhouse::heat_vent
