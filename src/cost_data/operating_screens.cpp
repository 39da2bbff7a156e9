/*
 * Lets the user view and change the operating costs, the revenue and the loan share. The menu loop
 * redraws the whole list after each key, so a new cost and the new sum show at once. Items 1 and 2
 * go through a box that can also start an outside program; the others go straight to an entry box.
 * Each edit ends in `EditNumber` with a check that tries the new value on a copy of all the data,
 * and sets `Changed` when a value was entered.
 */
#include "cost_data/operating_screens.h"

#include <array>
#include <string>

#include "common/header_box.h"
#include "common/menus.h"
#include "common/value_entry.h"
#include "cost_data/banners.h"
#include "cost_data/economic_export.h"
#include "platform/colour.h"
#include "platform/commands.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace greenhouse::cost_data {
namespace {

// Indexes into `Operating` count from 0, while the menu counts from 1: lighting is item 1 on the
// screen and index 0 here.
constexpr int kLighting = 0;
constexpr int kHeating = 1;

struct OperatingItem {
  std::string_view MenuLine;
  // Empty for lighting and heating, whose box takes its lines from a `CostProgram`.
  std::string_view EntryLabel;
};

// In the order of `CostData::Operating`, because one index serves both. The menu numbers are part
// of the text, so moving an entry means renumbering it: index 9 is the line marked A.
constexpr std::array<OperatingItem, kOperatingItems> kOperatingItemTexts = {{
    {" 1. Lighting and Yield (Brel and Dorn) ", ""},
    {" 2. Heating OP. Cost (Prof. Marston)", ""},
    {" 3. Labor Cost", "Annual Labor OP. Cost  =  "},
    {" 4. Ventilation OP. Cost", "Annual Ventilation OP. Cost  =  "},
    {" 5. Seed/Pot/Media ", "Annual Materials OP. Cost  =  "},
    {" 6. Fertilizer/Water", "Annual Ferti. & water OP. Cost  =  "},
    {" 7. Internal Transport", "Annual Internal transp OP. Cost =  "},
    {" 8. Shipping", "Annual Shipping OP. Cost =  "},
    {" 9. Other Materials ", "Annual Other materials OP. Cost =  "},
    {" A. Packaging/Marketing ", "Annual Marketing OP. Cost =  "},
    {" B. Insurance ", "Annual Insurance OP. Cost =  "},
    {" C. Maintenance ", "Annual Maintenance OP. Cost =  "},
    {" D. Miscellaneous ", "Annual MISC. OP. Cost =  "},
}};

/// The program that works out an operating cost, and how its box reads.
struct CostProgram {
  // Index into `Operating`, counted from 0.
  int Item = 0;
  // Palette entry of the box on a colour display; a monochrome one uses entry 7 instead.
  int ColourEntry = 0;
  std::string_view RunLine;
  std::string_view EnterLine;
  std::string_view Command;
};

constexpr CostProgram kLightingProgram = {kLighting, 3, "1. Run 'lumagrow' program",
                                          "2. Enter  Annual Lighting OP. Cost ", "lumagrow"};
constexpr CostProgram kHeatingProgram = {kHeating, 5, "1. Run 'thermvex' program",
                                         "2. Enter Annual Heating OP. Cost ", "thermvex"};

/// Refuses a value with which the capital items cannot be added up or exported.
EntryOptions ExportableEntry(const CostData& data, float CostData::*value) {
  // The member pointer lets one function serve both the revenue and the loan share. The check
  // holds `data` by reference, so the options must not outlive it, and it sees the other values as
  // they are when it runs.
  return {.Prompt = "", .Check = [&data, value](float number) {
            CostData changed = data;
            changed.*value = number;
            return ExportObjection(changed);
          }};
}

// An operating cost needs the full export check too, because the capital investment is computed
// from the operating costs as well as from the cost parameters.
EntryOptions OperatingEntry(const CostData& data, int item) {
  return {.Prompt = "", .Check = [&data, item](float number) {
            CostData changed = data;
            changed.Operating[item] = number;
            return ExportObjection(changed);
          }};
}

void EditOperatingCost(Console& console, CostData& data, int item) {
  // `|=` keeps the mark of an earlier edit when this one changes nothing, and, unlike `||`, it
  // runs the editor even if the flag is already set.
  data.Changed |= EditNumber(console, data.Operating[item], kAnyValue, OperatingEntry(data, item));
}

/// An entry box of items 3 to 13.
void EditOtherOperatingCost(Console& console, CostData& data, int item) {
  const Palette& colours = data.Colours;
  // Keeps the box off the menu line being edited, which stands on row 9 + item. Index 7 is on row
  // 16 and its box on rows 21 to 23; index 8 is on row 17, and from there on the box moves up to
  // rows 12 to 14.
  const int row = item < 8 ? 21 : 12;
  if (colours.InColour) {
    DrawDoubleLineBox(console, 8, row, 60, 3, colours.Entry(2), kBlue);
  } else {
    DrawDoubleLineBox(console, 8, row, 60, 3, colours.Entry(7), colours.Entry(0));
  }
  console.PrintAt(
      row + 1, 10,
      std::string(kOperatingItemTexts[item].EntryLabel) + FreeForm(data.Operating[item]));
  console.Locate(row + 1, 60);
  EditOperatingCost(console, data, item);
}

void EditProgramCost(Pc& pc, CostData& data, const CostProgram& program) {
  Console& console = pc.Console;
  const Palette& colours = data.Colours;
  if (colours.InColour) {
    DrawDoubleLineBox(console, 34, 19, 40, 6, colours.Entry(program.ColourEntry), kBlue);
  } else {
    DrawDoubleLineBox(console, 34, 19, 40, 6, colours.Entry(7), colours.Entry(0));
  }
  console.PrintAt(20, 36, program.RunLine);
  console.PrintAt(21, 36, program.EnterLine);
  console.PrintAt(23, 36, "Select <1:2> or Press " + std::string(kEnterKeySymbol) + " ");
  const int choice = console.ReadKey().Digit();
  // Running the program changes no cost here: the user reads the result and enters it with choice
  // 2 on a later visit. A key other than 1 and 2 leaves the box without doing anything.
  if (choice == 1) RunCommand(pc, program.Command);
  if (choice == 2) {
    console.PrintAt(22, 45, "=  " + FreeForm(data.Operating[program.Item]));
    // Column 47 is the blank just before the old value, which starts in column 48.
    console.Locate(22, 47);
    EditOperatingCost(console, data, program.Item);
  }
}

void ShowOperatingMenu(Console& console, const CostData& data) {
  console.Clear();
  DrawTitleBox(console);
  console.PrintAt(8, 15, "*****    OPERATING COST (in dollar)    *****");
  for (int i = 0; i < kOperatingItems; ++i) {
    console.PrintAt(9 + i, 15, kOperatingItemTexts[i].MenuLine);
    console.PrintAt(9 + i, 65, FreeForm(data.Operating[i]));
  }
  console.PrintAt(24, 60, "Sum: " + FreeForm(ShownSum(data.Operating)));
  console.PrintAt(25, 15, "Select <1:D> or Press " + std::string(kEnterKeySymbol) + " ");
}

/// 1 to 9, and A to D for 10 to 13; 0 for any other key.
int OperatingItemOfKey(const Key& key) {
  // For example, C gives 'C' - 'A' + 10 = 12, which is maintenance, at index 11.
  if (key.Upper() >= 'A' && key.Upper() <= 'D') return key.Upper() - 'A' + 10;
  return key.Digit();
}

}  // namespace

