/*
 * Holds the editors for monthly costs and revenues, for investments and for the bank loan. All
 * three work on the caller's data and return when the user presses Enter at the selection prompt.
 * Items and months are numbered from 1 on the screen and from 0 in the code, with the conversion
 * made right after an answer is read. Monthly amounts and loan values are stored as they are
 * entered, whereas an investment is edited as a copy and stored as a whole. Investment and loan
 * entries are tested by trying the new value on a copy and comparing the objections before and
 * after.
 */
#include "economics/data_editors.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include "common/menus.h"
#include "common/value_entry.h"
#include "economics/economic_analysis.h"
#include "economics/screen_parts.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace greenhouse::economics {
namespace {

// Costs and revenues share one numbering, costs first, so that one selection number reaches either
// kind.
constexpr int kMonthlyItems = kCostItems + kRevenueItems;

// The position is the item number, so the order must follow `Costs` and then `Revenues` in the
// data set.
constexpr std::array<std::string_view, kMonthlyItems> kItemNames = {"LIGHT",
                                                                    "HEAT",
                                                                    "LABOR",
                                                                    "VENTILATION",
                                                                    "SEED,POTS,MEDIUM",
                                                                    "FERTILIZER,WATER",
                                                                    "INTERNAL TRANSPORT",
                                                                    "SHIPPING",
                                                                    "MATERIALS",
                                                                    "MARKETING",
                                                                    "INSURANCE",
                                                                    "MAINTENANCE",
                                                                    "MISCELLANEOUS",
                                                                    "SALES OF PRODUCT",
                                                                    "SALES OF OTHERS"};

constexpr std::array<std::string_view, kCostItems> kShortLabels = {
    " 1.  LIGHT             ", " 2.  HEAT              ", " 3.  LABOR             ",
    " 4.  VENTILATION       ", " 5.  SEED,POTS,MEDIUM  ", " 6.  FERTILIZER,WATER  ",
    " 7.  INTERNAL TRANSPORT", " 8.  SHIPPING          ", " 9.  MATERIALS         ",
    "10.  MARKETING         ", "11.  INSURANCE         ", "12.  MAINTENANCE       ",
    "13.  MISCELLANEOUS     "};

constexpr std::array<std::string_view, kInvestmentItems> kInvestmentLabels = {
    "1.  Buildings  ",   "2.  Heating    ",   "3.  Lighting   ",    "4.  Ventilation",
    "5.  Insulation ",   "6.  Irr. & Fert",   "7.  Bches & Transp", "8.  handl. & stor.",
    "9.  Shipping     ", "10.  Misc.        "};

/// The columns of cost, inflation rate, service life, salvage value, depreciation life and
/// schedule, and one past the last.
constexpr std::array kInvestmentColumns = {20, 32, 40, 49, 61, 72, 80};

// Single-digit numbers get a leading blank so that the points line up: item 0 gives " 1.  LIGHT"
// and item 13 gives "14.//SALES OF PRODUCT". Fitting the name to 19 characters puts the hint in
// the same column on each row.
std::string MonthlyLabel(int item) {
  const std::string number = item < 9 ? " " + std::to_string(item + 1) : std::to_string(item + 1);
  return number + (item < kCostItems ? ".  " : ".//") + Fit(kItemNames[item], 19) + "(*/**/VALUE) ";
}

// Item 12 is the last cost and item 13 becomes `Revenues[0]`. The result is a reference, so
// changes land in the data set itself.
MonthlyItem& ItemOf(EconomicDataSet& data, int item) {
  return item < kCostItems ? data.Costs[item] : data.Revenues[item - kCostItems];
}

/// A whole percentage; costs that nearly cancel give shares far beyond any integer.
double Percent(float part, float total) {
  // A total of 0 gives 0 instead of a division by zero. Under the default rounding mode halves go
  // to the even number: 30 of 120 gives 25, and 1 of 8, which is 12.5, gives 12.
  return total == 0 ? 0 : std::nearbyint(static_cast<double>(part) / total * 100);
}

/// A whole number from 1 to 12, asked until one is typed.
int AskMonth(Console& console) {
  return ToInt(*AskNumberOrWord(console, WholeNumber(1, 12), {}, {.EmptyLine = 0}).Number);
}

// `month` counts from 0. Costs take rows 6 to 18 and revenues rows 19 and 20, so an item is always
// found on row 6 + item, which `ChangeItem` relies on.
void ShowMonth(Console& console, const ColourSet& colours, const EconomicDataSet& data, int month) {
  console.SetColour(colours.Foreground(4));
  console.PrintAt(5, 18, "0. ********* MONTH     (1:12)  ");
  // The screen is not cleared between months, so the blanks wipe what a longer name left behind.
  // The amounts below are padded for the same reason.
  console.PrintAt(5, 58, std::string(kMonthNames[month]) + Blanks(5));
  console.PrintAt(5, 75, "PCT");
  console.SetColour(colours.Foreground(2));
  for (int item = 0; item < kMonthlyItems; ++item)
    console.PrintAt(6 + item, 17, MonthlyLabel(item));
  console.SetColour(colours.NormalText());

  // The shares need the full total, so it is summed before the first row is printed. Revenues stay
  // out of it and get no share.
  float total = 0;
  for (const MonthlyItem& cost : data.Costs) total += cost.Amounts[month];
  for (int item = 0; item < kCostItems; ++item) {
    const float amount = data.Costs[item].Amounts[month];
    console.PrintAt(6 + item, 58, FreeForm(amount) + Blanks(8));
    // Six columns to the end of the row, where the trailing blank of the free form falls off.
    console.PrintAt(6 + item, 75, Fit(FreeFormWithin(Percent(amount, total), 7), 6));
  }
  for (int item = 0; item < kRevenueItems; ++item) {
    console.PrintAt(19 + item, 58, FreeForm(data.Revenues[item].Amounts[month]) + Blanks(5));
  }
  console.SetColour(colours.Foreground(2));
  console.PrintAt(15, 1, "*  to CHANGE  ");
  console.PrintAt(16, 1, "INFLATION RATE");
  console.PrintAt(18, 1, "** to make a");
  console.PrintAt(19, 1, "GROUP CHANGE");
  console.SetColour(colours.NormalText());
}

// The rate belongs to the item and not to the month on the screen, so a change holds for all its
// months.
void ChangeInflation(Console& console, int item, MonthlyItem& values) {
  ClearScreenRows(console, 23, 2);
  console.PrintAt(23, 17, "INFLATION RATE FOR THIS ITEM =   " + FreeForm(values.Inflation));
  console.Locate(23, item < kCostItems ? 49 : 47);
  EditNumber(console, values.Inflation, kInflation);
}

void ChangeGroup(Console& console, MonthlySeries& amounts) {
  const auto ask = [&](std::string_view prompt, const Limits& limits) {
    ClearScreenRows(console, 23, 2);
    console.PrintAt(23, 17, prompt);
    return AskNumberOrWord(console, limits, {}).Number;
  };
  const std::optional<float> first = ask("CHANGE FROM what month <1:12> ", WholeNumber(1, 12));
  // An empty answer to either month question leaves the amounts untouched.
  if (!first) return;
  const std::optional<float> last = ask("      TO what month  <1:12>   ", WholeNumber(1, 12));
  if (!last) return;
  // Here an empty answer does not cancel: it stands for 0, which is then written to the chosen
  // months.
  const float value = ask("What is your new value for this item : ", kAmount).value_or(0);
  // Both ends are included: from 3 to 5 sets the indexes 2, 3 and 4. If the first month is later
  // than the last, the loop does not run and nothing changes.
  for (int month = ToInt(*first); month <= ToInt(*last); ++month) amounts[month - 1] = value;
}

// One entry field takes three kinds of answer: a number for this month, "*" for the inflation rate
// or "**" for a run of months. An empty answer fits none of them and keeps the amount.
void ChangeItem(Console& console, EconomicDataSet& data, int item, int month) {
  MonthlyItem& values = ItemOf(data, item);
  const int row = 6 + item;
  console.Locate(row, 57);
  const Answer answer = AskNumberOrWord(console, kAmount, {"*", "**"});
  if (answer.Number) values.Amounts[month] = *answer.Number;
  if (answer.Word == "*") ChangeInflation(console, item, values);
  if (answer.Word == "**") ChangeGroup(console, values.Amounts);
  // Printed after each kind of answer, because asterisks may have to be overwritten and a group
  // change may include the month shown. The shares follow when the month is drawn again.
  console.PrintAt(row, 57, " " + FreeForm(values.Amounts[month]) + Blanks(7));
}

// Adds up the months of each cost and shows its part of the year's total; revenues are left out.
// It clears the whole screen, so the caller has to build its own again.
void ShowYearlyOperatingCost(Console& console, const ColourSet& colours,
                             const EconomicDataSet& data) {
  std::array<float, kCostItems> sums{};
  for (int item = 0; item < kCostItems; ++item) {
    const MonthlySeries& amounts = data.Costs[item].Amounts;
    // The start value sets the type of the sum. With a plain 0 it would be an int, and the cents
    // would be cut off at each addition.
    sums[item] = std::accumulate(amounts.begin(), amounts.end(), 0.0F);
  }
  const float total = std::accumulate(sums.begin(), sums.end(), 0.0F);
  console.Clear();
  console.SetColour(colours.Foreground(2));
  console.PrintAt(1, 5, "Yearly Operating cost : ");
  console.SetColour(colours.NormalText());
  console.PrintAt(4, 46, "in  $");
  console.PrintAt(4, 60, "%");
  for (int item = 0; item < kCostItems; ++item) {
    console.PrintAt(6 + item, 20, kShortLabels[item]);
    // The sum ends where the share begins.
    console.PrintAt(6 + item, 45, FreeFormWithin(sums[item], 59 - 45));
    console.PrintAt(6 + item, 59, FreeForm(Percent(sums[item], total)));
  }
  ShowPromptAndWait(console, 24, 25, "Press any key to continue");
}

enum class MonthlyChoice { kLeave, kYearly, kMonth, kItem };

// `Item` counts from 0 and has a meaning only with `kItem`. A default selection means leaving the
// editor.
struct Selection {
  MonthlyChoice Choice = MonthlyChoice::kLeave;
  int Item = 0;
};

/// An item from 1 to 15, 0 for the month, or YR.
Selection AskSelection(Console& console) {
  const Answer answer = AskNumberOrWord(console, WholeNumber(0, kMonthlyItems), {"YR"});
  if (answer.Word == "YR") return {.Choice = MonthlyChoice::kYearly};
  // An empty answer has neither word nor number and becomes the default, `kLeave`.
  if (!answer.Number) return {};
  // Must be tested before the item case, where 0 would turn into item -1.
  if (*answer.Number == 0) return {.Choice = MonthlyChoice::kMonth};
  return {.Choice = MonthlyChoice::kItem, .Item = ToInt(*answer.Number) - 1};
}

/// False when the yearly table was asked for, which starts the editor again.
bool EditMonths(Console& console, const ColourSet& colours, EconomicDataSet& data) {
  // The month is local, so after the yearly table the editor starts again at the first month.
  int month = 0;
  while (true) {
    ShowMonth(console, colours, data, month);
    ClearScreenRows(console, 23, 2);
    console.SetColour(colours.Foreground(2));
    console.PrintAt(22, 10, "Enter 'YR' for YEARly operating Cost, ");
    console.SetColour(colours.Foreground(5));
    console.PrintAt(
        23, 10, "SELECT NO. TO CHANGE or Press " + std::string(kEnterKeySymbol) + " to continue ");
    console.Locate(23, 56);
    const Selection selection = AskSelection(console);
    console.SetColour(colours.NormalText());
    switch (selection.Choice) {
      case MonthlyChoice::kLeave:
        return true;
      case MonthlyChoice::kYearly:
        ShowYearlyOperatingCost(console, colours, data);
        // The yearly table has replaced this screen, so the caller must clear it and print the
        // title before months are edited again.
        return false;
      case MonthlyChoice::kMonth:
        ClearScreenRows(console, 23, 2);
        console.PrintAt(23, 17, "WHICH MONTH ? <1:12> ");
        // An empty line is refused here, so the result stays within 0 to 11.
        month = AskMonth(console) - 1;
        break;
      case MonthlyChoice::kItem:
        ChangeItem(console, data, selection.Item, month);
        break;
    }
  }
}

/// An attribute in its column, whole and up to the next column.
std::string InvestmentField(float value, std::size_t attribute) {
  // The width is the gap to the next column: 12 for the cost (32 - 20) and 8 for the schedule (80
  // - 72), which is why the columns need an entry past the last attribute. Padding to that width
  // wipes a longer old value.
  const int width = kInvestmentColumns[attribute + 1] - kInvestmentColumns[attribute];
  return Fit(FreeFormWithin(value, width), width);
}

void ShowInvestment(Console& console, const Investment& item, int number) {
  const int row = 8 + number;
  // The label of number 10 starts one column further left, so that its point stands under the
  // others.
  console.PrintAt(row, number < 10 ? 2 : 1, kInvestmentLabels[number - 1]);
  const std::array values = {item.Cost,         item.Inflation,        item.ServiceLife,
                             item.SalvageValue, item.DepreciationLife, item.DepreciationSchedule};
  for (std::size_t i = 0; i < values.size(); ++i) {
    console.PrintAt(row, kInvestmentColumns[i], InvestmentField(values[i], i));
  }
}

// The order is shared with `kInvestmentColumns`, `kInvestmentLimits` and the values in
// `ShowInvestment`, since one index is used for all. The pointers lead into `item` and are valid
// only as long as it exists.
std::array<float*, 6> AttributesOf(Investment& item) {
  return {&item.Cost,         &item.Inflation,        &item.ServiceLife,
          &item.SalvageValue, &item.DepreciationLife, &item.DepreciationSchedule};
}

// Index of the service life in `AttributesOf`, the first attribute that is checked against the
// others.
constexpr std::size_t kServiceLife = 2;

/// The first reason that `after` gives and `before` did not: a value is refused only for what it
/// brings, not for a fault that the data had already.
std::optional<std::string> NewObjection(const std::vector<std::string>& before,
                                        const std::vector<std::string>& after) {
  // Objections are compared by their text. If A was there before and A and B come after, B is
  // returned; if only A remains, the value is accepted.
  for (const std::string& objection : after) {
    if (std::ranges::find(before, objection) == before.end()) return objection;
  }
  return std::nullopt;
}

/// Asks the six attributes of an item in their columns. The cost and the inflation rate come before
/// the service life, which is held to them when it is asked (an empty answer too), so that a cost
/// can be typed before the life that it needs. Nothing is stored until all six are taken.
void EditInvestment(Console& console, Investment& stored, int item) {
  Investment edited = stored;
  // Taken from the stored item and kept through all six questions, so a fault that it already had
  // does not block the entry.
  const std::vector<std::string> before = InvestmentObjections(item, stored);
  const int row = 9 + item;
  const std::array<float*, 6> attributes = AttributesOf(edited);
  for (std::size_t i = 0; i < attributes.size(); ++i) {
    const int column = kInvestmentColumns[i] - 1;
    float& value = *attributes[i];
    const auto objection = [&](float number) -> std::optional<std::string> {
      if (i < kServiceLife) return std::nullopt;
      // Starts from the edited copy, so a number is judged together with the attributes already
      // entered in this round.
      Investment changed = edited;
      *AttributesOf(changed)[i] = number;
      return NewObjection(before, InvestmentObjections(item, changed));
    };
    while (true) {
      console.Locate(row, column);
      const std::optional<float> number =
          AskNumberOrWord(console, kInvestmentLimits[i], {}, {.Check = objection}).Number;
      if (number) {
        // Stored in the copy at once, because the check of the next attribute reads it from there.
        value = *number;
      } else if (i == kServiceLife) {
        // An empty answer keeps the old life, but the cost or inflation rate typed just before may
        // no longer go with it. In that case the reason is shown and the same question is asked
        // again.
        if (const auto reason = objection(value)) {
          console.Refuse(*reason);
          continue;
        }
      }
      break;
    }
    console.PrintAt(row, column, " " + InvestmentField(value, i));
  }
  // An exception on the way here leaves the stored investment as it was.
  stored = edited;
}

/// Refuses a value that gives the loan a reason that the analysis cannot take it, or that is no
/// payment schedule.
EntryOptions LoanEntry(const LoanTerms& loan, float LoanTerms::*field) {
  // The check holds a reference to the loan, so the options must not outlive it. Each call
  // therefore compares with the loan's current values, including lines changed earlier.
  return {.Check = [&loan, field](float number) -> std::optional<std::string> {
    if (field == &LoanTerms::PaymentsPerYear) {
      if (auto objection = PaymentsObjection(number)) return objection;
    }
    // The number is tried on a copy, and the loan itself stays unchanged if it is refused.
    LoanTerms changed = loan;
    changed.*field = number;
    return NewObjection(LoanObjections(loan), LoanObjections(changed));
  }};
}

void DrawInvestmentScreen(Console& console, const ColourSet& colours, const EconomicDataSet& data) {
  console.Clear();
  console.SetColour(colours.Foreground(5));
  console.PrintAt(3, 15, "EDIT SCREEN FOR THE INVESTMENTS IN THE GREENHOUSE");
  console.SetColour(colours.Foreground(3));
  // Stands above the schedule column and refers to the note marked with the same sign below the
  // table.
  console.PrintAt(5, 73, "*");
  console.SetColour(colours.NormalText());
  std::string rule;
  for (const int length : {15, 10, 9, 9, 7, 10, 8}) rule += Repeat("─", length) + " ";
  // Drops the blank after the last piece, leaving 68 strokes and 6 gaps, from column 2 to 75.
  // Removing one character is enough because a blank is a single byte, unlike the stroke.
  rule.pop_back();
  console.PrintAt(6, 2, "ITEM               COST    INFLATION SERVICE  SALVAGE  TAX CREDIT   DEP ");
  console.PrintAt(7, 2,
                  "                     $       RATE    LIFE(yrs) VALUE      LIFE    SCHEDULE");
  console.PrintAt(8, 2, rule);
  for (int number = 1; number <= kInvestmentItems; ++number) {
    ShowInvestment(console, data.Investments[number - 1], number);
  }
  console.PrintAt(19, 2, rule);
  console.SetColour(colours.Foreground(5));
  console.PrintAt(21, 2, "*  use  1. for 'STRAIGHT' 2. for SUM-OF-THE-YEAR's digits");
  console.PrintAt(22, 2, "        0. for 'NON-DEPRECIATORY ITEM'");
  console.SetColour(colours.NormalText());
}

}  // namespace

