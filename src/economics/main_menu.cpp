/*
 * Runs the menu loop of the economic evaluation. Startup reads the data and detects the display
 * into one Evaluation, which lives as long as the loop. Each choice hands that object, or a part
 * of it, to an editor, the analysis, the utilities or the chart, so that all of them work on the
 * same values. Quitting can first write the data as the defaults.
 */
#include "economics/main_menu.h"

#include <cstdlib>
#include <string>

#include "common/display_type.h"
#include "common/header_box.h"
#include "common/menus.h"
#include "common/value_entry.h"
#include "economics/analysis_screen.h"
#include "economics/data_editors.h"
#include "economics/pie_chart.h"
#include "economics/screen_parts.h"
#include "economics/utilities.h"
#include "platform/commands.h"
#include "text/strings.h"

namespace greenhouse::economics {
namespace {

// The number printed before "Quit" in ShowMainMenu, tested apart from the other choices because it
// alone can end the loop.
constexpr int kQuit = 7;

int ShowMainMenu(Console& console, const ColourSet& colours) {
  console.SetColour(colours.NormalText(), kBlack);
  DrawTitleBox(console, colours, "M A I N    M E N U");
  PrintSelectLine(console, colours);
  PrintLineList(
      console, 11, 18,
      {"1.  MONTHLY OPERATING EXPENSE & REVENUE", "2.  INITIAL CAPITAL INVESTMENTS & LIFETIME ",
       "3.  INITIAL BANK LOAN,INTEREST,INFLATION RATE & EROI"});
  console.SetColour(colours.Foreground(3));
  console.PrintAt(15, 18, "4.  ▒▒▒▒▒▒▒▒ RUN Engineering Economic Analysis ");
  console.SetColour(colours.NormalText());
  PrintLineList(console, 17, 18,
                {"5.  DOS commands, Disk I/O, Utilities and Help",
                 "6.  PIE CHART of YEARLY OPERATING EXPENSES", "", "7.  Quit"});
  return ReadOption(console, colours, 24, 28);
}

/// The exit status, or nothing to go back to the menu.
std::optional<int> Quit(Pc& pc, const Evaluation& evaluation, QuitSaver& saver) {
  Console& console = pc.Console;
  console.SetColour(evaluation.Colours.NormalText(), kBlack);
  console.Clear();
  console.PrintAt(10, 15, "Do you want to Save current values as DEFAULT");
  console.PrintAt(12, 30, "Y/N:   N");
  console.Locate(12, 35);
  const bool saves = AskYesOrNo(console, false);
  // The answer is taken beforehand, but the file is written only when the saver calls this
  // function.
  const std::optional<int> status = saver.SaveAndQuit(console, [&] {
    if (saves) WriteDataFile(pc.Folder, kDefaultDataFile, evaluation.Data);
  });
  if (status) console.Clear();
  return status;
}

}  // namespace

int RunEconomicEvaluation(Pc& pc) {
  Console& console = pc.Console;
  // Comes before the first Clear, so that nothing it leaves on the screen stays behind the menu.
  RunCommand(pc, "ODREcpy");
  console.Clear();
  Evaluation evaluation{.Data = ReadDataFile(pc.Folder, "Ruvi.DFT"),
                        .Colours = {.Display = DetectDisplayAdapter(pc)}};
  const ColourSet& colours = evaluation.Colours;
  console.SetColour(kLightGrey, kBlack);
  console.Clear();

  // Declared outside the loop, so that one saver serves every attempt to quit.
  QuitSaver saver;
  while (true) {
    const int choice = ShowMainMenu(console, colours);
    if (choice == kQuit) {
      if (const std::optional<int> status = Quit(pc, evaluation, saver)) return *status;
      continue;
    }
    RunMenuAction(console, [&] {
      // These numbers must match the texts of ShowMainMenu: 3, for example, is the bank loan and
      // passes on only Data.Loan.
      if (choice == 1) EditMonthlyCosts(console, colours, evaluation.Data);
      if (choice == 2) EditInvestments(console, colours, evaluation.Data);
      if (choice == 3) EditBankLoan(console, colours, evaluation.Data.Loan);
      if (choice == 4) RunEconomicAnalysis(pc, evaluation);
      if (choice == 5) RunUtilitiesMenu(pc, evaluation);
      if (choice == 6) DrawCostPieChart(console, colours, evaluation.Data);
    });
  }
}

}  // namespace greenhouse::economics
