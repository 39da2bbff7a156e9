/*
 * Prints the five output tables page by page from figures that are already in data.Result; the
 * plan itself is not computed here, so the results must be up to date before a table is shown.
 * Each page clears or heads the screen, prints its box at fixed rows and columns, and waits for a
 * key before the next page replaces it. The boxes are put together from border lines and number
 * masks whose cell widths must agree. The year is split over pages by kPageStarts, which the area
 * and labour tables share.
 */
#include "scheduling/result_tables.h"

#include <array>
#include <initializer_list>

#include "common/header_box.h"
#include "scheduling/screens.h"
#include "text/decimal.h"
#include "text/mask.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace greenhouse::scheduling {
namespace {

// The tag has eight characters and so ends in column 79.
constexpr int kTagColumn = 72;

/// A border of a box whose cells are so many characters wide.
std::string Border(std::string_view left, std::string_view middle, std::string_view right,
                   std::initializer_list<int> widths) {
  // The widths leave out the border characters: the parts ┌, ┬ and ┐ with widths 2 and 3 give
  // ┌──┬───┐. They must match the cells of the masks printed under the border.
  std::string line(left);
  bool first = true;
  for (const int width : widths) {
    if (!first) line += middle;
    line += Repeat("─", width);
    first = false;
  }
  return line + std::string(right);
}

// The number is that of the table, not of the page, so all pages of a table carry the same tag.
void StartPage(Console& console, std::string_view title, TableMode mode, int number) {
  console.Clear();
  console.PrintAt(1, 1, title);
  if (mode == TableMode::kReview) {
    console.PrintAt(1, kTagColumn, "[Op-9." + std::to_string(number) + "]");
  }
}

void PrintLines(Console& console, int row, int column, std::initializer_list<std::string> lines) {
  for (const std::string& line : lines) console.PrintAt(row++, column, line);
}

// Table II.

constexpr std::array<std::string_view, 3> kWeekSpans = {"week 1 to week 18", "week 19 to week 36",
                                                        "week 37 to week 52"};
// Page p runs from entry p up to, but not including, entry p + 1. The last entry, one past week
// 52, ends the third page, which has 16 weeks while the others have 18.
constexpr std::array<int, 4> kPageStarts = {1, 19, 37, kWeeks + 1};
constexpr std::string_view kAreaRow =
    "│ ###│#######.##│#######.##│#######.##│#######.##│#######.##│";

// A slot past the end of the array counts as 0 instead of being read.
double OccupiedIn(const Results& result, int slot, int week) {
  return slot < kMostCrops ? result.Occupied[slot][week] : 0;
}

// Shows the five crops from first_slot on. The column with the week's total appears once per week,
// beside the last group of crops: with 4 crops it stands beside crops 1 to 5, with 7 crops only
// beside crops 6 to 10.
void ShowAreaPage(Console& console, const ScheduleData& data, TableMode mode, int page,
                  int first_slot) {
  const bool with_sum = data.CropCount() <= 5 || first_slot == 5;
  const std::string title = first_slot == 0
                                ? "OUTPUT TABLE  II : " + std::string(kWeekSpans[page])
                                : "OUTPUT TABLE  II : (continue)  " + std::string(kWeekSpans[page]);
  StartPage(console, title, mode, 2);
  std::string crops = "│week│";
  for (int slot = first_slot + 1; slot <= first_slot + 5; ++slot) {
    // The two-digit number takes one blank less, so that every cell stays 10 characters wide.
    crops += slot < 10 ? "  crop " + std::to_string(slot) + "  │" : "  crop 10 │";
  }
  PrintLines(console, 2, 5,
             {"┌────┬──────────────────────────────────────────────────────┬" +
                  std::string(with_sum ? "────────────┐" : ""),
              "│Cal.│    occupied area <sq m> for each crop at each week   │" +
                  std::string(!with_sum         ? ""
                              : first_slot == 0 ? " utilized   │"
                                                : "  utilized  │"),
              crops + (with_sum ? " area, sq m │" : ""),
              Border("├", "┼", "┼", {4, 10, 10, 10, 10, 10}) +
                  std::string(with_sum ? "────────────┤" : "")});
  const Results& result = data.Result;
  int row = 6;
  // The first two pages fill rows 6 to 23 with 18 weeks each.
  for (int week = kPageStarts[page]; week < kPageStarts[page + 1]; ++week) {
    std::string line = FormatMask(
        kAreaRow, week, OccupiedIn(result, first_slot, week),
        OccupiedIn(result, first_slot + 1, week), OccupiedIn(result, first_slot + 2, week),
        OccupiedIn(result, first_slot + 3, week), OccupiedIn(result, first_slot + 4, week));
    if (with_sum) line += FormatMask("#########.##│", result.UsedArea[week]);
    console.PrintAt(row++, 5, line);
  }
  // Only the third page closes the box, in row 22 after its 16 weeks; the table runs on across the
  // pages before it.
  if (page == 2) {
    console.PrintAt(row, 5,
                    Border("└", "┴", "┴", {4, 10, 10, 10, 10, 10}) +
                        std::string(with_sum ? "────────────┘" : ""));
  }
  Pause(console);
}

// Table IV.

constexpr std::array<std::string_view, 3> kLabourSpans = {"(week 1 - 18)", "(week 19 - 36)",
                                                          "(week 37 - 52)"};

void ShowLabourPage(Console& console, const ScheduleData& data, TableMode mode, int page) {
  StartPage(console, "OUTPUT TABLE  IV :  ", mode, 4);
  // Column 21 is the first one after the title's 20 characters.
  PrintReversed(console, 1, 21, "LABOR requirement  " + std::string(kLabourSpans[page]));
  PrintLines(console, 2, 5,
             {"┌────┬─────────────┬──────────────┬───────────────┬────────────────┐",
              "│cal.│weekly supply│weekly regular│weekly overtime│new-hired part  │",
              "│week│   <hrs>     │working  hours│working hours  │time working hrs│",
              "├────┼─────────────┼──────────────┼───────────────┼────────────────┤"});
  const Results& result = data.Result;
  int row = 6;
  for (int week = kPageStarts[page]; week < kPageStarts[page + 1]; ++week) {
    console.PrintAt(
        row++, 5,
        FormatMask("│ ###│ ########.## │ #########.## │ ##########.## │ ###########.## │", week,
                   result.RegularCapacity[week], result.RegularUsed[week],
                   result.OvertimeUsed[week], result.NewHired[week]));
  }
  // The sums cover all 52 weeks, not just those on this page. They are added as decimals, so that
  // no binary rounding builds up over the year. The first sum is the supply of regular hours; the
  // regular hours worked get no sum, and the mask leaves that column blank.
  if (page == 2) {
    Decimal regular;
    Decimal overtime;
    Decimal new_hired;
    for (int week = 1; week <= kWeeks; ++week) {
      regular += Decimal::OfDouble(result.RegularCapacity[week]);
      overtime += Decimal::OfDouble(result.OvertimeUsed[week]);
      new_hired += Decimal::OfDouble(result.NewHired[week]);
    }
    console.PrintAt(row++, 5,
                    "└────┴─────────────┴──────────────┴───────────────┴────────────────┘");
    console.PrintAt(row, 5,
                    FormatMask("  SUM #########.##                  ##########.##   ###########.##",
                               regular.ToDouble(), overtime.ToDouble(), new_hired.ToDouble()));
  }
  Pause(console);
}

// Table V.

void StartCostPage(Console& console, TableMode mode) {
  DrawHeaderBox(console, {"OUTPUT TABLE  V : COSTs, PROFITs and BUDGET"});
  // Printed after the header box, so that drawing the box cannot cover the tag.
  if (mode == TableMode::kReview) console.PrintAt(1, kTagColumn, "[Op-9.5]");
}

// P is the return before labour and P-LC is what remains after it: a return of $1000 and a labour
// cost of $300 leave $700. The crops' operating costs are not taken off here; they are set against
// the budget on the third page.
void ShowProfitPage(Console& console, const ScheduleData& data, TableMode mode) {
  StartCostPage(console, mode);
  const Results& result = data.Result;
  // The type deduced is std::initializer_list<int>, which Border takes, and its numbers live as
  // long as this variable.
  const auto widths = {20, 17, 23};
  PrintLines(console, 8, 8,
             {Border("┌", "┬", "┐", widths), Border("├", "┼", "┤", widths),
              FormatMask("│  LABOR COST (LC)   │                 │  ##########.##   $    │ ",
                         result.LabourCost),
              FormatMask("│  PROFITs    (P)    │ (LC  EXcluded)  │  ##########.##   $    │ ",
                         result.TotalReturn),
              FormatMask("│  PROFITs    (P-LC) │ (LC  INcluded)  │  ##########.##   $    │ ",
                         result.Profit),
              FormatMask("│  PROFITs per sq. m │ (LC  INcluded)  │  ##########.## $/sq m │ ",
                         result.ProfitPerArea),
              FormatMask("│  SPACE UTILIZATION │                 │       #####.##   %    │ ",
                         result.AverageUtilisation),
              Border("├", "┼", "┤", widths), Border("└", "┴", "┘", widths)});
  Pause(console);
}

// Always fills five cells, with 0 for slots beyond the crops in memory. With 7 crops, the row from
// slot 5 shows two costs and then three zeros.
std::string CropCostRow(const ScheduleData& data, int first_slot) {
  std::string line = "│";
  for (int slot = first_slot; slot < first_slot + 5; ++slot) {
    const double cost = slot < data.CropCount() ? data.Result.OperatingCosts[slot] : 0;
    line += FormatMask("#########.##│", cost);
  }
  return line + " ";
}

void ShowCropCostPage(Console& console, const ScheduleData& data, TableMode mode) {
  StartCostPage(console, mode);
  console.PrintAt(7, 1, "OPeration COSTs of CROPS : ");
  const auto widths = {12, 12, 12, 12, 12};
  int row = 8;
  console.PrintAt(row++, 1, Border("┌", "┬", "┐", widths));
  console.PrintAt(row++, 1, "│ CROP  1    │  CROP  2   │  CROP  3   │  CROP  4   │ CROP  5    │ ");
  console.PrintAt(row++, 1, Border("├", "┼", "┤", widths));
  console.PrintAt(row++, 1, CropCostRow(data, 0));
  // Up to five crops need one group, and the box closes in row 12; the second group moves the last
  // border down to row 16.
  if (data.CropCount() > 5) {
    console.PrintAt(row++, 1, Border("├", "┼", "┤", widths));
    console.PrintAt(row++, 1,
                    "│ CROP  6    │  CROP  7   │  CROP  8   │  CROP  9   │ CROP  10   │ ");
    console.PrintAt(row++, 1, Border("├", "┼", "┤", widths));
    console.PrintAt(row++, 1, CropCostRow(data, 5));
  }
  console.PrintAt(row, 1, Border("└", "┴", "┘", widths));
  Pause(console);
}

// Compares two costs with two limits: the crops' operating cost with the budget without labour,
// and that cost plus labour with the budget that includes it. The table takes rows 7 to 14 and the
// verdicts rows 16 to 18.
void ShowBudgetPage(Console& console, const ScheduleData& data, TableMode mode) {
  StartCostPage(console, mode);
  const Results& result = data.Result;
  const auto widths = {19, 22, 24};
  PrintLines(console, 7, 5,
             {Border("┌", "┬", "┐", widths),
              FormatMask("│ CROPs' OP. COST ┐ │ (1)                  │  ###########.##   $ ┐  │ ",
                         result.CropsOperatingCost),
              FormatMask("│ BUDGET  (given) ┘ │ (2) (LC EXcluded)    │  ###########.##   $ ┘  │ ",
                         data.Budget.LabourExcluded),
              FormatMask("│ LABOR COST (LC)   │ (3) (from last page) │  ###########.##   $    │ ",
                         result.LabourCost),
              FormatMask("│ TOTAL  OP. COST ┐ │ (4) = (1) + (3)      │  ###########.##   $ ┐  │ ",
                         result.TotalOperatingCost),
              FormatMask("│ BUDGET  (given) ┘ │ (5) (LC INcluded)    │  ###########.##   $ ┘  │ ",
                         data.Budget.LabourIncluded),
              FormatMask("│ LC vs. OP. COST   │ (6) = (3) / (4)      │          ###.##   %    │ ",
                         result.LabourShare),
              Border("└", "┴", "┘", widths)});
  // All three checks must hold for a workable schedule. When the space fits but a budget does not,
  // the text between the angle brackets stays empty and the lines below name the budget that is
  // exceeded. Newly hired hours do not fail a plan by themselves; they count only through the
  // total cost.
  const bool workable = result.SpaceFits && result.CropsWithinBudget && result.TotalWithinBudget;
  const std::string space = workable           ? "WORKABLE SCHEDULE"
                            : result.SpaceFits ? ""
                                               : "INFEASIBLE : required space more than available";
  const std::string crops =
      result.CropsWithinBudget ? "" : "INFEASIBLE : CROPS' OP. COST > BUDGET (LC EXcluded) ";
  const std::string total =
      result.TotalWithinBudget ? "" : "INFEASIBLE : TOTAL  OP. COST > BUDGET (LC INcluded) ";
  PrintLines(
      console, 16, 5,
      {"<<<<<<" + space + ">>>>>>", Blanks(6) + crops + Blanks(6), Blanks(6) + total + Blanks(6)});
  Pause(console);
}

}  // namespace