void EditMonthlyCosts(Console& console, const ColourSet& colours, EconomicDataSet& data) {
  // Each round starts from an empty screen, as the yearly table may have been on it. Pressing
  // Enter at the selection ends the loop.
  do {
    console.Clear();
    console.SetColour(colours.Foreground(5));
    console.PrintAt(2, 5, "EDIT SCREEN FOR THE MONTHLY OPERATING COST (1-13) & REVENUE (14-15)");
  } while (!EditMonths(console, colours, data));
}

// The table is drawn once. After that each edited item reprints its own fields, and only the
// prompt rows are cleared between selections.
void EditInvestments(Console& console, const ColourSet& colours, EconomicDataSet& data) {
  DrawInvestmentScreen(console, colours, data);
  while (true) {
    ClearScreenRows(console, 23, 2);
    console.PrintAt(
        23, 2, "Select NO. to change, or Press " + std::string(kEnterKeySymbol) + " to continue ");
    console.Locate(23, 49);
    const std::optional<float> number =
        AskNumberOrWord(console, WholeNumber(0, kInvestmentItems), {}).Number;
    console.SetColour(kYellow, kBlack);
    // An empty answer and 0 both leave, so the index below is never negative.
    if (!number || *number == 0) return;
    const int item = ToInt(*number) - 1;
    EditInvestment(console, data.Investments[item], item);
  }
}

