/*
 * Looks up the fixed text and position of a menu by its MenuScreen value and draws them below the
 * family's header. ShowMenuScreen joins the parts: DrawMenuHeader puts the title from MenuTitle
 * into the box, and MenuOptions supplies the lines that start at FirstOptionRow. The order of the
 * option lines is a contract with the menu loops, which compare the chosen number with literal
 * values.
 */
#include "simulation/menu_screens.h"

#include <string>

namespace greenhouse::simulation {
namespace {

// Has a case for every enumerator and no default, so a compiler that checks enum switches can
// report a new menu without a title.
TitleLines MenuTitle(MenuScreen menu) {
  switch (menu) {
    case MenuScreen::kInformation:
      return {"INFORMATION MENU"};
    case MenuScreen::kKeyboardInput:
      return {"1.   Input  from      keyboard"};
    case MenuScreen::kImport:
      return {"2.   Import from      files"};
    case MenuScreen::kGeneratorTest:
      return {"testing on RANDOM GENERATOR", "using MONTE_CARLO method"};
    case MenuScreen::kMain:
      return {"MAIN CONTROL MENU"};
    case MenuScreen::kUtility:
      return {"UTILITY MENU"};
    case MenuScreen::kLayout:
      return {"INFORMATION about GREENHOUSE LAYOUT"};
    case MenuScreen::kPottingMachine:
      return {"INFORMATION about POTTING MACHINE"};
    case MenuScreen::kOperationTime:
      return {"INFORMATION about OPERATION TIME data"};
    case MenuScreen::kWorkers:
      return {"INFORMATION about WORKERs & work SEQUENCE"};
  }
  // Reached just by a value outside the enumerators; the header then holds the family's lines
  // alone.
  return {};
}

/// The menus of the random generator and of the main loop spell the family's name apart.
bool SpellsNameApart(MenuScreen menu) {
  return menu == MenuScreen::kGeneratorTest || menu == MenuScreen::kMain ||
         menu == MenuScreen::kUtility;
}

}  // namespace

void DrawMenuHeader(Console& console, MenuScreen menu) {
  TitleLines lines = {"Applied Varnholt", "(A.  V.A.R.N.)  in",
                      SpellsNameApart(menu) ? "Greenhouse  Internal  Transport  System"
                                            : "Greenhouse Internal Transport System ",
                      Rule(40)};
  // The list returned by MenuTitle lives until the loop ends, so its strings can be moved out
  // instead of copied.
  for (std::string& line : MenuTitle(menu)) lines.push_back(std::move(line));
  DrawHeaderBox(console, lines);
}

void ShowMenuScreen(Console& console, MenuScreen menu) {
  DrawMenuHeader(console, menu);
  // Must follow the header, which clears the screen and would wipe the options.
  PrintCentredLineList(console, FirstOptionRow(menu), MenuOptions(menu));
}

int FirstOptionRow(MenuScreen menu) {
  switch (menu) {
    case MenuScreen::kKeyboardInput:
    case MenuScreen::kImport:
    case MenuScreen::kLayout:
    case MenuScreen::kPottingMachine:
    case MenuScreen::kWorkers:
      return 12;
    case MenuScreen::kOperationTime:
      return 11;
    // The information, generator test, main and utility menus. EditUtilitySwitches writes its
    // values from row 13 without asking this function, so the two must change together.
    default:
      return 13;
  }
}

TitleLines MenuOptions(MenuScreen menu) {
  switch (menu) {
    case MenuScreen::kInformation:
      return {"1.   Input  from   keyboard", "2.   Import from   files",
              "3.   use    default   value"};
    case MenuScreen::kKeyboardInput:
      return {"1.   about greenhouse Layout ", "2.   about POTTING MACHINE --  arrival ",
              "3.   about transport/relocate -- departure",
              "4.   about WORKERs and work SEQUENCE "};
    case MenuScreen::kImport:
      return {"1. import from  LAYOUT  file       <sim_lay.dft> ",
              "2. from  operating TIME DATA  file <sim_dev.dft> ",
              "3. from  work SEQUENCE file        <sim_seq.dft> ", "4. VIEW  these files "};
    case MenuScreen::kGeneratorTest:
      return {"1.   POISSON DISTRIBUTION (mean) ", "2.   NORMAL  DISTRIBUTION (mean, std. dev.) "};
    // The line characters at the ends of the first three options form an arrow from 1 and 2 into
    // 3. Their padding keeps them in one column, so a changed text needs its spaces adjusted.
    case MenuScreen::kMain:
      return {
          "1.  to INFORMATION menu                │", "2.  to UTILITY menu                    │",
          "3.  run SIMULATION        <<───────────┘", "4.  TESTing on RANDOM GENERATOR",
          "5.  DOS  COMMAND  <type EXIT to return>",  "6.  QUIT"};
    case MenuScreen::kUtility:
      return {"1. run STOCHASTIC / DETERMINISTIC simulation  <1/2> ",
              "2. output to SCREEN / PRINTER / FILE        <1/2/3> ",
              "3. use POISSON / NORMAL distribution          <1/2> ",
              "4. use STEP / NON-STOP mode to run simulation <1/2> "};
    // The four editor menus have no lines here, although FirstOptionRow does give them a row.
    default:
      return {};
  }
}

}  // namespace greenhouse::simulation