void EditLightingOperatingCost(Pc& pc, CostData& data) {
  EditProgramCost(pc, data, kLightingProgram);
}

void EditHeatingOperatingCost(Pc& pc, CostData& data) {
  EditProgramCost(pc, data, kHeatingProgram);
}

void RunOperatingCostMenu(Pc& pc, CostData& data) {
  Console& console = pc.Console;
  while (true) {
    ShowOperatingMenu(console, data);
    const Key key = console.ReadKey();
    if (IsEnter(key)) return;
    // Set for the entry boxes and put back at the end of the pass, also when the key chose no
    // item, so the menu is redrawn in yellow on blue.
    if (data.Colours.InColour) console.SetColour(kLightRed, kBlue);
    const int item = OperatingItemOfKey(key);
    if (item == 1) EditLightingOperatingCost(pc, data);
    if (item == 2) EditHeatingOperatingCost(pc, data);
    // Turns the menu number into an index: key 3 edits `Operating[2]`, the labor cost.
    if (item >= 3 && item <= kOperatingItems) EditOtherOperatingCost(console, data, item - 1);
    if (data.Colours.InColour) console.SetColour(kYellow, kBlue);
  }
}

void EditRevenueAndLoan(Console& console, CostData& data) {
  console.Clear();
  DrawTitleBox(console);
  PrintLineList(console, 10, 20,
                {"          REVENUE  and  BANK LOAN", "", "1.  REVENUE of the 1st year",
                 "2.  BANK LOAN vs. total FIXed COST, % "});
  console.PrintAt(12, 60, FreeForm(data.Revenue));
  console.PrintAt(13, 60, FreeForm(data.LoanShare));
  const auto ask = [&](int row, float CostData::*value, const Limits& limits) {
    console.Locate(row, 59);
    data.Changed |= EditNumber(console, data.*value, limits, ExportableEntry(data, value));
    // Prints the value again from column 59, over what was typed. The leading blank puts it back
    // in column 60, and the width ends the field one column short of the screen's edge.
    console.PrintAt(row, 59, Fit(" " + FreeForm(data.*value), Screen::kColumns - 59));
  };
  ask(12, &CostData::Revenue, kAnyValue);
  // Asked whatever happened to the revenue. The check multiplies the share by the capital total:
  // 50 % of 200 000 $ has to be acceptable as a loan of 100 000 $.
  ask(13, &CostData::LoanShare, kLoanShareRange);
}

}  // namespace greenhouse::cost_data