void EditBankLoan(Console& console, const ColourSet& colours, LoanTerms& loan) {
  // Ties a label to its field and range, so that drawing, editing and checking all use the same
  // line. The ranges are picked by position and must match the order of `kLoanLimits`.
  struct LoanLine {
    std::string_view Label;
    float LoanTerms::*Value;
    Limits Range;
  };
  const std::array<LoanLine, 6> lines = {{
      {"1.  LOAN FROM BANK ($)", &LoanTerms::Amount, kLoanLimits[0]},
      {"2.  INTEREST  (%)", &LoanTerms::Interest, kLoanLimits[1]},
      {"3.  LOAN LIFE (YEARS) ", &LoanTerms::Life, kLoanLimits[2]},
      {"4.  PAYMENT SCHEDULE (payments/year) ", &LoanTerms::PaymentsPerYear, kLoanLimits[3]},
      {"5.  TAX RATE ON NET PROFIT (%)       ", &LoanTerms::TaxRate, kLoanLimits[4]},
      {"6.  EXPECTED RATE OF RETURN ON INVESTMENT ", &LoanTerms::ExpectedReturn, kLoanLimits[5]},
  }};
  console.SetColour(colours.NormalText());
  DrawTitleBox(console, colours, "EDIT SCREEN FOR INITIAL BANK LOAN ");
  console.SetColour(colours.NormalText());
  for (int i = 0; i < 6; ++i) {
    console.PrintAt(11 + i, 10, lines[i].Label);
    console.PrintAt(11 + i, 58, FreeForm(loan.*lines[i].Value));
  }
  while (true) {
    ClearScreenRows(console, 22, 2);
    // A single key is enough, because the selection has only one digit. Enter leaves, and a key
    // outside 1 to 6 brings the prompt back.
    const Key key =
        AskKey(console, 22, 11,
               "Select NO. to change or Press " + std::string(kEnterKeySymbol) + " to continue ");
    if (key.Ascii == kEnter) return;
    const int number = key.Digit();
    if (number < 1 || number > 6) continue;
    const LoanLine& line = lines[number - 1];
    console.Locate(10 + number, 57);
    // Works on the caller's loan directly, so an accepted value is in force for the check of the
    // next line chosen.
    EditNumber(console, loan.*line.Value, line.Range, LoanEntry(loan, line.Value));
    console.PrintAt(10 + number, 57, " " + FreeForm(loan.*line.Value) + Blanks(5));
  }
}

}  // namespace greenhouse::economics
