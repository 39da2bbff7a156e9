/*
 * Draws the screens on which the user edits a ScheduleData: crop figures, growing area, labour and
 * constraint options, plus a summary that only reads. Plain figures go through value menus whose
 * items point straight into the data, so nothing has to be copied back, and data.Changed is set
 * when a menu reports a change. The weekly workers table and the constraint options run loops of
 * their own. The average number of workers and the weekly table are tied in both directions: a new
 * average fills the weeks, and leaving the table recomputes the average.
 */
#include "scheduling/data_screens.h"

#include <array>
#include <cmath>

#include "common/menus.h"
#include "common/value_entry.h"
#include "common/value_menu.h"
#include "scheduling/screens.h"
#include "text/mask.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace greenhouse::scheduling {
namespace {

constexpr Limits kWorkers = Between(0, 1e6F);
constexpr Limits kPeriods = WholeNumber(1, kWeeks);

void ShowOnlyInCropModule(Console& console) {
  ClearScreenRows(console, 21, 3);
  // The key press below keeps this notice in view until the user has seen it.
  console.PrintAt(22, 12, "This item can be changed Only in CROP MODULE ");
  console.ReadKey();
}

// The weekly workers table.

constexpr int kOptionColumn = 55;

// One table row holds three weeks that lie 18 apart: row 5 shows weeks 5, 23 and 41 on screen row
// 9. The third column ends with week 52 in row 16, so rows 17 and 18 have two weeks only, and row
// 17 also draws the third column's bottom edge. The row must be from 1 to 18.
void ShowWorkerRow(Console& console, const WeeklyValues& workers, int row) {
  std::string line =
      row <= 16 ? FormatMask("│###  │  #####   │###  │  ######  │###  │  ###### │", row,
                             workers[row], row + 18, workers[row + 18], row + 36, workers[row + 36])
                : FormatMask("│###  │  #####   │###  │  ######  ", row, workers[row], row + 18,
                             workers[row + 18]);
  if (row == 17) line += "├───────────────┘";
  if (row == 18) line += "│";
  console.PrintAt(row + 4, 1, line);
}

void ShowWorkerTable(Console& console, const WeeklyValues& workers) {
  console.Clear();
  console.PrintAt(1, 72, "[Op-3.1]");
  console.PrintAt(2, 1, "┌────────────────┬────────────────┬───────────────┐");
  console.PrintAt(3, 1, "│week   No.worker│week   No.worker│week  No.worker│");
  console.PrintAt(4, 1, "├────────────────┼────────────────┼───────────────┤");
  for (int row = 1; row <= 18; ++row) ShowWorkerRow(console, workers, row);
  console.PrintAt(23, 1, "└─────┴──────────┴─────┴──────────┘");
}

// Leaves rows 3 to 7 alone, where the list of options stands. The 24 blanks start to the right of
// the table, which is 51 columns wide.
void ClearOptions(Console& console) {
  for (int row = 8; row <= 22; ++row) console.PrintAt(row, kOptionColumn, Blanks(24));
}

// Asks for a number in the option area, then prints prompt and answer again in a uniform form. The
// answer gets what the prompt leaves of 24 columns: after the 13 of "Which Week : " that is 11.
float AskAt(Console& console, int row, std::string_view prompt, const Limits& limits) {
  console.PrintAt(row, kOptionColumn, prompt);
  const float value = ReadNumber(console, limits);
  constexpr int kWidth = 24;
  const std::string text = std::string(prompt) + FreeFormWithin(value, kWidth - Width(prompt));
  // Blanked to the row's end, where a long answer was typed.
  console.PrintAt(row, kOptionColumn, Fit(text, console.Columns() - kOptionColumn + 1));
  return value;
}

void EnterOneByOne(Console& console, WeeklyValues& workers) {
  while (true) {
    ClearOptions(console);
    const int week = ToInt(AskAt(console, 11, "Which Week : ", kWeek));
    workers[week] = AskAt(console, 12, "No.of.worker: ", kWorkers);
    // Finds the table row that shows the week: for week 41, 40 % 18 is 4, so row 5. Only that row
    // needs drawing again.
    ShowWorkerRow(console, workers, (week - 1) % 18 + 1);
    // Any key but N, in either case, asks for another week.
    if (AskKey(console, 22, kOptionColumn, "Continue.. <Y/N> ").Upper() == 'N') return;
  }
}

// Fills runs of weeks with one number of workers each. Periods are applied in the order they are
// entered, so where two overlap the later one wins.
void EnterGroups(Console& console, WeeklyValues& workers) {
  ClearOptions(console);
  console.PrintAt(9, kOptionColumn, "How many periods");
  const int periods = ToInt(AskAt(console, 10, "for DATA entry : ", kPeriods));
  for (int period = 1; period <= periods; ++period) {
    int from = 0;
    int to = 0;
    float count = 0;
    // The answers stay in local variables until the user has no more changes, so a period that is
    // entered again leaves no trace of the first attempt in the table.
    do {
      ClearOptions(console);
      console.PrintAt(12, kOptionColumn, "period " + FreeForm(period));
      from = ToInt(AskAt(console, 14, "From Week   : ", kWeek));
      to = ToInt(AskAt(console, 15, "To   Week   : ", kWeek));
      count = AskAt(console, 16, "No.of.worker: ", kWorkers);
    } while (AskKey(console, 22, kOptionColumn, "Any change  <Y/N> ").Upper() == 'Y');
    // Both ends are included: from 10 to 12 sets three weeks. When the first week is later than
    // the last, no week is set.
    for (int week = from; week <= to; ++week) workers[week] = count;
    // A period can touch all three columns, so the whole table is drawn again.
    for (int row = 1; row <= 18; ++row) ShowWorkerRow(console, workers, row);
  }
}

// The constraint options.

/// A budget as typed, to the cent, in the `width` columns that it has; with fewer digits only
/// where the typed ones cannot fit.
std::string BudgetText(double budget, int width) {
  // The sign place and the closing blank count towards the width: of 12 columns, ten remain for
  // the number itself, and a longer one takes the shortened form.
  std::string text = (budget < 0 ? "-" : " ") + FullNumberText(std::abs(budget)) + ' ';
  return Width(text) <= width ? text : FreeFormWithin(budget, width);
}

// Draws the menu and then the present settings over the right-hand end of its lines. The first
// item is on row 12, so the six switches take rows 12 to 17 and the two budgets rows 18 and 19;
// the order of the texts must follow that of the items.
void ShowConstraintOptions(Console& console, const ScheduleData& data) {
  DrawMenuScreen(console, {.Header = ProgramHeader("about CONSTRAINTS"),
                           .Items = {"1. USER assign-MODE  (feasibility checking)     ",
                                     "2. MAXimize profit, <s.t. SPACE constraints>     ",
                                     "3. add BUDGET constraints to option 2       ",
                                     "4. add LABOR  constraints to option 2       ",
                                     "5. add MARKET constraints to option 2       ",
                                     "6. Linear Programming / Integer Linear Programming  ",
                                     "7. available annual BUDGET (labor cost INcluded) ",
                                     "8. available annual BUDGET (labor cost EXcluded) "},
                           .FirstRow = 12,
                           .Tag = "[Op-4]"});
  const ConstraintOptions& options = data.Options;
  const std::array<std::string_view, 6> texts = {
      OnOff(options.UserMode), OnOff(options.Maximise), OnOff(options.Budget),
      OnOff(options.Labour),   OnOff(options.Market),   TechniqueText(options.Method)};
  for (int i = 0; i < 6; ++i) PrintReversed(console, 12 + i, 70, texts[i]);
  constexpr int kBudgetColumn = 69;
  // The columns from the budget column to the screen's last one, both included.
  const int width = Screen::kColumns + 1 - kBudgetColumn;
  console.PrintAt(18, kBudgetColumn, BudgetText(data.Budget.LabourIncluded, width));
  console.PrintAt(19, kBudgetColumn, BudgetText(data.Budget.LabourExcluded, width));
}

void AskOvertime(Console& console, ConstraintOptions& options) {
  ClearScreenRows(console, 18, 5);
  console.PrintAt(19, 15, "1. NO overtime working allowed");
  console.PrintAt(20, 15, "2. overtime working allowed ");
  console.PrintAt(21, 15, "     BUT no part time worker available");
  // There is no way out without an answer; other keys just bring the question back.
  while (true) {
    const int choice = AskKey(console, 23, 15, "Enter your option <1:2> ").Digit();
    if (choice == 1 || choice == 2) {
      options.OvertimeChoice = choice == 1 ? Overtime::kNotAllowed : Overtime::kAllowed;
      return;
    }
  }
}

// Applies one menu item to the options. User mode and maximising exclude each other here:
// switching one on switches the other off. Items 3 to 6 refine the maximising mode and do nothing
// outside it. Only a budget edit sets data.Changed; the switches leave it as it is.
void ChangeOption(Console& console, ScheduleData& data, int item) {
  ConstraintOptions& options = data.Options;
  // Both presets below carry this over, so the overtime answer survives a change of mode. Members
  // that a preset does not name get their default values.
  const Overtime overtime = options.OvertimeChoice;
  const ConstraintOptions user_mode{.UserMode = true, .OvertimeChoice = overtime};
  const ConstraintOptions maximise{.UserMode = false,
                                   .Maximise = true,
                                   .Method = TechniqueChoice::kLinear,
                                   .OvertimeChoice = overtime};
  switch (item) {
    case 1:
      // Replaces the whole set of options, so the added constraints go back to their defaults in
      // either direction.
      options = options.UserMode ? maximise : user_mode;
      break;
    case 2:
      if (options.Maximise) {
        options = user_mode;
      } else {
        // Unlike item 1, this sets three members and leaves the others as they stand.
        options.Maximise = true;
        options.UserMode = false;
        options.Method = TechniqueChoice::kLinear;
      }
      break;
    case 3:
      if (options.Maximise) options.Budget = !options.Budget;
      break;
    case 4:
      if (!options.Maximise) break;
      options.Labour = !options.Labour;
      // The question comes only when the constraint is switched on; switching it off keeps the
      // earlier answer.
      if (options.Labour) AskOvertime(console, options);
      break;
    case 5:
      if (options.Maximise) options.Market = !options.Market;
      break;
    case 6:
      if (options.Maximise) {
        options.Method = options.Method == TechniqueChoice::kLinear ? TechniqueChoice::kInteger
                                                                    : TechniqueChoice::kLinear;
      }
      break;
    case 7:
    case 8: {
      // A reference, so that the edit below reaches the chosen budget in the data.
      double& budget = item == 7 ? data.Budget.LabourIncluded : data.Budget.LabourExcluded;
      // Items 7 and 8 land on rows 18 and 19, where ShowConstraintOptions prints the budgets.
      console.Locate(11 + item, 68);
      if (EditNumber(console, budget, kAmount)) data.Changed = true;
      break;
    }
    default:
      break;
  }
}

}  // namespace

