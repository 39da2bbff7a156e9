/*
 * Runs the device comparison program as a loop around a main menu. One `DeviceData` is read from
 * the constants file at the start and handed by reference to the submenus and the comparison, so
 * an edit on one screen is seen by the next. The screens mark changes in `ValueChanged`, and the
 * file is written only on Quit and only when that flag is set.
 */
#include "device_comparison/main_menu.h"

#include <cstdlib>
#include <string>

#include "common/header_box.h"
#include "common/menus.h"
#include "device_comparison/comparison_run.h"
#include "device_comparison/constants_file.h"
#include "device_comparison/device_screens.h"
#include "device_comparison/layout_screens.h"
#include "device_comparison/parameter_screens.h"
#include "device_comparison/screens.h"
#include "platform/commands.h"

namespace greenhouse::device_comparison {
namespace {

// Quit is the last option, so its number also tells the menu how many options there are. A new
// option before it changes this value, the printed list and the dispatch together.
constexpr int kQuit = 6;

// The menu is drawn anew after each screen, until a choice of 0 goes back to the main menu. The 4
// given to the selection must match the number of items listed.
void RunBaseSystemMenu(Pc& pc, DeviceData& data) {
  while (true) {
    ShowMenuScreen(pc.Console, "BASE system - Unrestricted Cart in Floor system", 12,
                   {"1. about LAYOUT in BASE system", "2. about TRANSPORT device in BASE system",
                    "3. about COST/REVENUE in BASE system", "4. MISC. in BASE system"});
    const int choice = SelectMenuOption(pc.Console, 4);
    if (choice == 0) return;
    if (choice == 1) EditBaseLayout(pc.Console, data);
    if (choice == 2) EditDevice(pc, data, SystemName::kBase);
    if (choice == 3) EditBaseCostRevenue(pc.Console, data);
    if (choice == 4) EditBaseMisc(pc.Console, data);
  }
}

// Works like the base system's menu, on the same data. Its layout option takes the data as const
// and only displays it.
void RunYourSystemMenu(Pc& pc, DeviceData& data) {
  while (true) {
    ShowMenuScreen(pc.Console, "YOUR system - device selected from DEVICE DATABASE", 12,
                   {"1. about LAYOUT in YOUR system", "2. about TRANSPORT device in YOUR system",
                    "3. about COST/REVENUE in YOUR system", "4. MISC. in YOUR system"});
    const int choice = SelectMenuOption(pc.Console, 4);
    if (choice == 0) return;
    if (choice == 1) ShowYourLayout(pc.Console, data);
    if (choice == 2) EditDevice(pc, data, SystemName::kYour);
    if (choice == 3) EditYourCostRevenue(pc.Console, data);
    if (choice == 4) EditYourMisc(pc.Console, data);
  }
}

void RunDosFileHelpMenu(Pc& pc) {
  Console& console = pc.Console;
  while (true) {
    ShowMenuScreen(console, "file I/O and DOS COMMAND", 11,
                   {"1. DOS  COMMAND, type 'EXIT' to return to the program",
                    "2. Help (see on-line user manual)", "3. VIEW any ASCII files",
                    "4. LOOK for files in current DIRECTORY"});
    const int choice = SelectMenuOption(console, 4);
    if (choice == 0) return;
    if (choice == 1) {
      console.Clear();
      // An empty command opens the command shell itself, which the user leaves with EXIT.
      RunCommand(pc, "");
    }
    if (choice == 2) RunCommand(pc, "list VARN_D.doc");
    if (choice == 3) RunCommand(pc, "list");
    if (choice == 4) {
      console.Clear();
      RunCommand(pc, "dir/p");
      console.PrintLine();
      // Holds the listing on the screen, which the next pass of the loop would otherwise clear at
      // once.
      Pause(console);
    }
  }
}

void ShowMainMenu(Console& console) {
  ShowMenuScreen(console, "DEVICE  MODULE - part II", 13,
                 {"1.   BASE system - Unrestricted Cart on Floor or user assigned",
                  "2.   YOUR system - device selected from DATABASE",
                  "3.   run COMPARISON of different transp. systems ",
                  "4.   DOS commands, file I/O, and ░▒▓ Help ░▒▓",
                  "5.   UTILITY menu - define range for graphs & more...", "6.   Quit "});
}

}  // namespace

int RunDeviceModule(Pc& pc) {
  Console& console = pc.Console;
  DeviceData data = ReadConstantsFile(pc.Folder, DeviceData{});
  // Comes after reading the file, so that the display setting is made on the loaded data and for
  // the adapter present now.
  SetDisplay(data, pc.Adapter == DisplayKind::kMonochrome);
  ShowTitleScreen(console,
                  {.Lines = {"Varnholt  [V.A.R.N.]  ", "for  Greenhouse Production Systems", "",
                             "DEVICE MODULE -- Part II", Rule(56)},
                   .GrowthStep = 3});
  // Reading and display setup do not count as changes by the user. Without this reset, Quit could
  // ask about saving when nothing was edited.
  data.ValueChanged = false;

  // Lives outside the loop, so the same object serves repeated attempts to quit.
  QuitSaver quit;
  while (true) {
    ShowMainMenu(console);
    const int choice = SelectMenuOption(console, kQuit);
    if (choice == kQuit) {
      if (!data.ValueChanged) return EXIT_SUCCESS;
      const auto status = quit.SaveAndQuit(console, [&] { WriteConstantsFile(pc.Folder, data); });
      // No status means that the program goes on, with the data and its change flag as they were.
      if (status) return *status;
      continue;
    }
    // A choice of 0 matches none of these, so in the main menu it merely draws the menu again.
    RunMenuAction(console, [&] {
      if (choice == 1) RunBaseSystemMenu(pc, data);
      if (choice == 2) RunYourSystemMenu(pc, data);
      if (choice == 3) RunComparison(pc, data);
      if (choice == 4) RunDosFileHelpMenu(pc);
      if (choice == 5) EditUtilityRanges(console, data);
    });
    // Restores text mode for the menu whichever action ran, since the comparison can show
    // graphics.
    console.SetTextMode();
  }
}

}  // namespace greenhouse::device_comparison
