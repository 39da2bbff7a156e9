/*
 * Carries the program from start to quit: it loads the data, shows the preface and then loops over
 * the main menu until saving at Quit yields an exit status. RunThermvex owns the one HeatVentData
 * and passes it by reference to the edit menu and the run pages, so a run works with what was
 * edited before. The utility and print menus only send commands to the PC. The menus follow one
 * pattern: RunBarMenu gives a number counted from 1, the last number leaves, and the previous
 * choice goes back in for the next round.
 */
#include "heat_vent/main_menu.h"

#include <cstdlib>

#include "common/credits.h"
#include "common/display_type.h"
#include "common/header_box.h"
#include "common/menus.h"
#include "heat_vent/defaults_file.h"
#include "heat_vent/editors.h"
#include "heat_vent/fuel_screen.h"
#include "heat_vent/parameter_screens.h"
#include "heat_vent/run_pages.h"
#include "platform/commands.h"
#include "text/strings.h"

namespace greenhouse::heat_vent {
namespace {

constexpr std::string_view kTitle = "THERMVEX : Greenhouse Heating and Ventilation";

void ShowPrefaceScreen(Console& console, const Palette& palette) {
  palette.Use(console, Ink::kNormal);
  console.SetCursor(CursorShape::kHidden);
  // Draws the box ten times on the same row with 4, 8 and so on up to 40 blanks in its title
  // lines, which makes the title move before the final box covers it.
  for (int k = 1; k <= 10; ++k) {
    DrawHeaderBox(console, TitleLines(k, Blanks(4 * k)), {.Row = 5});
  }
  // Centres the title in the 56 columns between the borders. It is 45 wide, so (56 - 45) / 2 gives
  // 5 blanks in front, and Fit fills the remaining 6 behind.
  const std::string title = Fit(Blanks((56 - Width(kTitle)) / 2) + std::string(kTitle), 56);
  DrawHeaderBox(console,
                {"╔" + Rule(56) + "╗", "║" + title + "║", "╚" + Rule(56) + "╝", "Ver. 4.0",
                 std::string(kCreditProject), std::string(kCreditPurpose), Rule(56),
                 std::string(kCreditAuthors), "The economics family of the greenhouse suite",
                 std::string(kCreditRights), std::string(kCreditVersion)},
                {.Row = 5});
  palette.Use(console, Ink::kTitle);
  // Prints the title again over the one in the box, only to give it its own ink.
  console.PrintAt(8, 11, title);
  palette.Use(console, Ink::kNormal);
  console.ReadKey();
}

void RunPrintPortMenu(Pc& pc, const Palette& palette) {
  const BarMenu menu{
      .Items = "1. LPT1 @2. LPT2 @3. COM1 @4. COM2 @5. Quit@",
      .Hints = {" Send THERMVEX.RLT to printer through LPT1",
                " Send THERMVEX.RLT to printer through LPT2",
                " Send THERMVEX.RLT to printer through COM1",
                " Send THERMVEX.RLT to printer through COM2", " Go to previous menu"}};
  // Indexed by choice - 1, so the ports must stay in the order of the menu items.
  constexpr std::array<std::string_view, 4> kPorts = {"LPT1:", "LPT2:", "COM1:", "COM2:"};
  int choice = 1;
  while ((choice = RunBarMenu(pc.Console, palette, menu, choice)) != 5) {
    RunCommand(pc, "copy thermvex.RLT " + std::string(kPorts[choice - 1]));
  }
}

void RunUtilityMenu(Pc& pc, const Palette& palette) {
  BarMenu menu{.Items = "1. List1 @2. List2 @3. List3 @4. List @5. Print @6. Quit@",
               .Hints = {" List the result file THERMVEX.RLT ", " List the result file HEAT.DAT ",
                         " List the result file VENTI.DAT ", " List any ASCII file",
                         " Send THERMVEX.RLT to printer ", " Go to main menu"}};
  // Covers choices 1 to 4 in menu order. Choice 5 opens the port menu and 6 ends the loop, so
  // neither reaches this table.
  constexpr std::array<std::string_view, 4> kCommands = {"List thermvex.RLT", "LIST heat.dat",
                                                         "LIST venti.dat", "LIST"};
  int choice = 1;
  while ((choice = RunBarMenu(pc.Console, palette, menu, choice)) != 6) {
    if (choice == 5) {
      RunPrintPortMenu(pc, palette);
    } else {
      RunCommand(pc, kCommands[choice - 1]);
    }
    // Any choice but Quit may have left other output on the screen, so from the first one on the
    // menu asks for its work area to be repainted.
    menu.RepaintWorkArea = true;
  }
}

void RunEditMenu(Console& console, const Palette& palette, HeatVentData& data) {
  const BarMenu menu{
      .Items = "1. Heating @2. Ventilation Factor @3. Pad @4. MillionBTU @5. Quit @",
      .Hints = {" Edit the Heating System Governing Parameters ",
                " Find the Factors affecting ventilation flow rate ",
                " Define design rules for Pad system",
                " Find the heating equivalent cost of Million Btu's", " Back to previous menu "}};
  int choice = 1;
  while ((choice = RunBarMenu(console, palette, menu, choice)) != 5) {
    RunMenuAction(console, [&] {
      if (choice == 1) EditHeatingParameters(console, palette, data);
      if (choice == 2) EditVentilationFactors(console, palette, data);
      if (choice == 3) EditPadDesignValues(console, palette, data);
      if (choice == 4) ShowFuelEquivalentCost(console, palette, data.Base);
    });
  }
  // Runs once, when the user leaves the menu, and not after each edit.
  StoreParameters(data);
}

HeatVentData StartUp(Pc& pc) {
  HeatVentData data = ReadDefaultsFile(pc.Folder, HeatVentData{});
  LoadParameters(data);
  // Set last, so the adapter found now replaces whatever display type the data held after reading
  // the defaults.
  data.Display = DetectDisplayAdapter(pc);
  return data;
}

}  // namespace

int RunThermvex(Pc& pc) {
  Console& console = pc.Console;
  HeatVentData data = StartUp(pc);
  const Palette palette(data.Display);
  ShowPrefaceScreen(console, palette);
  // The run pages read these derived values, so they are worked out before the menu appears; a
  // user may choose Run without having opened Edit.
  ComputeMonthlyAverageTemps(data);
  ComputeVentilationFactors(data);

  const BarMenu main_menu{
      .Items = "1. Edit @2. Run @3. Utility @4. Help @5. Dos @6. Preface @7. Quit @",
      .Hints = {" Edit the System Governing Parameters ", " Execute the program",
                " List or Print result file", " see the user manual",
                " gateway to DOS, enter EXIT to return to the program", " PREFACE of the software",
                " QUIT this program"}};
  // Lives outside the loop, so the same saver handles each attempt to quit.
  QuitSaver saver;
  bool repaint = false;
  int choice = 1;
  while (true) {
    choice = RunBarMenu(console, palette, {main_menu.Items, main_menu.Hints, repaint}, choice);
    // Set for the run pages, the utility menu and the two commands, and used when the menu is next
    // drawn. After Edit or Preface, choices 1 and 6, it is false.
    repaint = choice >= 2 && choice <= 5;
    switch (choice) {
      case 1:
        RunEditMenu(console, palette, data);
        break;
      case 2:
        RunMenuAction(console, [&] { RunDesignPages(pc, palette, data); });
        break;
      case 3:
        RunUtilityMenu(pc, palette);
        break;
      case 4:
        RunCommand(pc, "List thermvex.doc");
        break;
      case 5:
        RunCommand(pc, "");
        break;
      case 6:
        ShowPrefaceScreen(console, palette);
        break;
      default:
        // An empty status means the program does not end: the loop goes on and the menu returns
        // with the data still in memory.
        if (const auto status =
                saver.SaveAndQuit(console, [&] { WriteDefaultsFile(pc.Folder, data); })) {
          palette.Use(console, Ink::kNormal);
          console.Clear();
          return *status;
        }
    }
  }
}

}  // namespace greenhouse::heat_vent
