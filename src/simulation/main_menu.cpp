/*
 * Drives the program from start to quit: it builds the starting data, shows the title and then
 * dispatches the choices of the main menu in a loop. One SimulationData and one RandomSource live
 * in RunSimulationModule for the whole session and are passed on by reference, so a value changed
 * in a submenu is what the next simulation run sees. A submenu loops until the selection gives 0,
 * which leads back to its caller, while the main loop returns at option 6.
 */
#include "simulation/main_menu.h"

#include <chrono>
#include <cstdlib>

#include "common/display_type.h"
#include "common/header_box.h"
#include "common/menus.h"
#include "common/value_entry.h"
#include "platform/commands.h"
#include "simulation/data_files.h"
#include "simulation/editors.h"
#include "simulation/menu_screens.h"
#include "simulation/random_generator_screen.h"
#include "simulation/run_screens.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace greenhouse::simulation {
namespace {

constexpr int kValueColumn = 70;

/// A value from its column to the end of the row.
std::string ValueField(float value) {
  // The + 1 counts the value column itself: on a screen of 80 columns, 70 to 80 makes 11 cells.
  return FreeFormWithin(value, Screen::kColumns + 1 - kValueColumn);
}

/// Brings the per-row data in line with the layout and takes the workers from their file.
void CopyValuesToMenus(const Folder& folder, SimulationData& data) {
  RecomputeRowDefaults(data.Layout);
  ReadSequenceFile(folder, data);
}

void RunKeyboardInputMenu(Pc& pc, SimulationData& data) {
  while (true) {
    ShowMenuScreen(pc.Console, MenuScreen::kKeyboardInput);
    const int choice = SelectMenuOption(pc.Console, 4);
    if (choice == 0) return;
    RunMenuAction(pc.Console, [&] {
      if (choice == 1) EditLayoutData(pc, data);
      if (choice == 2) EditPottingMachineData(pc.Console, data);
      if (choice == 3) EditOperationTimeData(pc, data);
      if (choice == 4) EditWorkerData(pc, data);
    });
  }
}

void RunImportMenu(Pc& pc, SimulationData& data) {
  while (true) {
    ShowMenuScreen(pc.Console, MenuScreen::kImport);
    const int choice = SelectMenuOption(pc.Console, 4);
    if (choice == 0) return;
    RunMenuAction(pc.Console, [&] {
      if (choice == 1) ReadLayoutFile(pc.Folder, data);
      if (choice == 2) ReadTimeDataFile(pc.Folder, data);
      if (choice == 3) ReadSequenceFile(pc.Folder, data);
      if (choice == 4) RunCommand(pc, "list ");
    });
  }
}

void RunInformationMenu(Pc& pc, SimulationData& data) {
  while (true) {
    ShowMenuScreen(pc.Console, MenuScreen::kInformation);
    const int choice = SelectMenuOption(pc.Console, 3);
    if (choice == 0) return;
    if (choice == 1) RunKeyboardInputMenu(pc, data);
    if (choice == 2) RunImportMenu(pc, data);
    if (choice == 3) {
      RunMenuAction(pc.Console, [&] {
        // The defaults are built in a copy and assigned last, so an exception on the way leaves
        // the current data as it was. Starting from a copy also keeps the fields that the two
        // calls do not touch.
        SimulationData defaults = data;
        SetSimulationDefaults(defaults);
        CopyValuesToMenus(pc.Folder, defaults);
        data = defaults;
      });
    }
  }
}

void EditUtilitySwitches(Console& console, RunSwitches& switches) {
  // Parallel to limits and to the option lines of the utility menu: option n uses index n - 1 in
  // both arrays. The pointers let EditNumber change the switches in place.
  const std::array values = {&switches.Mode, &switches.Output, &switches.Distribution,
                             &switches.Stepping};
  const std::array limits = {kAnyValue, kAnyValue, kDistributionSwitch, kAnyValue};
  ShowMenuScreen(console, MenuScreen::kUtility);
  for (int j = 0; j < 4; ++j) console.PrintAt(13 + j, kValueColumn, ValueField(*values[j]));
  // A choice of 0 ends the loop. The screen is not redrawn between edits, so the body refreshes
  // the edited row itself.
  while (const int choice = SelectMenuOption(console, 4)) {
    const int row = 12 + choice;
    console.Locate(row, kValueColumn - 1);
    EditNumber(console, *values[choice - 1], limits[choice - 1]);
    // Wiped first, because a shorter new value would not cover the end of what was typed. The
    // leading space below then puts the value back at kValueColumn.
    console.PrintAt(row, kValueColumn - 1, Blanks(11));
    console.PrintAt(row, kValueColumn - 1, " " + ValueField(*values[choice - 1]));
  }
}

// Mixes the ticks of a monotonic and of a wall clock. The cast keeps the low 32 bits, the ones
// that change fastest.
std::uint32_t SeedFromClock() {
  return static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count() ^
                                    std::chrono::system_clock::now().time_since_epoch().count());
}

/// The built-in values and the three data files.
SimulationData StartingData(const Folder& folder) {
  SimulationData data;
  // Defaults come before the files, so that what a file supplies replaces the built-in value.
  SetSimulationDefaults(data);
  RecomputeRowDefaults(data.Layout);
  ReadLayoutFile(folder, data);
  ReadTimeDataFile(folder, data);
  ReadSequenceFile(folder, data);
  data.GraphMode = BestGraphicsMode(ReadDisplayTypeFile(folder).value_or(DisplayKind::kEga));
  return data;
}

void ShowTitle(Console& console) {
  ShowTitleScreen(console, {.Lines = {"Applied Varnholt ",
                                      "[A.   V.A.R.N.]  in  Greenhouse Internal Transport System ",
                                      "", "SIMULATION MODULE - Part II", Rule(56)},
                            .GrowthStep = 2,
                            .NeedsEnter = true});
}

}  // namespace

int RunSimulationModule(Pc& pc) {
  Console& console = pc.Console;
  console.Clear();
  SimulationData data = StartingData(pc.Folder);
  RandomSource random(SeedFromClock());
  ShowTitle(console);

  // Lets a simulation run open these two menus itself. The lambdas hold references to locals of
  // this function, so they must not be kept after it returns.
  const RunMenus run_menus = {
      .ChangeData = [&] { RunInformationMenu(pc, data); },
      .ChangeSwitches = [&] { EditUtilitySwitches(console, data.Switches); },
  };
  while (true) {
    ShowMenuScreen(console, MenuScreen::kMain);
    const int choice = SelectMenuOption(console, 6);
    // Tested outside the lambda, where a return would end just the action and not the program.
    if (choice == 6) return EXIT_SUCCESS;
    RunMenuAction(console, [&] {
      if (choice == 1) RunInformationMenu(pc, data);
      if (choice == 2) EditUtilitySwitches(console, data.Switches);
      if (choice == 3) RunSimulationItem(pc, data, random, run_menus);
      if (choice == 4) RunRandomGeneratorTest(console, data, random);
      if (choice == 5) RunCommand(pc, "");
    });
  }
}

}  // namespace greenhouse::simulation
