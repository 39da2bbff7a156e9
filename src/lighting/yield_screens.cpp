/*
 * Runs item 6 from its questions to the revenue table. The answers form a YieldRun, PlanCrops
 * turns them into crops, and the Show functions each print one view of those crops, most of them
 * also writing a file. The bench area step must come before the revenue, which needs its
 * production block. Tables are laid out with PrintFrom, which works alike on the screen and on a
 * TextWriter, so a file can share the columns of its table.
 */
#include "lighting/yield_screens.h"

#include <array>

#include "common/monthly_series.h"
#include "common/value_entry.h"
#include "lighting/bench_area.h"
#include "lighting/daily_par_screen.h"
#include "lighting/screen_parts.h"
#include "text/errors.h"
#include "text/mask.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace greenhouse::lighting {
namespace {

constexpr float kSquareFeetPerAcre = 43560;
constexpr Limits kCycleRange = Between(kShortestCycle, kLongestCycle);
// The lower limit keeps out an area of 0.
constexpr Limits kAcreRange = Between(kSmallestPositive, 10000);

// The plan needs Inputs alone; the area waits here until the revenue is worked out.
struct YieldRun {
  CropPlanInputs Inputs;
  float GreenhouseArea = 0;  ///< ft²
};

// The question carries its own " : ", so the entry's prompt is set to nothing. The answer 1
// selects kFormula, and any other accepted number selects kData.
LightMethod AskLightMethod(Console& console) {
  console.Print("which method for LIGHT (1. DORN'S  2. Kestrel Falls DATA) : ");
  const EntryOptions options{.Prompt = "", .EmptyLine = 0};
  const float method = *AskNumberOrWord(console, WholeNumber(1, 2), {}, options).Number;
  return method == 1 ? LightMethod::kFormula : LightMethod::kData;
}

YieldRun AskRunInputs(Console& console, Folder& folder) {
  ShowItemTitle(console, 10, "6. SCHEDULING & PREDICTING YIELDS");
  console.PrintAt(12, 1, Repeat("_", 75));
  console.PrintAt(13, 1, Blanks(50));

  // Each question ends in the "? " that the entry adds.
  YieldRun run;
  CropPlanInputs& inputs = run.Inputs;
  console.PrintAt(14, 1, "HOW MANY CROPS ");
  inputs.CropCount = ToInt(ReadNumber(console, WholeNumber(1, kMostCrops)));
  console.PrintAt(14, 50, "WHAT'S THE CYCLE DAY ");
  inputs.CycleDays = *AskNumberOrWord(console, kCycleRange, {}, {.EmptyLine = 0}).Number;
  console.Print("WHAT IS YOUR CRITICAL HARVEST DATE ");
  inputs.CriticalHarvestDay = ReadNumber(console, WholeNumber(1, kYearDays));
  console.Print("WHAT IS THE TOTAL AREA OF GREENHOUSE <ACRE> ");
  // The answer is in acres and everything after it in square feet: 2 acres become 87,120.
  run.GreenhouseArea = ReadNumber(console, kAcreRange) * kSquareFeetPerAcre;
  inputs.Method = AskLightMethod(console);

  console.PrintAt(23, 10, "PLEASE WAIT....CALCULATING..");
  // The data method alone reads the daily PAR file. The test comes before the read so that the
  // user is told which item makes the file, and the error leaves the item before a crop is planned
  // or a file written.
  if (inputs.Method == LightMethod::kData) {
    if (!folder.Exists(kDailyParFileName)) {
      throw ValueError("The data method needs TDP.DAT: run item 5 first");
    }
    inputs.MeasuredPar = ReadMonthlySeriesFile(folder, kDailyParFileName);
  }
  return run;
}

/// Asks for more light until the plan can be finished. Nothing when the user gives up.
std::optional<CropPlan> PlanWithEnoughLight(Console& console, const CropPlanInputs& inputs) {
  // The first plan is made without a factor. Each retry starts again from the same inputs, so
  // factors do not build up: 1.5 and then 2 plans with 2, not with 3. The loop ends with a
  // finished plan, or with nothing when the answer is empty, 0 or negative.
  CropPlan plan = PlanCrops(inputs);
  while (plan.NeedsMoreLight) {
    console.PrintAt(24, 1, Blanks(Screen::kColumns - 1));
    console.PrintAt(24, 1, "MORE LIGHT PLEASE ");
    const std::optional<float> factor = AskNumberOrWord(console, kAnyValue, {}).Number;
    if (!factor || *factor <= 0) return std::nullopt;
    plan = PlanCrops(inputs, *factor);
  }
  return plan;
}

/// Pauses and starts a new page when the page is full.
void KeepOnPage(Console& console) {
  // Rows up to 20 are still printed on, which leaves row 23 free for the pause. The new page
  // starts without the table's headings.
  if (console.Row() <= 20) return;
  PauseToContinue(console);
  console.Clear();
}

// Shows the crops and writes the same three values to the yield file. On the screen the yield has
// the 20 columns from 21 to 40, of which " Yield = " takes 9, so the number is fitted into 11
// characters; the file gets it in free form. The file is written in one go after the last crop.
void ShowYields(Console& console, Folder& folder, std::span<const Crop> crops) {
  console.Clear();
  console.PrintLine("the AMOUNT of YIELDS <gms/plt> & CUM. PAR on the HARVEST DATEs ");
  console.PrintLine();
  TextWriter file;
  for (const Crop& crop : crops) {
    KeepOnPage(console);
    console.Print("harvest date = " + FreeForm(crop.HarvestDay));
    // Up to the next column, where the cumulative PAR stands.
    PrintFrom(console, 21, " Yield = " + FreeFormWithin(crop.Yield, 41 - 21 - 9));
    PrintFrom(console, 41, " Cum.PAR/last 60 days = " + FreeForm(crop.CumulativePar));
    console.PrintLine();

    file.Print(FreeForm(crop.HarvestDay));
    file.NextZone();
    file.Print(FreeForm(crop.Yield));
    file.NextZone();
    file.PrintLine(FreeForm(crop.CumulativePar));
  }
  folder.WriteText(kYieldFileName, file.Text());
}

/// One line of a table: each text from its column.
template <typename Texts>
void PrintColumns(TextOutput& output, std::span<const int> columns, const Texts& texts) {
  // The loop follows the texts, so there must be at least as many columns as texts; spare columns
  // are ignored. A text that overruns its column pushes the next one to the right instead of being
  // overwritten.
  for (std::size_t i = 0; i < texts.size(); ++i) PrintFrom(output, columns[i], texts[i]);
  output.PrintLine();
}

void ShowJulianSchedule(Console& console, std::span<const Crop> crops) {
  constexpr std::array kColumns = {1, 10, 20, 30, 40, 50, 60};
  // The yields are still on the screen, and the pause lets them be read before the page is
  // cleared.
  PauseToContinue(console);
  console.Clear();
  console.PrintLine("OPERATING SCHEDULE in JULIAN DATES ");
  console.PrintLine();
  PrintColumns(console, kColumns,
               std::to_array<std::string_view>(
                   {"PRIME", "SOW", "TRANS4", "SPACE4", "TRANS12", "TERM", "YIELD <gms/plt>"}));
  PrintColumns(console, kColumns,
               std::to_array<std::string_view>(
                   {"-----", "---", "------", "------", "-------", "----", "---------------"}));
  for (const Crop& crop : crops) {
    KeepOnPage(console);
    // One text for each event, and the last place for the yield.
    std::array<std::string, kEventCount + 1> texts;
    for (int event = 0; event < kEventCount; ++event) texts[event] = FreeForm(crop.Schedule[event]);
    texts.back() = FreeForm(crop.Yield);
    PrintColumns(console, kColumns, texts);
  }
  PauseToContinue(console);
}

void ShowCalendarSchedule(Console& console, Folder& folder, LightMethod method,
                          std::span<const Crop> crops) {
  console.Clear();
  console.PrintLine("OPERATING SCHEDULE in CALENDAR DATES ");
  console.PrintLine();
  // The headings stand two columns to the right of the dates below them, the first by means of its
  // two leading blanks. The yield is at column 62 in both.
  constexpr std::array kHeadingColumns = {1, 12, 22, 32, 42, 52, 62};
  PrintColumns(console, kHeadingColumns,
               std::to_array<std::string_view>(
                   {"  PRIME", "SOW", "TRANS4", "SPACE4", "TRANS12", "TERM", "YIELD <gms/plt>"}));
  PrintColumns(console, kHeadingColumns,
               std::to_array<std::string_view>(
                   {"  -----", "---", "------", "------", "-------", "----", "---------------"}));

  constexpr std::array kDateColumns = {1, 10, 20, 30, 40, 50};
  TextWriter file;
  for (const Crop& crop : crops) {
    KeepOnPage(console);
    // Each date goes to the file and the screen at the same column. PrintFrom measures the column
    // of the output it is given, so the two lines are padded independently.
    for (int event = 0; event < kEventCount; ++event) {
      const std::string date = CalendarDate(crop.Schedule[event]);
      PrintFrom(file, kDateColumns[event], date);
      PrintFrom(console, kDateColumns[event], date);
    }
    PrintFrom(file, 62, FreeForm(crop.Yield));
    PrintFrom(console, 62, FreeForm(crop.Yield));
    file.PrintLine();
    console.PrintLine();
  }
  PauseToContinue(console);
  // Covers the pause prompt exactly: that is 28 characters and its "? ", and this text is 30.
  console.PrintAt(23, 10, "PLEASE WAIT ....CALCULATING...");
  // The method picks the name, so a run with one method does not replace the schedule of the
  // other.
  folder.WriteText(method == LightMethod::kFormula ? "sched1.dat" : "SCHED2.DAT", file.Text());
}

// Prints and files a line for each day in ChangeDays, and hands the result back because the
// summary and the revenue need its production block.
BenchAreaUse ShowBenchArea(Console& console, Folder& folder, LightMethod method,
                           std::span<const Crop> crops) {
  BenchAreaUse use = ComputeBenchAreaUse(crops);
  console.PrintLine();
  console.PrintLine("-------------------------------------------");
  console.PrintLine(" prime    sow   tran4   spac4  tras12  term");
  TextWriter file;
  for (const int day : use.ChangeDays) {
    // Days are numbered from 1 and the array from 0: day 1 is Days[0].
    const DayArea& area = use.Days[day - 1];
    // The file has no blanks between its fields: there a number too wide keeps its "%".
    file.PrintLine(FormatMaskInFull("###.###", day, area.Stage[0], area.Stage[1], area.Stage[2],
                                    area.Stage[3], area.Total));
    console.PrintLine(BenchAreaScreenLine(day, area));
  }
  folder.WriteText(method == LightMethod::kFormula ? "AREA1.DAT" : "AREA2.DAT", file.Text());
  return use;
}

// Prints the twelve-month table with its sums, and files the wholesale revenue by month. The
// retail revenue is shown but not filed.
void ShowRevenue(Console& console, Folder& folder, const MonthlyRevenue& revenue,
                 const LightingData& data) {
  for (const std::string_view line :
       {"--------------------------------------------------------------",
        " MONTHS   MONTHLY   WHOLE-S RETAIL # of     WHOLESALE  RETAIL ",
        "           YIELD    PRICE   PRICE  harvest  REVENUE    REVENUE",
        "--------------------------------------------------------------",
        "          Lbs/mnth  $/Lb    $/Lb   #/mnth   $/mnth     $/mnth ",
        "--------------------------------------------------------------"}) {
    console.PrintLine(line);
  }
  // The eighth entry is no column of text. It marks the end of the screen, so that the seventh
  // field has a width as well.
  constexpr std::array kColumns = {1, 10, 21, 29, 37, 43, 54, Screen::kColumns + 1};
  // A number within its column, up to the next one.
  const auto field = [&](std::size_t column, const ShownNumber& value) {
    return FreeFormWithin(value, kColumns[column + 1] - kColumns[column]);
  };
  for (int month = 0; month < kMonthCount; ++month) {
    const std::array<std::string, 7> texts = {
        "  " + std::string(kMonthNames[month]), field(1, revenue.Yield[month]),
        field(2, data.WholesalePrice[month]),   field(3, data.RetailPrice[month]),
        field(4, revenue.Harvests[month]),      field(5, revenue.Wholesale[month]),
        field(6, revenue.Retail[month])};
    PrintColumns(console, kColumns, texts);
  }
  WriteMonthlySeriesFile(folder, kRevenueFileName, revenue.Wholesale);
  // The sums as the user adds up the months above them.
  console.Print("SUM   :");
  // The price and harvest columns are empty in this row, so the sum may run on to column 43 and
  // has 33 characters.
  PrintFrom(console, 10, FreeFormWithin(ShownSum(revenue.Yield), 43 - 10));
  PrintFrom(console, 43, field(5, ShownSum(revenue.Wholesale)));
  PrintFrom(console, 54, field(6, ShownSum(revenue.Retail)));
  console.PrintLine();
}

}  // namespace