// Runs one value menu per crop, in order; leaving a menu leads to the next crop, and with no crops
// nothing is shown. The items are built anew each time because they point to that crop's own
// figures. Items 5 and 6 have no value, only a detail action that shows a notice. The market limit
// is kept outside the crop, under the same index.
void EditCropData(Console& console, ScheduleData& data) {
  const int count = data.CropCount();
  for (int crop = 0; crop < count; ++crop) {
    Crop& figures = data.Crops[crop];
    const auto only_in_crop_module = [&] { ShowOnlyInCropModule(console); };
    const std::array<ValueMenuItem, 7> items = {{
        {.Label = "1. operating cost,        <$/1000 pots>",
         .Value = &figures.OperatingCost,
         .Range = kAmount},
        {.Label = "2. return from 1000 pots, <$/1000 pots> ",
         .Value = &figures.Return,
         .Range = kMoney},
        {.Label = "3. gross margins,         <$/week-m2>",
         .Value = &figures.GrossMargin,
         .Range = kMoney},
        {.Label = "4. No. of plants required to grow 1000 pots",
         .Value = &figures.Plants,
         .Range = kAmount},
        {.Label = "5. unit area occupied  per 1000 pots", .Detail = only_in_crop_module},
        {.Label = "6. unit labor required per 1000 pots", .Detail = only_in_crop_module},
        {.Label = "7. Market constraint     <in 1000 pots>",
         .Value = &data.MarketLimits[crop],
         .Range = kAmount},
    }};
    const auto header = [&] {
      DrawMenuScreen(console,
                     {.Header = ProgramHeader("EDIT scheduling data and market constraint"),
                      .Tag = "[Op-1.1]",
                      .TagColumn = 72});
      ShowCropHeading(console, 10, figures.Name, crop + 1, count);
    };
    if (RunValueMenu(console, {.DrawHeader = header, .FirstRow = 13, .Items = items}))
      data.Changed = true;
  }
}