// The sum line has a fixed place in row 22, whatever the number of crops, while the box ends right
// after the last crop.
void ShowProfitTable(Console& console, const ScheduleData& data, TableMode mode) {
  StartPage(console, "OUTPUT TABLE  I : ", mode, 1);
  const auto widths = {24, 12, 17, 12};
  PrintLines(console, 2, 5,
             {Border("┌", "┬", "┐", widths),
              "│    NAME of the user    │  # of POTs │      profit     │# of plants │",
              "│    selected   crops    │ ( x 1000 ) │       < $ >     │  required  │",
              Border("├", "┼", "┤", widths)});
  const Results& result = data.Result;
  int row = 6;
  Decimal total;
  for (int crop = 0; crop < data.CropCount(); ++crop) {
    console.PrintAt(
        row++, 5,
        FormatMask("│\\                      \\│ #######.## │ ############.## │ ########## │",
                   data.Crops[crop].Name, data.Quantities[crop], result.Returns[crop],
                   result.Plants[crop]));
    // Adds the same returns that the rows show, in decimals, so that the sum agrees with the
    // column.
    total += Decimal::OfDouble(result.Returns[crop]);
  }
  console.PrintAt(row, 5, Border("└", "┴", "┘", widths));
  console.PrintAt(
      22, 5,
      FormatMask("      PROFIT (labor cost EXcluded): $ ##############.## ", total.ToDouble()));
  Pause(console);
}