// The day takes 7 characters and each of the five shares a blank and 6 more, so a line is 42 wide
// and the shares stay under one another.
std::string BenchAreaScreenLine(int day, const DayArea& area) {
  std::string line = FormatMask("###.###", day);
  for (const float share :
       {area.Stage[0], area.Stage[1], area.Stage[2], area.Stage[3], area.Total}) {
    line += ' ' + FormatMask("##.###", share);
  }
  return line;
}

// Giving up on the light returns before the first Show function, so the files of an earlier run
// stay as they are.
void RunSchedulingAndYieldModel(Console& console, Folder& folder, const LightingData& data) {
  const YieldRun run = AskRunInputs(console, folder);
  const std::optional<CropPlan> plan = PlanWithEnoughLight(console, run.Inputs);
  if (!plan) return;
  // A view into the plan, which has to live until the last table is shown.
  const std::span<const Crop> crops = plan->Crops;

  ShowYields(console, folder, crops);
  ShowJulianSchedule(console, crops);
  ShowCalendarSchedule(console, folder, run.Inputs.Method, crops);
  const BenchAreaUse use = ShowBenchArea(console, folder, run.Inputs.Method, crops);

  console.Clear();
  console.Print("area used " + FreeForm(use.AreaUsed));
  PrintFrom(console, 30, "production block percentage = " + FreeForm(use.ProductionBlock));
  console.PrintLine();
  const MonthlyRevenue revenue = ComputeRevenue(crops, run.GreenhouseArea, use.ProductionBlock,
                                                data.WholesalePrice, data.RetailPrice);
  ShowRevenue(console, folder, revenue, data);
  // This total comes from ComputeRevenue, while the SUM line adds the months as shown, so the two
  // need not agree in the last digits.
  console.PrintLine("CROPS :  " + FreeForm(run.Inputs.CropCount) +
                    "    WHOLEPRICE : " + FreeForm(revenue.TotalWholesale) +
                    "  pblock =" + FreeForm(use.ProductionBlock));
  PauseForReturn(console, 24, 10, "PRESS <RETURN> TO CONTINUE..");
}

}  // namespace greenhouse::lighting