void EditGrowingArea(Console& console, ScheduleData& data) {
  const std::array<ValueMenuItem, 1> items = {{
      {.Label = "1. Available  CROP-OCCUPIED growing area ",
       .Value = &data.Planning.GrowingArea,
       .Range = kGrowingArea},
  }};
  const auto header = [&] {
    DrawMenuScreen(console, {.Header = ProgramHeader("about  LAYOUT "), .Tag = "[Op-2]"});
    // This list starts on the same row as the menu's item, so it repeats the item's label as its
    // first line before the note.
    PrintCentredLineList(
        console, 12,
        {"1. Available  CROP-OCCUPIED growing area ", "    mainpaths and aisles are no included "});
  };
  if (RunValueMenu(console, {.DrawHeader = header, .FirstRow = 12, .Items = items}))
    data.Changed = true;
}

void EditLabourData(Console& console, ScheduleData& data) {
  PlanningValues& planning = data.Planning;
  // The first item has three roles: its value is the average, its detail action opens the weekly
  // table, and a change of the value goes through OnChange into the weeks.
  const std::array<ValueMenuItem, 6> items = {{
      {.Label = "1. Annual avg. No. of workers, *: detail  <man>",
       .Value = &planning.AverageWorkers,
       .Range = kWorkers,
       .Detail = [&] { EditWeeklyWorkers(console, data); },
       .OnChange =
           [&] {
             // A new average replaces what was entered week by week. Weeks count from 1, so the
             // unused place 0 is set back to zero: an average of 6 gives 6 in weeks 1 to 52.
             data.Workers.fill(planning.AverageWorkers);
             data.Workers[0] = 0;
           }},
      {.Label = "2. reqular working hours per week,   <hrs/week>",
       .Value = &planning.RegularHours,
       .Range = kAmount},
      {.Label = "3. overtime working hours per week,  <hrs/week>",
       .Value = &planning.OvertimeHours,
       .Range = kAmount},
      {.Label = "4. wages for regular   worker,       <$/hrs> ",
       .Value = &planning.RegularWage,
       .Range = kAmount},
      {.Label = "5. wages for overtime  worker,       <$/hrs> ",
       .Value = &planning.OvertimeWage,
       .Range = kAmount},
      {.Label = "6. wages for new hired worker,       <$/hrs> ",
       .Value = &planning.NewHireWage,
       .Range = kAmount},
  }};
  const auto header = [&] {
    DrawMenuScreen(console, {.Header = ProgramHeader("about  LABOR"), .Tag = "[Op-3]"});
  };
  if (RunValueMenu(console, {.DrawHeader = header, .FirstRow = 12, .Items = items}))
    data.Changed = true;
}