// Goes through the whole year for crops 1 to 5 before it starts again with crops 6 to 10, so the
// table has three or six pages.
void ShowSpaceByCropTable(Console& console, const ScheduleData& data, TableMode mode) {
  for (int page = 0; page < 3; ++page) ShowAreaPage(console, data, mode, page, 0);
  if (data.CropCount() <= 5) return;
  for (int page = 0; page < 3; ++page) ShowAreaPage(console, data, mode, page, 5);
}

void ShowSpaceUtilisationTable(Console& console, const ScheduleData& data, TableMode mode) {
  StartPage(console, "OUTPUT TABLE  III :   ", mode, 3);
  PrintReversed(console, 1, 23, "available GREENHOUSE GROWING AREA <sq m> ");
  // Print takes no position and goes on behind the heading just printed, so no other output may
  // come between the two.
  console.Print(FreeForm(data.Planning.GrowingArea));
  PrintLines(console, 2, 1,
             {"┌────────────────────────┬────────────────────────┬────────────────────────┐",
              "│cal.    area     space  │cal.   area      space  │cal.   area     space   │",
              "│week  uti.<m2>  utili.% │week  uti.<m2>  utili.% │week  uti.<m2>  utili.% │",
              "├────────────────────────┼────────────────────────┼────────────────────────┤"});
  const Results& result = data.Result;
  // Has no right border, because the next cell's left border or the end of the line closes it.
  constexpr std::string_view kUseOfWeek = "│###│########.## │###.## ";
  // Each row holds three weeks that are 18 apart: row 1 shows weeks 1, 19 and 37, and row 16 ends
  // with week 52.
  for (int r = 1; r <= 18; ++r) {
    std::string line;
    for (const int week : {r, r + 18, r + 36}) {
      // In rows 17 and 18 the third week would be 53 or 54, outside the year and the arrays.
      if (week > kWeeks) break;
      line += FormatMask(kUseOfWeek, week, result.UsedArea[week], result.Utilisation[week]);
    }
    // The third column is two weeks shorter, so its bottom border falls in row 17, where the ├
    // also serves as the right border of the second column. The other rows end in a plain border.
    line += r == 17 ? "├───┴────────────┴───────┘" : "│";
    console.PrintAt(r + 5, 1, line);
  }
  console.PrintAt(24, 1, "└───┴────────────┴───────┴───┴────────────┴───────┘ any key to continue");
  // The prompt is already part of the last border line, so the key is read directly and not
  // through Pause.
  console.ReadKey();
}

void ShowLabourTable(Console& console, const ScheduleData& data, TableMode mode) {
  for (int page = 0; page < 3; ++page) ShowLabourPage(console, data, mode, page);
}

void ShowCostBudgetTable(Console& console, const ScheduleData& data, TableMode mode) {
  ShowProfitPage(console, data, mode);
  ShowCropCostPage(console, data, mode);
  ShowBudgetPage(console, data, mode);
}

// Uses the mode without tags, as these tables follow a run and were not picked one by one.
void ShowAllTables(Console& console, const ScheduleData& data) {
  ShowProfitTable(console, data, TableMode::kAfterRun);
  ShowSpaceByCropTable(console, data, TableMode::kAfterRun);
  ShowSpaceUtilisationTable(console, data, TableMode::kAfterRun);
  ShowLabourTable(console, data, TableMode::kAfterRun);
  ShowCostBudgetTable(console, data, TableMode::kAfterRun);
}

}  // namespace greenhouse::scheduling
