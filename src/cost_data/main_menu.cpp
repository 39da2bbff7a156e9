/*
 * Runs a session of the cost-data program: start-up, then a main menu that comes back after each
 * action until Quit succeeds. Start-up gathers one `CostData` from the files, and the editors
 * behind the menus change that same object by reference. Its `Changed` flag carries the news of an
 * edit to Quit, which writes the cost defaults only when the flag is set. The export for the
 * economic evaluation is a separate action in the utilities menu.
 */
#include "cost_data/main_menu.h"

#include <string>

#include "common/display_type.h"
#include "common/header_box.h"
#include "common/menus.h"
#include "cost_data/banners.h"
#include "cost_data/capital_screens.h"
#include "cost_data/cost_defaults_file.h"
#include "cost_data/economic_export.h"
#include "cost_data/flow_chart.h"
#include "cost_data/operating_screens.h"
#include "platform/commands.h"

namespace greenhouse::cost_data {
namespace {

// Both the number of the last menu line and the highest key that `ShowMainMenu` accepts; a new
// line in the menu must move it, together with the prompt.
constexpr int kQuit = 7;

/// A display that "CRT.DRV" does not name is taken for a monochrome one.
Palette ReadPalette(Console& console, const Folder& folder) {
  console.SetTextMode();
  console.Clear();
  const DisplayKind display = ReadDisplayTypeFile(folder).value_or(DisplayKind::kMonochrome);
  return {.InColour = display != DisplayKind::kMonochrome};
}

// The palette comes first because the preface is drawn with it. The files are read while the
// preface is on the screen, and the key is awaited only after that.
CostData StartUp(Pc& pc) {
  CostData data;
  pc.Console.Clear();
  data.Colours = ReadPalette(pc.Console, pc.Folder);
  ShowPrefaceScreen(pc.Console, data.Colours);
  data.Kept = LoadEconomicDefaults(pc.Folder);
  // Passes `data` in and takes it back, so the palette and the kept data set survive the
  // assignment.
  data = ReadCostDefaultsFile(pc.Folder, data);
  pc.Console.ReadKey();
  return data;
}

int ShowMainMenu(Console& console, const Palette& colours) {
  DrawMainTitleBox(console, colours);
  PrintLineList(console, 13, 23,
                {
                    "1. DETAILs in Capital Investment (Fixed Cost)",
                    "2. OPERATING COST :  1st YEAR",
                    "3. REVENUE :  1st YEAR & BANK LOAN ",
                    "4. STRUCTURE of PALIX ",
                    "",
                    "5. DOS commands and DISK I/O ",
                    "6. RUN   ODRE  ",
                    "7. quit  PALIX  ",
                });
  while (true) {
    const int choice = AskKey(console, 23, 20, "Select <1:7> ").Digit();
    if (choice >= 1 && choice <= kQuit) return choice;
  }
}

void ShowUtilitiesMenu(Console& console) {
  console.Clear();
  DrawTitleBox(console);
  PrintLineList(console, 10, 20,
                {
                    "1.  DOS commands, enter EXIT  to  RETURN",
                    "2.  List/View  ASCII  files",
                    "3.  Restore  DEFAULT  system  parameters",
                    "4.  Save COST DATA into <PALIX.DAT> ****",
                    "5.  PREFACE",
                });
  console.PrintAt(23, 15, "select <1:5> or Press " + std::string(kEnterKeySymbol) + " ");
}

/// Waits for Enter or one of the five choices; any other key is ignored.
int AskUtility(Console& console) {
  while (true) {
    const Key key = console.ReadKey();
    // 0 cannot be mistaken for a choice, since the accepted digits start at 1.
    if (IsEnter(key)) return 0;
    if (key.Digit() >= 1 && key.Digit() <= 5) return key.Digit();
  }
}

void RunUtilitiesMenu(Pc& pc, CostData& data) {
  Console& console = pc.Console;
  while (true) {
    ShowUtilitiesMenu(console);
    const int choice = AskUtility(console);
    if (choice == 0) return;
    RunMenuAction(console, [&] {
      if (choice == 1) RunCommand(pc, "");
      if (choice == 2) RunCommand(pc, "list");
      if (choice == 3) {
        SetBuiltInDefaults(data);
        // With the flag cleared, Quit does not write the built-in values over the defaults file. A
        // value typed later sets the flag again, and Quit then saves the whole set.
        data.Changed = false;
      }
      if (choice == 4) {
        console.PrintAt(24, 1, "DATA saving ......");
        console.Refresh();
        // Does not touch `Changed`: this writes the data file of the economic evaluation, not the
        // cost defaults, which still wait for Quit.
        ExportEconomicDataFile(pc.Folder, data);
      }
      if (choice == 5) {
        ShowPrefaceScreen(console, data.Colours);
        WaitForKeyToContinue(console);
      }
    });
  }
}

void SaveCostDefaults(Console& console, Folder& folder, const CostData& data) {
  console.PrintLine("DATA saving ......");
  console.Refresh();
  WriteCostDefaultsFile(folder, data);
}

}  // namespace

int RunCostDataModule(Pc& pc) {
  Console& console = pc.Console;
  CostData data = StartUp(pc);
  // Lives outside the loop, so the same object sees each attempt to quit.
  QuitSaver saver;
  while (true) {
    const int choice = ShowMainMenu(console, data.Colours);
    if (choice == kQuit) {
      console.SetTextMode();
      console.Clear();
      const std::optional<int> status = saver.SaveAndQuit(console, [&] {
        if (data.Changed) SaveCostDefaults(console, pc.Folder, data);
        // Reached only when the save has returned. If it throws, the flag stays set and the next
        // Quit saves again.
        data.Changed = false;
      });
      // No status means that the program is not to end yet: the menu comes back with the data
      // still in memory.
      if (!status) continue;
      console.SetColour(data.Colours.Entry(6), data.Colours.Entry(0));
      console.Clear();
      return *status;
    }
    RunMenuAction(console, [&] {
      if (choice == 1) RunCapitalInvestmentMenu(console, data);
      if (choice == 2) RunOperatingCostMenu(pc, data);
      if (choice == 3) EditRevenueAndLoan(console, data);
      if (choice == 4) ShowSuiteFlowChart(console, data.Colours);
      if (choice == 6) RunCommand(pc, "ODRE");
    });
    // Stands outside `RunMenuAction` because the utilities menu wraps each of its own actions in
    // it.
    if (choice == 5) RunUtilitiesMenu(pc, data);
  }
}

}  // namespace greenhouse::cost_data
