/*
 * Loads the defaults and the crops into one ScheduleData and then repeats the main menu until the
 * user quits. Each choice runs an editor, an optimization or a submenu with a loop of its own, and
 * they work on that same object, so a value edited in one screen is what the next one uses. The
 * Changed flag decides whether quitting goes through the save question. The files read at the
 * start are read outside RunMenuAction, so an error there leaves the program's function instead of
 * returning to a menu.
 */
#include "scheduling/main_menu.h"

#include <cstdlib>

#include "common/credits.h"
#include "common/display_type.h"
#include "common/header_box.h"
#include "common/menus.h"
#include "platform/commands.h"
#include "scheduling/crop_file.h"
#include "scheduling/data_screens.h"
#include "scheduling/defaults_file.h"
#include "scheduling/optimization_run.h"
#include "scheduling/resource_graph.h"
#include "scheduling/result_tables.h"
#include "scheduling/screens.h"
#include "scheduling/work_description.h"
#include "text/errors.h"
#include "text/strings.h"

namespace greenhouse::scheduling {
namespace {

// The tenth item, shown as "A.", since the menu returns the position of an item and not its label.
constexpr int kQuit = 10;

// Asks again until the answer holds more than blanks. A "/", "\" or ":" ends the question with a
// FileError, so crop files are named without folder or drive.
std::string AskFileName(Console& console, std::string_view prompt) {
  while (true) {
    // Rows 22 to 24, so that a rejected answer does not stay behind the prompt.
    ClearScreenRows(console, 22, 3);
    console.PrintAt(23, 1, prompt);
    const std::string answer(Trim(console.ReadLine()));
    // Cutting at the first "." would turn a path into a plain name.
    if (answer.find_first_of("/\\:") != std::string::npos) throw FileError("Bad file name", answer);
    if (!answer.empty()) return CropFileName(answer);
  }
}

// Only the crops go into this file. Options, workers, budgets, quantities and market limits belong
// to the defaults file, and Changed stays as it is.
void SaveSchedulingData(Pc& pc, const ScheduleData& data) {
  const std::string name =
      AskFileName(pc.Console, "File name to SAVE scheduling data <xxxxxxxx.SCH> ");
  WriteCropFile(pc.Folder, name, data.Crops);
}

/// A file that cannot be read changes nothing.
void LoadSchedulingData(Pc& pc, ScheduleData& data) {
  const std::string name =
      AskFileName(pc.Console, "File name to LOAD scheduling data <xxxxxxxx.SCH> ");
  // The assignment happens only after the whole file is read, so an exception keeps the old crops.
  // Quantities and market limits are held by position and are not touched here: the value at place
  // 2 now goes with the new crop at place 2.
  data.Crops = ReadCropFile(pc.Folder, name);
}

void ShowListViewerHelp(Console& console) {
  console.Clear();
  console.PrintLine();
  console.PrintLine("LIST ASCII files");
  console.PrintLine("Commands :  <Q> to next file, <X> to quit, <?> for help");
  console.PrintLine("            <PgDn> <PgUp> ↑ ↓ ← → to shift and scroll ");
}

// Stays in this menu after each action, and only choice 0 goes back to the main menu.
void RunCropMarketMenu(Pc& pc, ScheduleData& data) {
  Console& console = pc.Console;
  while (true) {
    DrawMenuScreen(console, {.Header = ProgramHeader("about  CROP  and  MARKET"),
                             .Items = {"1. EDIT crop scheduling data and MARKET constraint ░▒▓",
                                       "2. MAKE work description file         <cultural.sch>",
                                       "3. LIST default scheduling data       <default .sch>",
                                       "4. SAVE current scheduling data       <xxxxxxxx.SCH>",
                                       "5. LOAD another scheduling data       <xxxxxxxx.SCH>",
                                       "6. LIST ALL scheduling and description files <*.SCH>"},
                             .FirstRow = 12,
                             .Tag = "[Op-1]"});
    const int choice = SelectMenuOption(console, 6);
    if (choice == 0) return;
    RunMenuAction(console, [&] {
      switch (choice) {
        case 1:
          EditCropData(console, data);
          break;
        case 2:
          // The file has to be written before the lister is started on it.
          MakeWorkDescriptionFile(pc.Folder);
          RunCommand(pc, "list cultural.sch");
          break;
        case 3:
          ShowListViewerHelp(console);
          WaitForAnyKey(console);
          RunCommand(pc, "list default.sch");
          break;
        case 4:
          SaveSchedulingData(pc, data);
          break;
        case 5:
          LoadSchedulingData(pc, data);
          break;
        // Item 6, because 0 has returned above and the menu offers six items.
        default:
          console.Clear();
          RunCommand(pc, "dir *.sch");
          console.PrintLine();
          console.PrintLine();
          WaitForAnyKey(console);
          // The keys are explained before the lister starts, and the key wait keeps the text on
          // the screen until the user has read it.
          ShowListViewerHelp(console);
          WaitForAnyKey(console);
          RunCommand(pc, "list *.sch");
          break;
      }
    });
  }
}

// Shows the tables one at a time in review mode. The data is the same object that an optimization
// run fills, so the review follows the last run of this session.
void RunResultsReviewMenu(Console& console, ScheduleData& data) {
  while (true) {
    DrawMenuScreen(console,
                   {.Header = ProgramHeader("9. review of the RESULTS"),
                    .Items = {"1. Profits & number of plants required",
                              "2. Space occupied by each crop", "3. Weekly space utilization",
                              "4. Labor utilization", "5. Overall costs, profits & budget",
                              "6. Graphics of the Resources Utilization"},
                    .FirstRow = 13,
                    .Tag = "[Op-9]"});
    const int choice = SelectMenuOption(console, 6);
    if (choice == 0) return;
    RunMenuAction(console, [&] {
      constexpr TableMode kReview = TableMode::kReview;
      if (choice == 1) ShowProfitTable(console, data, kReview);
      if (choice == 2) ShowSpaceByCropTable(console, data, kReview);
      if (choice == 3) ShowSpaceUtilisationTable(console, data, kReview);
      if (choice == 4) ShowLabourTable(console, data, kReview);
      if (choice == 5) ShowCostBudgetTable(console, data, kReview);
      // The full crop count draws the whole plan, whereas the entry of quantities draws only the
      // crops entered so far.
      if (choice == 6) DrawResourceGraph(console, data, data.CropCount());
    });
  }
}

void RunDosFileHelpMenu(Pc& pc, ScheduleData& data) {
  Console& console = pc.Console;
  while (true) {
    DrawMenuScreen(console, {.Header = ProgramHeader("Gateway to DOS, File I/O and  Help"),
                             .Items = {"1. Gateway to DOS, type 'EXIT' to return ",
                                       "2. Help (see on-line user manual)        [VARN_O.DOC]",
                                       "3. Retrieve initial values from file     [VARN_O.DFT]",
                                       "4. Save current values as default        [VARN_O.DFT]",
                                       "5. Use system defined DEFAULT values"},
                             .FirstRow = 12,
                             .Tag = "[Op-8]"});
    const int choice = SelectMenuOption(console, 5);
    if (choice == 0) return;
    RunMenuAction(console, [&] {
      if (choice == 1) {
        console.Clear();
        RunCommand(pc, "");
      }
      if (choice == 2) RunCommand(pc, "list VARN_O.DOC");
      // Replaces the values in memory at once, without asking, but leaves the crops alone.
      if (choice == 3) ReadDefaultsFile(pc.Folder, data);
      if (choice == 4) {
        // The flag is cleared after the write, so a write that throws leaves Changed set and
        // quitting still offers to save.
        WriteDefaultsFile(pc.Folder, data);
        data.Changed = false;
      }
      if (choice == 5) SetSystemDefaults(data);
    });
  }
}

// Returns the position of the item, so quitting is 10. The caller ignores 0 and draws the menu
// again.
int ShowMainMenu(Console& console) {
  DrawMenuScreen(console,
                 {.Header = ProgramHeader("OPTIMIZATION  MODULE"),
                  .Items = {"1.   about CROP and MARKET", "2.   about LAYOUT ", "3.   about LABOR",
                            "4.   about CONSTRAINTS", "5.   INFORMATION CENTER",
                            "6.   run OPTIMIZATION - LP / ILP technique",
                            "7.   run OPTIMIZATION - SEARCH method",
                            "8.   DOS commands, File I/O  and ░▒▓ Help ░▒▓",
                            "9.   review RESULTS of previous run", "A.   QUIT"},
                  .FirstRow = 11,
                  .Tag = "[Main]"});
  return SelectMenuOption(console, kQuit);
}

}  // namespace

int RunOptimizationModule(Pc& pc) {
  Console& console = pc.Console;
  ScheduleData data;
  console.Clear();
  ReadDefaultsFile(pc.Folder, data);
  data.Display = DetectDisplayAdapter(pc);
  data.Crops = ReadCropFile(pc.Folder, kCropFile);
  ShowTitleScreen(console,
                  {.Lines = {"Varnholt  [V.A.R.N.]  ", "for  Greenhouse Production Systems", "",
                             "OPTIMIZATION   MODULE", Rule(56)},
                   .GrowthStep = 3});

  // Lives outside the loop, so what it keeps lasts from one attempt to quit to the next.
  QuitSaver saver;
  while (true) {
    const int choice = ShowMainMenu(console);
    if (choice == kQuit) {
      // With nothing changed the program ends without a question.
      if (!data.Changed) return EXIT_SUCCESS;
      // An empty status means that the user stays, and the menu is drawn again. A status ends the
      // program with that value. The save writes the defaults file only; edited crops are saved
      // through the crop menu.
      if (const auto status =
              saver.SaveAndQuit(console, [&] { WriteDefaultsFile(pc.Folder, data); }))
        return *status;
      continue;
    }
    RunMenuAction(console, [&] {
      switch (choice) {
        case 1:
          RunCropMarketMenu(pc, data);
          break;
        case 2:
          EditGrowingArea(console, data);
          break;
        case 3:
          EditLabourData(console, data);
          break;
        case 4:
          EditConstraintOptions(console, data);
          break;
        case 5:
          ShowInformationCenter(console, data);
          break;
        case 6:
          RunLpIlpOptimization(pc, data);
          // Set here for each way in which the run returns, since its early return from the entry
          // of quantities sets no mode of its own.
          console.SetTextMode();
          break;
        case 7:
          RunSearchMethod(pc, data);
          break;
        case 8:
          RunDosFileHelpMenu(pc, data);
          break;
        case 9:
          RunResultsReviewMenu(console, data);
          break;
        default:
          break;
      }
    });
  }
}

}  // namespace greenhouse::scheduling