void EditWeeklyWorkers(Console& console, ScheduleData& data) {
  // Set on entry, so opening the table counts as a change even when the user leaves at once.
  data.Changed = true;
  ShowWorkerTable(console, data.Workers);
  while (true) {
    console.PrintAt(3, kOptionColumn, "options :");
    console.PrintAt(5, kOptionColumn, "0. Exit");
    console.PrintAt(6, kOptionColumn, "1. Enter One by one ");
    console.PrintAt(7, kOptionColumn, "2. Group Enter");
    // Has to come before the "Select" line, which stands on row 22, the last row that is blanked.
    ClearOptions(console);
    console.PrintAt(22, kOptionColumn, "Select : <0/1/2>");
    console.Locate(22, 75);
    console.SetCursor(CursorShape::kBlock);
    const char key = console.ReadKey().Ascii;
    if (key == '1') {
      EnterOneByOne(console, data.Workers);
    } else if (key == '2') {
      EnterGroups(console, data.Workers);
    } else {
      // Any key other than 1 and 2 leaves, not just 0.
      break;
    }
  }
  float sum = 0;
  for (int week = 1; week <= kWeeks; ++week) sum += data.Workers[week];
  // Rounds the average to hundredths by adding a half before the floor: a sum of 100 gives 192.3,
  // then 192.8, then 192, and so 1.92. Even with the 1e6 workers that a prompt accepts in every
  // week, the scaled value is about 1e8, which fits a 32-bit integer.
  data.Planning.AverageWorkers = static_cast<float>(FloorToInt(sum * 100 / kWeeks + 0.5F)) / 100;
}

