/*
 * Owns the one LayoutData of a session and drives the menus that work on it. RunLayoutModule
 * prepares the data and then loops on the main menu, whose choices open two submenus, save or
 * retrieve the data, restore the defaults or go to DOS. The tools receive the same object by
 * reference, so runs recorded by one are there for the next. A submenu ends on a choice of 0, the
 * main menu only on kQuit.
 */
#include "layout_sizing/main_menu.h"

#include <cstdlib>

#include "common/display_type.h"
#include "common/header_box.h"
#include "common/menus.h"
#include "layout_sizing/bench_tool.h"
#include "layout_sizing/greenhouse_screens.h"
#include "layout_sizing/layout_data_file.h"
#include "layout_sizing/layout_tool.h"
#include "layout_sizing/prompts.h"
#include "layout_sizing/reevaluation_screen.h"
#include "layout_sizing/run_summary.h"
#include "platform/commands.h"
#include "text/strings.h"

namespace greenhouse::layout_sizing {
namespace {

// Also the highest digit that ShowMainMenu accepts, so it has to stay the last number in the menu
// text.
constexpr int kQuit = 7;

int ShowSizingToolsMenu(Console& console) {
  DrawHeaderBox(console, {"Varnholt [V.A.R.N.] ", "for Greenhouse Production Systems",
                          "LAYOUT  MODULE : part I", Rule(48),
                          "SIZing tools for GREENHOUSE LAYOUT/BENCH DESIGN"});
  PrintLineList(console, 11, 15,
                {
                    "1. find OPTIMUM GREENHOUSE LAYOUT     ( L x W ) ",
                    "   based on given dimensions of BENCH ( X x A ) ",
                    "            and   available AREA      ( L'x W') ",
                    "",
                    "2. find OPTIMUM dimensions of BENCH   ( X x A ) ",
                    "   based on given GREENHOUSE LAYOUT   ( L x W ) ",
                    "",
                    "3. Summary of all RUNs (up to 10) ",
                    "            and   SELECT one type of BENCH  ****",
                    "",
                    "4. PENALTY function for optima determination",
                });
  // The 4 has to match the numbered lines above and the branches in RunSizingToolsMenu.
  return AskMenuDigit(console, 23, 15, "select your option ", 4);
}

void RunSizingToolsMenu(Console& console, LayoutData& data) {
  // A choice of 0 is false and ends the loop, which leads back to the main menu.
  while (const int choice = ShowSizingToolsMenu(console)) {
    RunMenuAction(console, [&] {
      if (choice == 1) FindOptimumLayout(console, data);
      if (choice == 2) FindOptimumBenchSize(console, data);
      if (choice == 3) SummarizeRunsAndSelectBench(console, data);
      if (choice == 4) EditPenaltyParameters(console, data.Penalties);
    });
  }
}

int ShowGreenhouseLayoutMenu(Console& console) {
  DrawHeaderBox(console, FamilyHeader("All about GREENHOUSE LAYOUT  "));
  PrintLineList(console, 12, 16,
                {
                    " 1.    GREENHOUSE TYPE, SIZE & ORIENTATION",
                    "",
                    " 2.    TRANSPORT SPEED & CONFIGURATIONs IN GREENHOUSEs",
                    "",
                    " 3.    RE-EVALUATION of BENCH SIZE",
                });
  return AskMenuDigit(console, 22, 15, "select your option ", 3);
}

void RunGreenhouseLayoutMenu(Console& console, LayoutData& data) {
  // Calls its screens directly: the RunMenuAction around them is the one in RunLayoutModule,
  // whereas the sizing menu adds another for each choice.
  while (const int choice = ShowGreenhouseLayoutMenu(console)) {
    if (choice == 1) DefineGreenhouseTypeAndSize(console, data);
    if (choice == 2) EditGreenhouseTransportData(console, data);
    if (choice == 3) ReevaluateBenchOverGreenhouses(console, data);
  }
}

// An answer that is empty after trimming stands for the proposal, so blanks alone accept it as
// well.
std::string AskFileName(Console& console, const std::string& prompt, std::string_view proposal) {
  ClearScreenRows(console, 22, 2);
  console.PrintAt(23, 1, (prompt + "  ").append(proposal));
  // Printing the prompt a second time puts the cursor right behind it, ahead of the proposal that
  // stays on the screen.
  console.PrintAt(23, 1, prompt);
  const std::string answer(Trim(console.ReadLine()));
  return answer.empty() ? std::string(proposal) : answer;
}

// Both work on a copy, so that a failure changes nothing.

void SaveLayoutData(Pc& pc, LayoutData& data) {
  LayoutData saved = data;
  // Proposes the default name each time, while RetrieveLayoutData proposes the name now held in
  // the data.
  saved.FileName = AskFileName(pc.Console, "FILE NAME --> save data to :", kDefaultFileName);
  // The file stores SelectedBench as its bench. With nothing selected that may be 0 x 0, which is
  // below the 0.01 that ReadWorkingData asks for, so the working bench is written and also becomes
  // the selection.
  if (!saved.SelectedBench.Exists()) saved.SelectedBench = saved.Working.BenchSize;
  WriteLayoutDataFile(pc.Folder, saved);
  data = saved;
}

void RetrieveLayoutData(Pc& pc, LayoutData& data) {
  LayoutData named = data;
  // Has to be set before the call, because ReadLayoutDataFile opens the file named in the data it
  // is given.
  named.FileName = AskFileName(pc.Console, "FILE NAME --> recall data from :", data.FileName);
  data = ReadLayoutDataFile(pc.Folder, named);
}

void ShellToDos(Pc& pc) {
  ClearScreenRows(pc.Console, 22, 2);
  AskKey(pc.Console, 23, 1, "Press any key to DOS.  When done, type EXIT to return ");
  RunCommand(pc, "");
}

int ShowMainMenu(Console& console) {
  DrawHeaderBox(console, FamilyHeader("LAYOUT  MODULE : Part I", 46));
  PrintLineList(console, 10, 11,
                {
                    " 1.   Tools to  find   OPTIMUM SIZE of greenhouse",
                    "      layout/bench combination",
                    "",
                    " 2.   all  about greenhouses' LAYOUT",
                    "",
                    " 3.   SAVE      layout/bench information to   file",
                    " 4.   RETRIEVE  layout/bench information from file",
                    " 5.   RESTORE   default layout/bench information",
                    " 6.   DOS     COMMAND",
                    " 7.   QUIT ",
                });
  // Unlike AskMenuDigit, this gives no beep, and other keys do not leave the menu: anything
  // outside 1 to 7 is asked again.
  while (true) {
    const int choice = AskKey(console, 23, 15, "select your option ").Digit();
    if (choice >= 1 && choice <= kQuit) return choice;
  }
}

}  // namespace

int RunLayoutModule(Pc& pc) {
  Console& console = pc.Console;
  LayoutData data;
  // Without a display type from the folder, the pictures count as monochrome.
  data.Monochrome =
      ReadDisplayTypeFile(pc.Folder).value_or(DisplayKind::kMonochrome) == DisplayKind::kMonochrome;
  SetLayoutDefaults(data);
  ShowTitleScreen(console, {.Lines = {"Varnholt [V.A.R.N.] ", "for Greenhouse Production Systems",
                                      "LAYOUT  MODULE : Part I", Rule(46)}});

  while (true) {
    const int choice = ShowMainMenu(console);
    // Tested outside the lambda below, where a return would leave only the lambda and not the
    // program.
    if (choice == kQuit) return EXIT_SUCCESS;
    RunMenuAction(console, [&] {
      if (choice == 1) RunSizingToolsMenu(console, data);
      if (choice == 2) RunGreenhouseLayoutMenu(console, data);
      if (choice == 3) SaveLayoutData(pc, data);
      if (choice == 4) RetrieveLayoutData(pc, data);
      // Sets the file name back too, but the recorded runs, RunCounter and Monochrome stay.
      if (choice == 5) SetLayoutDefaults(data);
      if (choice == 6) ShellToDos(pc);
    });
  }
}

}  // namespace greenhouse::layout_sizing
