/*
 * Checks the path from the schedule data to the result tables. The data is written as a matrix
 * with one row for each constraint, rows implied by others are found, a reduced model is written
 * for the solver and as a command file, and the results are computed from the quantities of the
 * crops. The tests compare whole lines of text, because the columns and digits are what the next
 * step reads. A second theme is exact decimals: figures kept as floats must give the products and
 * verdicts a user would get by hand, to the cent.
 */
#include <gmock/gmock.h>

#include <random>

#include "scheduling/number_fields.h"
#include "scheduling/production_model.h"
#include "scheduling/result_tables.h"
#include "scheduling/results.h"
#include "support/memory_folder.h"
#include "support/scripted_console.h"
#include "text/errors.h"
#include "text/strings.h"

namespace greenhouse::scheduling {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

TEST(FittedNumber, ShortensAtTheEndAndRoundsTheWayAsked) {
  struct Case {
    float Value;
    int Width;
    Rounding Direction;
    std::string_view Text;
  };
  // Digits go from the end until the text fits, and the zero before the point is not written.
  // 1.23441 rounded up to six characters is 1.2345, where the nearest would be 1.2344. 0.4 rounded
  // up stays ".4" although the float lies a little above it, so the rounding starts from the
  // decimal figure and not from the binary one.
  for (const auto& [value, width, direction, text] : {
           Case{12.5F, 8, Rounding::kNearest, "12.5"},
           Case{0.01234567F, 8, Rounding::kNearest, ".0123457"},
           Case{0.01234567F, 5, Rounding::kNearest, ".0123"},
           Case{123456789.0F, 8, Rounding::kNearest, "1.23E+08"},
           Case{1.234567F, 6, Rounding::kUp, "1.2346"},
           Case{1.234567F, 6, Rounding::kDown, "1.2345"},
           Case{1.23441F, 6, Rounding::kUp, "1.2345"},
           Case{0.4F, 5, Rounding::kUp, ".4"},
           Case{-0.5F, 8, Rounding::kNearest, "-.5"},
           Case{0, 6, Rounding::kUp, "0"},
       }) {
    EXPECT_EQ(FittedNumber(value, width, direction), text) << value << " in " << width;
  }
}

// The same area and labour in all weeks, so the weekly rows of a matrix are alike and one of them
// can stand for the rest.
Crop CropWith(float area, float labour) {
  Crop crop{.Name = "c", .OperatingCost = 100, .GrossMargin = 2};
  crop.Area.fill(area);
  crop.Labour.fill(labour);
  return crop;
}

// Three workers of 40 and 10 hours give a capacity of 150 hours a week, or 120 without overtime.
// Options is replaced as a whole, so budget, labour and market are off until a test switches them
// on.
ScheduleData ThreeCrops() {
  ScheduleData data;
  SetSystemDefaults(data);
  data.Crops = {CropWith(0.5F, 0.5F), CropWith(2, 2), CropWith(0, 0)};
  data.Workers.fill(3);
  data.Planning.RegularHours = 40;
  data.Planning.OvertimeHours = 10;
  data.MarketLimits = {50, 60, 70};
  data.Options = {.UserMode = false, .Maximise = true, .Method = TechniqueChoice::kLinear};
  return data;
}

// The text ends in a newline, but Split makes no empty last element of it, so the size is the
// number of lines.
std::vector<std::string> Lines(const std::string& text) { return Split(text, '\n'); }

TEST(ModelMatrix, IsWrittenFieldByField) {
  // Two crops, growing area 4000, budget 112500, two workers of 40 and 26 hours, market 64 and
  // 70: each row is its fields of seven characters, one blank, then the limit with its blank.
  ScheduleData data;
  SetSystemDefaults(data);
  data.Crops = {CropWith(15.7F, 0.5F), CropWith(19.2F, 12)};
  data.Crops[1].OperatingCost = 85.25F;
  data.MarketLimits = {64, 70};
  data.Options = {.UserMode = false,
                  .Maximise = true,
                  .Budget = true,
                  .Labour = true,
                  .Market = true,
                  .Method = TechniqueChoice::kLinear};
  // The 107 rows are 52 for space, one for the budget, 52 for labour and two for the market.
  std::string expected =
      " 2    '... number of crops (variables)\n"
      " 107    '... number of equations (constraints)\n";
  for (int week = 1; week <= 52; ++week) expected += "15.7   19.2     4000\n";
  // In the budget row a single blank follows each cost, without filling up to seven characters as
  // in the other rows.
  expected += "100 85.25   112500\n";
  for (int week = 1; week <= 52; ++week) expected += "0.5    12.0     132\n";
  expected +=
      "1      0        64\n"
      "0      1        70\n";
  EXPECT_EQ(ModelMatrixText(data), expected);
}

TEST(ModelMatrix, HoldsTheRowsOfTheOptionsInTheirOrder) {
  ScheduleData data = ThreeCrops();
  EXPECT_EQ(Lines(ModelMatrixText(data)).size(), 2 + 52);

  data.Options.Budget = data.Options.Labour = data.Options.Market = true;
  const std::vector<std::string> lines = Lines(ModelMatrixText(data));
  ASSERT_EQ(lines.size(), 2 + 108);
  EXPECT_EQ(lines[0], " 3    '... number of crops (variables)");
  EXPECT_EQ(lines[1], " 108    '... number of equations (constraints)");
  EXPECT_EQ(lines[2], ".5     2      0        4000");
  EXPECT_EQ(lines[54], "100 100 100   112500");
  // A labour row writes .5 as "0.5" and 2 as "2.0", while the space row above has ".5" and "2" for
  // the same figures.
  EXPECT_EQ(lines[55], "0.5    2.0    0.0      150");
  EXPECT_EQ(lines[107], "1      0      0        50");
  EXPECT_EQ(lines[109], "0      0      1        70");
}

// Overtime counts unless it is ruled out: a choice not yet made gives 3 x (40 + 10) = 150, the
// same as allowed, and only kNotAllowed gives 3 x 40 = 120.
TEST(ModelMatrix, LabourCapacityFollowsTheOvertimeChoice) {
  ScheduleData data = ThreeCrops();
  data.Options.Labour = true;
  for (const auto& [choice, capacity] : {std::pair{Overtime::kNotChosen, " 150"},
                                         {Overtime::kAllowed, " 150"},
                                         {Overtime::kNotAllowed, " 120"}}) {
    data.Options.OvertimeChoice = choice;
    EXPECT_THAT(Lines(ModelMatrixText(data))[54], testing::EndsWith(std::string(" ") + capacity));
  }
}

TEST(ModelMatrix, ACapacityIsTheExactProductOfItsFigures) {
  // 1.3 workers of 38 and 10 hours have 49.4 + 13 = 62.4 hours, which single precision makes
  // 62.39999; the row must hold 62.4, so that 100 units of .624 hours fit.
  ScheduleData data = ThreeCrops();
  data.Options.Labour = true;
  data.Workers.fill(1.3F);
  data.Planning.RegularHours = 38;
  data.Planning.OvertimeHours = 10;
  data.Crops[0].Labour.fill(.624F);
  const std::vector<std::string> lines = Lines(ModelMatrixText(data));
  EXPECT_EQ(lines[54], "0.624  2.0    0.0      62.4");
  // A budget to the cent that seven digits cannot hold is cut down: 139999.99 to 139999.9.
  data.Options.Budget = true;
  data.Budget.LabourExcluded = 139999.99;
  EXPECT_EQ(Lines(ModelMatrixText(data))[54], "100 100 100   139999.9");
}

TEST(ModelMatrix, RandomFractionalWorkersGiveExactCapacities) {
  // The fixed seed repeats the same trials in each run, so a failure can be traced again with the
  // same library.
  std::mt19937 random(2026);
  const auto pick = [&](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  ScheduleData data = ThreeCrops();
  data.Options.Labour = true;
  for (int trial = 0; trial < 200; ++trial) {
    // Workers and hours in tenths; the capacity in hundredths, written without a zero before
    // the point and without trailing zeros.
    std::array<int, kWeeks + 1> workers{};
    for (int week = 1; week <= kWeeks; ++week) {
      workers[week] = pick(1, 99);
      data.Workers[week] = static_cast<float>(workers[week]) / 10;
    }
    const int regular = pick(100, 500);
    const int overtime = pick(0, 300);
    data.Planning.RegularHours = static_cast<float>(regular) / 10;
    data.Planning.OvertimeHours = static_cast<float>(overtime) / 10;
    const std::vector<std::string> lines = Lines(ModelMatrixText(data));
    for (int week = 1; week <= kWeeks; ++week) {
      // Tenths times tenths are hundredths, so the expected text is made from whole numbers with
      // no rounding. With 13 tenths of a worker and 380 + 100 tenths of an hour this is 6240: "62"
      // before the point, and "40" after it, which loses its zero and gives "62.4".
      const int hundredths = workers[week] * (regular + overtime);
      std::string expected = std::to_string(hundredths / 100);
      if (expected == "0") expected.clear();
      if (hundredths % 100 != 0) {
        // Adding 100 and cutting the first digit keeps a zero in front: 5 hundredths become "105"
        // and then "05". One zero at most has to go from the end, because "00" was ruled out
        // above.
        std::string decimals = std::to_string(100 + hundredths % 100).substr(1);
        if (decimals.back() == '0') decimals.pop_back();
        expected += "." + decimals;
      }
      ASSERT_THAT(lines[53 + week], testing::EndsWith(" " + expected))
          << workers[week] << " x " << regular << " + " << overtime;
    }
  }
}

// Both roundings make the row tighter. A schedule that meets the written row then also meets the
// true one, while rounding the other way could admit one that needs more space than there is.
TEST(ModelMatrix, ALongCoefficientIsRoundedUpAndALimitDown) {
  ScheduleData data = ThreeCrops();
  data.Crops[0].Area[1] = 1.234561F;
  data.Planning.GrowingArea = 4000.0018F;  // "4000.002" would read back above it.
  EXPECT_EQ(Lines(ModelMatrixText(data))[2], "1.2346 2      0        4000.001");
}

// The last figure of a row is its limit, so a row has one more entry than there are crops. At
// least one row is needed. The members are initialised in order, so the size is read before rows
// is moved away.
ModelMatrix MatrixOf(std::vector<std::vector<double>> rows) {
  return {.CropCount = static_cast<int>(rows[0].size()) - 1, .Rows = std::move(rows)};
}

// One row implies another when none of its coefficients is smaller and its limit is not larger, as
// quantities are not negative. Here x + 3y <= 3000 implies x + 2y <= 4000. With a limit of 2900
// neither implies the other, because the larger coefficients come with the larger limit.
TEST(DominatedRows, DropsARowThatAnotherImplies) {
  EXPECT_THAT(DominatedRows(MatrixOf({{1, 3, 3000}, {1, 2, 4000}})), ElementsAre(false, true));
  EXPECT_THAT(DominatedRows(MatrixOf({{1, 3, 3000}, {1, 2, 2900}})), ElementsAre(false, false));
  // Of two equal rows the first stays; a dropped row drops no other.
  EXPECT_THAT(DominatedRows(MatrixOf({{2, 2, 10}, {2, 2, 10}, {1, 1, 10}})),
              ElementsAre(false, true, true));
  // A market row goes when a row that holds the crop at least once has no larger limit.
  EXPECT_THAT(DominatedRows(MatrixOf({{1, 0, 50}, {1.5F, 0.5F, 40}, {0, 1, 50}})),
              ElementsAre(true, false, false));
}

TEST(ModelMatrix, ReadsBackWhatItWrote) {
  ScheduleData data = ThreeCrops();
  data.Options.Budget = true;
  MemoryFolder folder;
  folder.WriteText(kModelFile, ModelMatrixText(data));
  const ModelMatrix matrix = ReadModelMatrix(folder);
  // 52 rows for space and one for the budget; the two head lines are not rows.
  ASSERT_EQ(matrix.Rows.size(), 53);
  EXPECT_THAT(matrix.Rows[0], ElementsAre(0.5F, 2, 0, 4000));
  EXPECT_THAT(matrix.Rows[52], ElementsAre(100, 100, 100, 112500));
}

ReducedModel TwoCropModel(greenhouse::Technique method) {
  return {
      .Method = method,
      .VariableCount = 2,
      .Rows = {{.Coefficients = {1, 3}, .Limit = 3000}, {.Coefficients = {0.5F, 0}, .Limit = 40}},
      .Objective = {1200, 850}};
}

// The head gives the method, then the counts, which must agree with what follows: two rows, both
// of the <= kind, and none of the others. The second half writes an integer model to check that
// the reader takes the method from the file.
TEST(ReducedModelFile, HeadLinesRowsAndObjective) {
  const std::vector<std::string> lines =
      Lines(ReducedModelText(TwoCropModel(greenhouse::Technique::kLinear)));
  EXPECT_THAT(lines, ElementsAre("LP", " 2         ' ... number of constraints",
                                 " 2           ' ... number of variables",
                                 " 2         ' ... number of <= constraints",
                                 " 0               '...  number of >= constraints",
                                 " 0               '...  number of =  constraints",
                                 " 1               '.... 0: minimization, 1: maximization",
                                 " 1  3  0    3000 ", " .5  0  0    40 ", " 1200  850 "));
  MemoryFolder folder;
  folder.WriteText(kReducedModelFile,
                   ReducedModelText(TwoCropModel(greenhouse::Technique::kInteger)));
  const ReducedModel model = ReadReducedModel(folder);
  EXPECT_EQ(model.Method, greenhouse::Technique::kInteger);
  ASSERT_EQ(model.Rows.size(), 2);
  EXPECT_THAT(model.Rows[1].Coefficients, ElementsAre(0.5F, 0));
  EXPECT_EQ(model.Rows[1].Limit, 40);
  EXPECT_THAT(model.Objective, ElementsAre(1200, 850));
}

TEST(ReducedModelFile, KeepsEveryDigitOfItsFigures) {
  // Seven digits would write the limit 218423.95 as 218424, five cents looser than the row, and
  // 115220.999999 as 115221.
  ReducedModel model = TwoCropModel(greenhouse::Technique::kInteger);
  model.Rows[0].Limit = 218423.95;
  model.Rows[1] = {.Coefficients = {4798.0831, 0}, .Limit = 115220.999999};
  model.Objective = {5923.501634, 850};
  const std::vector<std::string> lines = Lines(ReducedModelText(model));
  // Seven head lines come first, so the rows start at index 7.
  EXPECT_THAT(std::vector(lines.begin() + 7, lines.end()),
              ElementsAre(" 1  3  0    218423.95 ", " 4798.0831  0  0    115220.999999 ",
                          " 5923.501634  850 "));
  MemoryFolder folder;
  folder.WriteText(kReducedModelFile, ReducedModelText(model));
  const ReducedModel read = ReadReducedModel(folder);
  EXPECT_EQ(read.Rows[0].Limit, 218423.95);
  EXPECT_EQ(read.Rows[1].Limit, 115220.999999);
  const std::vector<std::string> batch = Lines(CommandFileText(model));
  EXPECT_EQ(batch[4], "MAX      5923.501634 X1 +  850 X2  ");
  EXPECT_EQ(batch[7], "        3)    4798.0831 X1 +  0 X2 <= 115220.999999");
}

TEST(ReducedModelFile, RefusesHeadLinesThatDisagree) {
  MemoryFolder folder;
  std::string text = ReducedModelText(TwoCropModel(greenhouse::Technique::kLinear));
  // This makes the head say one <= constraint of two in all, with none of the other kinds. 1 + 0 +
  // 0 is not 2, so the counts contradict each other before any row is read.
  text.replace(text.find(" 2         ' ... number of <="), 2, " 1");
  folder.WriteText(kReducedModelFile, text);
  EXPECT_THROW(ReadReducedModel(folder), FileError);
}

TEST(CommandFile, SpellsTheModelForTheOutsidePackage) {
  const std::vector<std::string> lp =
      Lines(CommandFileText(TwoCropModel(greenhouse::Technique::kLinear)));
  // Constraints are numbered from 2, since the package counts the objective as row 1.
  EXPECT_THAT(
      lp, ElementsAre(" BAT", "! A crop scheduling model. Type 'TAKE RUN.LP' to read this model",
                      "! into LINDO", "", "MAX      1200 X1 +  850 X2  ", "SUBJECT TO",
                      "        2)    1 X1 +  3 X2 <= 3000", "        3)    .5 X1 +  0 X2 <= 40",
                      "END", "! Type 'GO' to solve the model", " BAT", " LEAVE"));
  const std::vector<std::string> ilp =
      Lines(CommandFileText(TwoCropModel(greenhouse::Technique::kInteger)));
  EXPECT_EQ(ilp[1], "! A crop scheduling model. Type 'TAKE RUN.ILP' to read this model");
  // An integer model adds one GIN line for each variable after END, which declares it a whole
  // number. Up to END the text differs in the file name alone.
  EXPECT_THAT(std::vector(ilp.begin() + 8, ilp.begin() + 11),
              ElementsAre("END", " GIN X1", " GIN X2"));
  EXPECT_EQ(CommandFileName(greenhouse::Technique::kInteger), "RUN.ILP");
}

// Results.

ScheduleData OneCropOneWeek(float hours_needed) {
  ScheduleData data;
  SetSystemDefaults(data);
  Crop crop = CropWith(0, 0);
  crop.Labour[1] = hours_needed;
  data.Crops = {crop};
  data.Quantities[0] = 1;
  data.Planning.RegularHours = 40;
  data.Planning.OvertimeHours = 10;
  data.Workers.fill(2);
  return data;
}

// Hours are taken in order of the three sources: a need of 110 uses all 80 regular hours, then all
// 20 of overtime, and leaves 10 for new hired workers.
TEST(Results, UsesRegularHoursThenOvertimeThenNewHired) {
  for (const auto& [need, regular, overtime, new_hired] :
       {std::tuple{100.0F, 80.0F, 20.0F, 0.0F}, {70, 70, 0, 0}, {110, 80, 20, 10}}) {
    ScheduleData data = OneCropOneWeek(need);
    data.Options.OvertimeChoice = Overtime::kNotAllowed;  // Not consulted here.
    const Results result = ComputeResults(data);
    EXPECT_EQ(result.RegularUsed[1], regular);
    EXPECT_EQ(result.OvertimeUsed[1], overtime);
    EXPECT_EQ(result.NewHired[1], new_hired);
  }
}

// Regular workers are paid for their full hours even in the 51 weeks with nothing to do; overtime
// and new hired hours are paid as used.
TEST(Results, PaysTheWholeRegularCapacity) {
  const Results result = ComputeResults(OneCropOneWeek(110));
  // 52 weeks of 80 hours at 5, 20 hours at 7.5, 10 hours at 8.
  EXPECT_EQ(result.LabourCost, 20800 + 150 + 80);
  EXPECT_EQ(result.TotalOperatingCost, 21030 + 100);  // and the crop's operating cost
  EXPECT_DOUBLE_EQ(result.LabourShare, 21030.0 * 100 / 21130);
}

// Of 1000 m2, 1004 are 100.4 percent and still pass, while 1010 are 101 percent and fail. The
// average spreads the single occupied week over all 52.
TEST(Results, SpaceFailsOnlyFromAWholePercentAbove) {
  for (const auto& [area, fits] : {std::pair{1004.0F, true}, {1010, false}}) {
    ScheduleData data = OneCropOneWeek(0);
    data.Crops[0].Area[7] = area;
    data.Planning.GrowingArea = 1000;
    const Results result = ComputeResults(data);
    EXPECT_EQ(result.SpaceFits, fits) << area;
    EXPECT_DOUBLE_EQ(result.AverageUtilisation, area / 10.0 / 52);
  }
}

TEST(Results, ReturnsAndBudgetVerdicts) {
  ScheduleData data = ThreeCrops();
  data.Quantities = {10, 20, 30};
  data.Budget = {.LabourIncluded = 1e6F, .LabourExcluded = 5999};
  const Results result = ComputeResults(data);
  // Occupied is indexed by crop and then by week: 20 units of 2 m2 make 40. The first crop adds 10
  // x 0.5 = 5 in the same week, and the third has no area.
  EXPECT_EQ(result.Occupied[1][5], 40);
  EXPECT_EQ(result.UsedArea[5], 5 + 40);
  EXPECT_EQ(result.Returns[0], 10 * 0.5F * 52 * 2);
  // 60 units at 100 $ are 6000 $, one more than the budget without labour, so that verdict fails
  // while the total is far below its own limit.
  EXPECT_EQ(result.CropsOperatingCost, 6000);
  EXPECT_FALSE(result.CropsWithinBudget);
  EXPECT_TRUE(result.TotalWithinBudget);
}

TEST(Results, ABudgetMetExactlyIsWorkable) {
  // 64 x 15.7 + 156 x 19.2 is 4000 $; 52 weeks of 80 regular hours at 5 $ are 20800 $. A cent
  // or a dime too little is a real excess.
  struct Case {
    float Excluded;
    float Included;
    std::string_view Crops;
    std::string_view Total;
  };
  for (const auto& [excluded, included, crops, total] : {
           Case{4000, 24800, "", ""},
           Case{3999.99F, 24800, "INFEASIBLE : CROPS' OP. COST > BUDGET (LC EXcluded)", ""},
           Case{4000, 24799.9F, "", "INFEASIBLE : TOTAL  OP. COST > BUDGET (LC INcluded)"},
       }) {
    ScheduleData data;
    SetSystemDefaults(data);
    data.Crops = {CropWith(0, 0), CropWith(0, 0)};
    data.Crops[0].OperatingCost = 15.7F;
    data.Crops[1].OperatingCost = 19.2F;
    data.Quantities = {64, 156};
    data.Budget = {.LabourIncluded = included, .LabourExcluded = excluded};
    data.Result = ComputeResults(data);
    ScriptedConsole console("   ");
    ShowCostBudgetTable(console, data, TableMode::kAfterRun);
    // The headline names the schedule workable only when both budgets hold. Otherwise its middle
    // stays empty and the reason stands in row 17 for the crops or in row 18 for the total.
    const bool workable = crops.empty() && total.empty();
    EXPECT_EQ(Trim(console.Row(16)),
              std::string_view(workable ? "<<<<<<WORKABLE SCHEDULE>>>>>>" : "<<<<<<>>>>>>"))
        << excluded << " " << included;
    EXPECT_EQ(Trim(console.Row(17)), crops) << excluded;
    EXPECT_EQ(Trim(console.Row(18)), total) << included;
  }
}

// The smallest excess is one part in a hundred million, too fine for single precision, so any
// tolerance that hides rounding noise would also hide a real cent. The pairs on either side of
// equality pin this down: 999 units at 1000 $ meet 999999 exactly and fit.
TEST(Results, AnExcessOfACentOnAMillionIsInfeasible) {
  // One crop of 1000 $ for 1000 pots: 1000 of them cost 1000000 $.
  struct Case {
    float Cost;
    float Quantity;
    double Budget;
    bool Fits;
  };
  for (const auto& [cost, quantity, budget, fits] : {
           Case{1000, 1000, 1000000, true},
           Case{1000, 1000, 999999.99, false},
           Case{1000, 1000, 999999, false},
           Case{1000, 999, 999999, true},
           Case{1000, 10, 9999.99, false},
           Case{2500.001F, 100, 250000, false},  // 250000.1
           Case{2500.001F, 100, 250000.1, true},
       }) {
    ScheduleData data;
    SetSystemDefaults(data);
    data.Crops = {CropWith(0, 0)};
    data.Crops[0].OperatingCost = cost;
    data.Quantities[0] = quantity;
    // The budget with labour is set far out of reach, so the test turns on the crops' own cost
    // alone.
    data.Budget = {.LabourIncluded = 1e9, .LabourExcluded = budget};
    EXPECT_EQ(ComputeResults(data).CropsWithinBudget, fits) << quantity << " at " << budget;
  }
}

TEST(Results, TablesShowTheExactFiguresToTheCent) {
  // 111 thousand pots of a crop of 36 m2 in one week at 133.28 $ a week and m2 return
  // 111 x 36 x 133.28 = 532586.88 $; single precision would show 532586.90.
  ScheduleData data;
  SetSystemDefaults(data);
  data.Crops = {CropWith(0, 0)};
  data.Crops[0].Name = "Easter lily";
  data.Crops[0].Area[1] = 36;
  data.Crops[0].GrossMargin = 133.28F;
  data.Crops[0].OperatingCost = 1261.26F;  // 111 x 1261.26 = 139999.86
  data.Quantities[0] = 111;
  data.Budget = {.LabourIncluded = 1e6, .LabourExcluded = 139999.99};
  data.Result = ComputeResults(data);
  ScriptedConsole table_one(" ");
  ShowProfitTable(table_one, data, TableMode::kAfterRun);
  EXPECT_THAT(table_one.Row(6), testing::HasSubstr("│     111.00 │       532586.88 │"));
  EXPECT_THAT(table_one.Row(22), testing::HasSubstr("$         532586.88"));
  // The budget is shown as typed, beside a verdict in the same decimals.
  ScriptedConsole table_five("   ");
  ShowCostBudgetTable(table_five, data, TableMode::kAfterRun);
  EXPECT_THAT(table_five.Transcript(), testing::HasSubstr("  139999.86   $ ┐"));
  EXPECT_THAT(table_five.Transcript(), testing::HasSubstr("  139999.99   $ ┘"));
  // The cost is 13 cents below the budget, so no message stands in the row for the crops.
  EXPECT_EQ(Trim(table_five.Row(17)), "");
  // A crop's operating cost as well: 111.1111 thousand pots at 1400 $ cost 155555.54 $, which
  // single precision makes 155555.53.
  data.Quantities[0] = 111.1111F;
  data.Crops[0].OperatingCost = 1400;
  // Result keeps the figures of the last computation; a changed quantity or cost reaches it only
  // through a new one.
  data.Result = ComputeResults(data);
  ScriptedConsole costs("   ");
  ShowCostBudgetTable(costs, data, TableMode::kAfterRun);
  EXPECT_THAT(costs.Transcript(), testing::HasSubstr("│   155555.54│"));
}

// Utilisation is a share of the growing area, which has no meaning at zero, so the input is
// refused with an error and no results are returned.
TEST(Results, RefusesAGrowingAreaOfZero) {
  ScheduleData data = ThreeCrops();
  data.Planning.GrowingArea = 0;
  EXPECT_THROW(ComputeResults(data), ValueError);
}

}  // namespace
}  // namespace greenhouse::scheduling