// Draws the whole screen again after each choice, which also removes the overtime question and
// shows the new settings. Choice 0 leaves.
void EditConstraintOptions(Console& console, ScheduleData& data) {
  while (true) {
    ShowConstraintOptions(console, data);
    const int item = SelectMenuOption(console, 8);
    if (item == 0) return;
    ChangeOption(console, data, item);
  }
}

void ShowInformationCenter(Console& console, const ScheduleData& data) {
  DrawMenuScreen(console, {.Header = {"Varnholt [V.A.R.N.] ", "for Greenhouse Production Systems",
                                      Rule(40), "INFORMATION CENTER"},
                           .Items = {"Number of crops selected by user         :         ",
                                     "Greenhouse available growing area <sq m> :         ",
                                     "number of worker,  * more detail   <man> :         ",
                                     "Regular  working hours/week,  <hrs/week> :         ",
                                     "Overtime working hours/week,  <hrs/week> :         ",
                                     "Wages for regular    worker,      <$/hr> :         ",
                                     "Wages for overtime   worker,      <$/hr> :         ",
                                     "Wages for new-hired  worker,      <$/hr> :         ",
                                     "USER  assign-MODE               <ON/OFF> :         ",
                                     "MAXimize profit subject to SPACE<ON/OFF> :         ",
                                     "Add BUDGET constraint           <ON/OFF> :         ",
                                     "Add LABOR constraint            <ON/OFF> :         ",
                                     "Add MARKET constraint           <ON/OFF> :         ",
                                     "OPTIMIZATION technique          <LP/ILP> :         "},
                           .FirstRow = 9,
                           .Tag = "[Op-5]"});
  const PlanningValues& planning = data.Planning;
  // Both loops share this counter: the eight numbers fill rows 9 to 16 and the six options rows 17
  // to 22. Each list must keep the order of the labels above.
  int row = 9;
  // The crop count is cast because a braced list in a range loop needs elements of a single type.
  for (const float value : {static_cast<float>(data.CropCount()), planning.GrowingArea,
                            planning.AverageWorkers, planning.RegularHours, planning.OvertimeHours,
                            planning.RegularWage, planning.OvertimeWage, planning.NewHireWage}) {
    console.PrintAt(row++, 63, FreeForm(value));
  }
  const ConstraintOptions& options = data.Options;
  for (const std::string_view text :
       {OnOff(options.UserMode), OnOff(options.Maximise), OnOff(options.Budget),
        OnOff(options.Labour), OnOff(options.Market), TechniqueText(options.Method)}) {
    console.PrintAt(row++, 63, text);
  }
  // Row 23 is used only while the budget constraint is on, and shows the budget that includes
  // labour.
  if (options.Budget) {
    console.PrintAt(23, 14,
                    "AVAILABLE BUDGET                     <$> :      " + std::string(" ") +
                        FullNumberText(data.Budget.LabourIncluded) + ' ');
  }
  console.ReadKey();
}

}  // namespace greenhouse::scheduling
