#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <numbers>

#include "economics/main_menu.h"
#include "economics/pie_chart.h"
#include "support/bad_input.h"
#include "support/chart_reading.h"
#include "support/test_pc.h"
#include "text/strings.h"

namespace greenhouse::economics {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

/// Buildings of $1000 over two years, straight line, $700 of sales in each December, a loan of
/// $500 at 10 % paid back in one payment, and a tax of 50 %. By hand, 600x^2 + 600x = 1000 gives a
/// capital rate of 13.07 % and 600x^2 + 75x = 500 an equity rate of 17.30 %.
EconomicDataSet SmallGreenhouse() {
  EconomicDataSet data;
  data.Loan = {.Amount = 500,
               .Interest = 10,
               .Life = 1,
               .PaymentsPerYear = 1,
               .TaxRate = 50,
               .ExpectedReturn = 10};
  data.Investments[0] = {
      .Cost = 1000, .ServiceLife = 2, .DepreciationLife = 2, .DepreciationSchedule = 1};
  data.Revenues[0].Amounts[11] = 700;
  return data;
}

class Evaluation : public testing::Test {
 protected:
  void UseData(const EconomicDataSet& data) { WriteDataFile(pc_.Folder, "RUVI.DFT", data); }

  std::optional<int> Run(const std::string& keys) { return pc_.Run(RunEconomicEvaluation, keys); }

  /// Quits with a save, and reads back what was saved.
  EconomicDataSet RunAndSave(const std::string& keys) {
    EXPECT_EQ(Run(keys + "7y\n"), 0);
    return ReadDataFile(pc_.Folder, "RUVI.DFT");
  }

  std::string Row(int row) const { return pc_.Console.Row(row); }
  const std::string& Transcript() const { return pc_.Console.Transcript(); }
  std::vector<std::string> Report() const { return Split(pc_.Folder.ReadText("ODRE.rlt"), '\n'); }
  bool ShowsAPicture() const { return pc_.Console.Picture() != nullptr; }

  /// The lettering of the picture on the screen, each piece between bars.
  std::string Lettering() const {
    std::string text = "|";
    if (pc_.Console.Picture() == nullptr) return text;
    for (const Graphics::Caption& caption : pc_.Console.Picture()->Captions()) {
      text += caption.Text + "|";
    }
    return text;
  }

  TestPc pc_;
};

TEST_F(Evaluation, StartsTheCreditsThenShowsTheMainMenu) {
  Run("");
  EXPECT_THAT(pc_.Launcher.Started, ElementsAre("odrecpy"));
  EXPECT_EQ(Row(7), "              M A I N    M E N U");
  EXPECT_EQ(Row(15), "                 4.  ▒▒▒▒▒▒▒▒ RUN Engineering Economic Analysis");
  EXPECT_EQ(Row(24), "                           Enter your option :");
  // Keys that are no item show the menu again.
  EXPECT_EQ(Run("089x"), std::nullopt);
}

TEST_F(Evaluation, EndsAtStartWhenTheDefaultDataIsMissingOrShort) {
  pc_.Folder.Remove("RUVI.DFT");
  EXPECT_EQ(Run(" "), 1);
  EXPECT_THAT(Transcript(), HasSubstr("File not found: Ruvi.DFT"));

  TestPc short_file;
  short_file.Folder.WriteText("ruvi.dft", "1 2 3\n");
  EXPECT_EQ(short_file.Run(RunEconomicEvaluation, " "), 1);
  EXPECT_THAT(short_file.Console.Transcript(), HasSubstr("Input past end of file"));
}

TEST_F(Evaluation, ReportsEachStopOfTheSearch) {
  UseData(SmallGreenhouse());
  // Trial 1 (both graphs), the capital stop at 13.125 % (capital graph only), and the equity stop
  // at 17.3125 % (equity graph only).
  Run("4"
      "\nx\nx"
      "\nx\n"
      "\n\nx");
  const std::vector<std::string> report = Report();
  ASSERT_EQ(report.size(), 3 * 2 * 9);
  EXPECT_EQ(report[0], "CAPITAL BASIS ");
  EXPECT_EQ(report[2], "RATE of   year     REVENUE       EXPENSE      RETURN       CUM.P.W. ");
  EXPECT_EQ(report[4], "10.0000    0       0               1000.00     -1000.00     -1000.00 ");
  EXPECT_EQ(report[9], "EQUITY BASIS ");
  EXPECT_EQ(report[13], "10.0000    0       0                500.00      -500.00      -500.00 ");
  // 600 / 1.13125 = 530.39 and 600 / 1.13125^2 = 468.85.
  EXPECT_EQ(report[22], "13.1250    0       0               1000.00     -1000.00     -1000.00 ");
  EXPECT_EQ(report[23], "           1          700.00        100.00       600.00      -469.61 ");
  EXPECT_EQ(report[24], "           2          700.00        100.00       600.00        -0.76 ");
  EXPECT_EQ(report[40], "17.3125    0       0               1000.00     -1000.00     -1000.00 ");
  EXPECT_EQ(report[49], "17.3125    0       0                500.00      -500.00      -500.00 ");
  EXPECT_EQ(Row(7), "              M A I N    M E N U");
}

TEST_F(Evaluation, DrawsTheGraphsThatTheStopCalls) {
  std::string third_row;
  const auto graph_after = [&](const std::string& keys) {
    TestPc pc;
    WriteDataFile(pc.Folder, "RUVI.DFT", SmallGreenhouse());
    pc.Run(RunEconomicEvaluation, "4" + keys);
    third_row = pc.Console.Row(3);
    return pc.Console.Picture() != nullptr;
  };
  EXPECT_TRUE(graph_after("\n"));
  EXPECT_TRUE(graph_after("\nx\n"));
  EXPECT_TRUE(graph_after("\nx\nx\n"));      // The capital table of the capital stop.
  EXPECT_FALSE(graph_after("\nx\nx\nx\n"));  // Its equity table has none.
  EXPECT_THAT(third_row, StartsWith("17.3125"));
  EXPECT_FALSE(graph_after("\nx\nx\nx\n\n"));
  EXPECT_TRUE(graph_after("\nx\nx\nx\n\n\n"));
}

TEST_F(Evaluation, TheTablesOfTwentyYearsKeepTheirLastLineInView) {
  Run("4");
  EXPECT_THAT(Row(23), StartsWith("          20"));
  EXPECT_EQ(Row(24), "    Press <B> to MAIN MENU, ◄─┘ to continue or <Ctrl+P> to PRINT");
  EXPECT_EQ(Row(3), "10.0000    0       0             836900.00   -836900.00   -836900.00");
  // The key that the prompt names prints the table, and is no answer to it.
  EXPECT_FALSE(pc_.Folder.Exists("LPT1.PRN"));
  Run("4{Ctrl+P}");
  EXPECT_THAT(pc_.Folder.ReadText("LPT1.PRN"), HasSubstr("to continue or <Ctrl+P> to PRINT"));
  EXPECT_THAT(Row(23), StartsWith("          20"));
}

TEST_F(Evaluation, AValueTooWideForItsColumnKeepsTheColumnsOfTheTable) {
  EconomicDataSet data = SmallGreenhouse();
  data.Investments[0].Cost = 1e9F;
  UseData(data);
  Run("4");
  // The expense takes two of the blanks before it and keeps its decimals; eleven places and one
  // blank hold -1000000000 only without them.
  const std::string year_zero =
      "10.0000    0       0         1000000000.00  -1000000000  -1000000000";
  EXPECT_EQ(Row(3), year_zero);
  // The columns of returns and present worths below it keep their units under its units, without
  // decimals; the expenses keep theirs.
  for (int row = 4; row <= 5; ++row) {  // years 1 and 2
    EXPECT_EQ(Row(row).find('.', 44), std::string::npos) << Row(row);
    EXPECT_EQ(Row(row)[39], '.') << Row(row);
  }
  Run("4b");
  EXPECT_EQ(Report()[4], year_zero + " ");
}

TEST_F(Evaluation, AVerdictWithoutARateHidesNoLineOfTheTable) {
  // The starter data over 20 years, searched from 0 %: neither basis is searched.
  EconomicDataSet data = ReadDataFile(pc_.Folder, "RUVI.DFT");
  data.Loan.ExpectedReturn = 0;
  UseData(data);
  const std::string starts_below =
      "    Not searched: the search starts below 0.001 %, the lowest rate tried";
  for (const std::string_view keys : {"4", "4\nx"}) {
    Run(std::string(keys));
    EXPECT_THAT(Row(23), StartsWith("          20")) << keys;
    EXPECT_THAT(Row(24), StartsWith("    Press <B> to MAIN MENU")) << keys;
    EXPECT_EQ(Row(25), starts_below) << keys;
  }

  // Over 19 years with a loan of 20, the equity table ends with the line of the loan's rest.
  data.Investments[0].ServiceLife = 19;
  data.Loan.Life = 20;
  UseData(data);
  Run("4\nx");
  EXPECT_THAT(Row(22), StartsWith("          19"));
  EXPECT_THAT(Row(23), HasSubstr("still owed on the loan is paid back in year 19."));
  EXPECT_THAT(Row(24), StartsWith("    Press <B> to MAIN MENU"));
  EXPECT_EQ(Row(25), starts_below);
  Run("4");
  EXPECT_THAT(Row(22), StartsWith("          19"));
  EXPECT_THAT(Row(23), StartsWith("    Press <B> to MAIN MENU"));
  EXPECT_EQ(Row(24), starts_below);
}

TEST_F(Evaluation, BLeavesAtTheCapitalTableAndAKeyStopsTheSearch) {
  UseData(SmallGreenhouse());
  Run("4b");
  std::vector<std::string> report = Report();
  EXPECT_EQ(report.size(), 9);
  EXPECT_THAT(pc_.Folder.ReadText("ODRE.rlt"), Not(HasSubstr("EQUITY")));

  Run("4\nx\nx{Early}q");
  report = Report();
  EXPECT_EQ(report.size(), 2 * 9 + 3);
  EXPECT_EQ(report.back(), "+--------------------------------------+");
  EXPECT_EQ(report[report.size() - 2], "| Not finished yet, terminated by user |");
  EXPECT_EQ(Row(7), "              M A I N    M E N U");
}

TEST_F(Evaluation, SaysWhenABasisHasNoRateOfReturn) {
  EconomicDataSet losing = SmallGreenhouse();
  losing.Revenues[0].Amounts[11] = 100;
  losing.Loan.ExpectedReturn = 1;
  UseData(losing);
  // From 1 % down to 0 %: tables at trials 1 and 17.
  Run("4\nx\nx\nx");
  // At the equity table of the stop, the reason stands below the prompt. The equity search would
  // start from 0 %, below the lowest rate tried.
  EXPECT_THAT(Row(24), StartsWith("    Press <B> to MAIN MENU"));
  EXPECT_EQ(Row(25),
            "    Not searched: the capital search ended below 0.001 %, the lowest rate tried");
  Run("4\nx\nx\nx\nx");
  const std::vector<std::string> report = Report();
  EXPECT_THAT(report[report.size() - 2],
              StartsWith("CAPITAL BASIS: No change of sign above a rate of 0.001 %"));
  EXPECT_THAT(report[report.size() - 2], EndsWith("no rate of return found"));
  EXPECT_THAT(report.back(), StartsWith("EQUITY BASIS: Not searched: the capital search ended"));

  // The graph of the stop has no rate to show either; that of the first trial has its trial rate.
  Run("4\nx\nx\n");
  EXPECT_THAT(Lettering(), HasSubstr("|ROI =|none found|"));
  EXPECT_THAT(Lettering(), Not(HasSubstr("%")));
  Run("4\n");
  EXPECT_THAT(Lettering(), HasSubstr("|ROI =|       1 %|"));

  // Nor does a search that starts below the lowest rate.
  losing.Loan.ExpectedReturn = 0;
  UseData(losing);
  Run("4");
  EXPECT_THAT(Row(24), HasSubstr("Not searched: the search starts below 0.001 %"));
  Run("4\nx\n");
  EXPECT_THAT(Lettering(), HasSubstr("|EQUITY|  BASIS   |ROI =|not sought|"));
}

TEST_F(Evaluation, TheEquityTableSaysWhenTheRestOfALongLoanIsPaidBack) {
  EconomicDataSet data = SmallGreenhouse();
  data.Loan.Life = 3;  // Three payments of 201.06; after two, 201.06 / 1.1 = 182.78 is owed.
  UseData(data);
  Run("4\nx");
  const std::string said = "The 182.78 still owed on the loan is paid back in year 2.";
  EXPECT_EQ(Row(6), " BASIS    " + said);
  Run("4\nxb");
  std::vector<std::string> report = Report();
  ASSERT_EQ(report.size(), 9 + 10);
  EXPECT_THAT(report[15], StartsWith("           2"));
  EXPECT_EQ(report[16], Blanks(10) + said);
  EXPECT_THAT(pc_.Folder.ReadText("ODRE.rlt").substr(0, 9 * 30), Not(HasSubstr("still owed")));

  // Not for a loan that ends with the horizon.
  data.Loan.Life = 2;
  UseData(data);
  Run("4\nxb");
  EXPECT_THAT(pc_.Folder.ReadText("ODRE.rlt"), Not(HasSubstr("still owed")));
}

TEST_F(Evaluation, NamesWhatPreventsTheAnalysisAndKeepsTheEarlierReport) {
  pc_.Folder.WriteText("ODRE.rlt", "earlier\n");
  EconomicDataSet data = SmallGreenhouse();
  data.Investments[0].ServiceLife = 25;
  UseData(data);
  Run("4");
  // On one row, so that the reason is not broken in two.
  EXPECT_THAT(Row(24),
              HasSubstr("The horizon, the buildings' SERVICE LIFE: whole years, 1 to 20 - press"));
  EXPECT_EQ(pc_.Folder.ReadText("ODRE.rlt"), "earlier\n");
  EXPECT_EQ(Row(7), "              M A I N    M E N U");
}

TEST_F(Evaluation, MonthlyEditorChangesValuesRatesAndGroupsOfMonths) {
  EconomicDataSet data = SmallGreenhouse();
  data.Revenues[1].Amounts[5] = 50;
  UseData(data);
  EconomicDataSet expected = data;
  expected.Costs[1].Amounts[2] = expected.Costs[1].Amounts[3] = expected.Costs[1].Amounts[4] = 100;
  expected.Costs[0].Amounts[0] = 12;
  expected.Costs[0].Inflation = 4;
  expected.Revenues[1].Amounts[5] = 0;  // Typed 0 replaces; an empty answer keeps.
  expected.Revenues[0].Inflation = 3;
  const EconomicDataSet saved = RunAndSave(
      "1"
      "2\n**\n3\n5\n100\n"
      "1\n12abc\n12\n"  // Refused, and typed again.
      "1\n*\n4\n"
      "00\n16\n"  // Refused, and asked again.
      "0\n13\n6\n"
      "15\n0\n"
      "14\n*\n3\n"
      "\n");
  EXPECT_EQ(saved, expected);
  EXPECT_EQ(pc_.Console.Beeps(), 4);
}

TEST_F(Evaluation, MonthlyEditorShowsSharesAndTheYearlyTable) {
  EconomicDataSet data = SmallGreenhouse();
  data.Costs[2].Amounts.fill(300);  // LABOR
  data.Costs[4].Amounts[3] = 100;   // SEED in April
  UseData(data);
  Run("1"
      "0\n4\n");
  EXPECT_EQ(Row(5).substr(17),
            "0. ********* MONTH     (1:12)  " + Blanks(9) + "APRIL" + Blanks(12) + "PCT");
  // Values from column 58 and shares from column 75.
  EXPECT_EQ(Row(8).substr(57), " 300" + Blanks(14) + "75");
  EXPECT_EQ(Row(10).substr(57), " 100" + Blanks(14) + "25");
  EXPECT_EQ(Row(6).substr(57), " 0" + Blanks(16) + "0");

  Run("1"
      "yr\n");
  EXPECT_EQ(Row(8),
            Blanks(19) + " 3.  LABOR             " + Blanks(2) + " 3600" + Blanks(9) + " 97");
  EXPECT_EQ(Row(10),
            Blanks(19) + " 5.  SEED,POTS,MEDIUM  " + Blanks(2) + " 100" + Blanks(10) + " 3");
  Run("1"
      "0\n4\n"
      "yr\n"
      "x");
  EXPECT_THAT(Row(5), HasSubstr("JANUARY"));
}

TEST_F(Evaluation, SharesOfAMonthWhoseCostsNearlyCancelStayTrue) {
  EconomicDataSet data = SmallGreenhouse();
  // January: 1E+09 and -999999936 (single precision) leave 64, so the shares are 1562500000 %
  // and -1562499900 %. April: 3200 and -3199 leave 1, so 320000 % and -319900 %.
  data.Costs[0].Amounts[0] = 1e9F;
  data.Costs[1].Amounts[0] = -999999936;
  data.Costs[0].Amounts[3] = 3200;
  data.Costs[9].Amounts[3] = -3199;
  UseData(data);
  // The column of shares runs from 75 to the end of the row.
  Run("1");
  EXPECT_EQ(Row(6).substr(74), " 2E+09");
  EXPECT_EQ(Row(7).substr(74), "-2E+09");
  EXPECT_EQ(Row(8).substr(74), " 0");
  Run("1"
      "0\n4\n");
  EXPECT_EQ(Row(6).substr(74), " 3E+05");
  EXPECT_EQ(Row(15).substr(74), "-3E+05");
  // The yearly table shows every digit: 1000003200 and -999999936 of 65 are 1538466461.5 %,
  // whole 1538466462 %, and -1538461440 %.
  Run("1"
      "yr\n");
  EXPECT_EQ(Row(6).substr(58), " 1.538466462E+09");
  EXPECT_EQ(Row(7).substr(58), "-1.53846144E+09");
}

TEST_F(Evaluation, TheYearlyTableKeepsTinySumsBeforeTheirShares) {
  UseData(SmallGreenhouse());
  // Typed in January for the first two items.
  Run("1"
      "1\n1.234567E-07\n"
      "2\n-9.876543E-07\n"
      "yr\n");
  // Sums from column 45 to 58, each with all seven digits; their total is -8.641976E-07, so the
  // shares from column 59 are -14 % and 114 %.
  EXPECT_EQ(Row(6).substr(44), " 1.234567E-07 -14");
  EXPECT_EQ(Row(7).substr(44), "-9.876543E-07  114");
}

TEST_F(Evaluation, TheInvestmentEditorShowsLargeAmountsWholeInTheirColumns) {
  EconomicDataSet data = SmallGreenhouse();
  data.Investments[0].Cost = 1.23456789e8F;
  data.Investments[0].SalvageValue = -1e9F;
  data.Investments[1].Cost = 958400384;  // A building from the cost data, as single precision.
  UseData(data);
  // Cost in columns 20 to 31, inflation from 32, salvage value in 49 to 60, its life from 61.
  const auto expect_rows = [&] {
    // 1.23456789E+08 is kept as 123456792 and stands for 123456790; 958400384 for 958400400.
    EXPECT_EQ(Row(9).substr(19, 14), " 123456790   0");
    EXPECT_EQ(Row(9).substr(48, 14), "-1000000000  2");
    EXPECT_EQ(Row(10).substr(19, 14), " 958400400   0");
  };
  Run("2");
  expect_rows();
  // And so again after an entry, whatever was typed.
  Run("2"
      "1\n123456789.123\n\n\n\n\n\n");
  expect_rows();
}

TEST_F(Evaluation, InvestmentAndLoanEditorsRefuseWhatTheyCannotUse) {
  UseData(SmallGreenhouse());
  EconomicDataSet expected = SmallGreenhouse();
  expected.Investments[9] = {.Cost = 2500,
                             .Inflation = 3,
                             .ServiceLife = 10,
                             .DepreciationLife = 5,
                             .DepreciationSchedule = 2};
  expected.Loan.PaymentsPerYear = 6;
  expected.Loan.Amount = 0;
  const EconomicDataSet saved = RunAndSave(
      "2"
      "11\n"
      "10\n2500\n3\n10\n\n5\n3\n2\n"
      "\n"
      "3"
      "45\n6\n"
      "1"
      "0\n"
      "9"
      "\n");
  EXPECT_EQ(saved, expected);
  EXPECT_THAT(Transcript(), HasSubstr("Must be a whole number from 0 to 10"));
  EXPECT_THAT(Transcript(), HasSubstr("Must be a whole number from 0 to 2"));
  EXPECT_THAT(Transcript(), HasSubstr("Payments a year: 1, 2, 3, 4, 6 or 12"));
}

TEST_F(Evaluation, TheLoanEditorTakesWhatTheAnalysisTakes) {
  UseData(SmallGreenhouse());  // a loan of 500 $ over 1 year, 1 payment a year
  // With a loan, its life is 1 to 20 whole years and the payments a year a schedule; each refusal
  // keeps the value and asks again.
  EconomicDataSet expected = SmallGreenhouse();
  expected.Loan.Life = 20;
  EXPECT_EQ(RunAndSave("3"
                       "325\n2.5\n0\n20\n"
                       "45\n\n"
                       "\n"),
            expected);
  EXPECT_EQ(pc_.Console.Beeps(), 4);
  EXPECT_THAT(Transcript(),
              HasSubstr("The LOAN LIFE must be a whole number of years from 1 to 20"));
  EXPECT_THAT(Transcript(), HasSubstr("Payments a year: 1, 2, 3, 4, 6 or 12"));

  // Without a loan the life does not matter, until a loan is typed.
  expected = SmallGreenhouse();
  expected.Loan.Amount = 0;
  expected.Loan.Life = 25;
  EXPECT_EQ(RunAndSave("3"
                       "10\n"
                       "325\n"
                       "1500\n\n"
                       "\n"),
            expected);
  EXPECT_EQ(pc_.Console.Beeps(), 4 + 1);
  // And the analysis takes it.
  pc_.Folder.WriteText("ODRE.rlt", "earlier\n");
  Run("4\nxb");
  EXPECT_NE(pc_.Folder.ReadText("ODRE.rlt"), "earlier\n");
}

TEST_F(Evaluation, TheInvestmentEditorTakesWhatTheAnalysisTakes) {
  UseData(SmallGreenhouse());  // the buildings only, 2 years; the other items cost nothing
  pc_.Folder.WriteText("ODRE.rlt", "earlier\n");
  EconomicDataSet expected = SmallGreenhouse();
  expected.Investments[0].ServiceLife = 20;
  expected.Investments[1] = {
      .Cost = 95000, .ServiceLife = 25, .DepreciationLife = 15, .DepreciationSchedule = 1};
  const EconomicDataSet saved = RunAndSave(
      "2"
      // The buildings' service life is the horizon, 1 to 20 years.
      "1\n\n\n25\n20\n\n\n\n"
      // A cost asks for a service life of a year at least; Enter alone does not keep 0. A life
      // beyond the horizon is taken: that item is never replaced.
      "2\n95000\n\n\n25\n\n15\n1\n"
      // So does a salvage value, where the life is 0.
      "3\n\n\n\n500\n\n\n\n"
      "\n");
  EXPECT_EQ(saved, expected);
  EXPECT_EQ(pc_.Console.Beeps(), 3);
  EXPECT_THAT(Transcript(),
              HasSubstr("The horizon, the buildings' SERVICE LIFE: whole years, 1 to 20"));
  EXPECT_THAT(Transcript(), HasSubstr("The SERVICE LIFE of heating must be at least 1 year"));
  EXPECT_THAT(Transcript(), HasSubstr("The SERVICE LIFE of lighting must be at least 1 year"));

  // And the analysis takes what the editor took.
  Run("4\nxb");
  EXPECT_NE(pc_.Folder.ReadText("ODRE.rlt"), "earlier\n");
}

TEST_F(Evaluation, ImportsMonthlySeriesAndWholeDataSets) {
  UseData(SmallGreenhouse());
  const MonthlySeries heat = {4600, 4000, 3300, 1800, 0, 0, 0, 0, 0, 1600, 3200, 4300};
  WriteMonthlySeriesFile(pc_.Folder, "heat.dat", heat);
  WriteMonthlySeriesFile(pc_.Folder, "YIELDWP.DAT", {1, 2, 3});
  EconomicDataSet expected = SmallGreenhouse();
  expected.Costs[1].Amounts = heat;
  expected.Revenues[0].Amounts = {1, 2, 3};

  EXPECT_EQ(RunAndSave("55"
                       "3"
                       "2"
                       "4"
                       "x"
                       "x"
                       "x"),
            expected);
  // A missing file changes nothing, and the menu goes on.
  EXPECT_THAT(Transcript(), HasSubstr("File not found: venti.dat"));

  EconomicDataSet other = SmallGreenhouse();
  other.Loan.Amount = 1234;
  WriteDataFile(pc_.Folder, "palix.DAT", other, HeadLineForm::kPrintZones);  // As PALIX spells it.
  EXPECT_EQ(RunAndSave("55"
                       "5"
                       "x"
                       "x"),
            other);
  WriteDataFile(pc_.Folder, "MINE.DAT", expected);
  EXPECT_EQ(RunAndSave("55"
                       "6"
                       "../MINE.DAT\n"
                       "x"
                       "6"
                       "mine.dat\n"
                       "x"
                       "x"),
            expected);
  EXPECT_THAT(Transcript(), HasSubstr("Bad file name"));
  Run("55");
  EXPECT_EQ(Row(12), Blanks(14) + "5.  retrieve  from PALIX DATA" + Blanks(10) + "(palix.DAT)");
}

TEST_F(Evaluation, ImportRefusesADataSetWithAValueThatAnEditorWouldRefuse) {
  UseData(SmallGreenhouse());
  // Line 1 is the loan, lines 2 to 11 the investments, then two lines a month, January first;
  // the inflation rates are the thirteenth month, on lines 36 (costs 1 to 8) and 37.
  struct Case {
    std::function<void(EconomicDataSet&)> Change;
    std::string Message;
  };
  const std::vector<Case> cases = {
      {[](EconomicDataSet& data) { data.Loan.Amount = -29369.75F; },
       "Must not be negative: "
       "MINE.DAT, line 1"},
      {[](EconomicDataSet& data) { data.Loan.PaymentsPerYear = 5; },
       "Payments a year: 1, 2, 3, 4, 6 or 12: MINE.DAT, line 1"},
      {[](EconomicDataSet& data) { data.Loan.TaxRate = 101; },
       "Must be at most 100: MINE.DAT, "
       "line 1"},
      {[](EconomicDataSet& data) { data.Investments[4].DepreciationSchedule = 3; },
       "Must be a whole number from 0 to 2: MINE.DAT, line 6"},
      {[](EconomicDataSet& data) { data.Investments[9].ServiceLife = -1; },
       "Must not be negative: MINE.DAT, line 11"},
      {[](EconomicDataSet& data) { data.Costs[2].Inflation = 2000; },
       "Must be at most 1000: MINE.DAT, line 36"},
      {[](EconomicDataSet& data) { data.Revenues[1].Inflation = -101; },
       "Must be at least -100: MINE.DAT, line 37"},
      // What the analysis cannot take.
      {[](EconomicDataSet& data) { data.Loan.Life = 25; },
       "The LOAN LIFE must be a whole number of years from 1 to 20: MINE.DAT, line 1"},
      {[](EconomicDataSet& data) { data.Investments[0].ServiceLife = 25; },
       "The horizon, the buildings' SERVICE LIFE: whole years, 1 to 20: MINE.DAT, line 2"},
      {[](EconomicDataSet& data) { data.Investments[2].SalvageValue = 100; },
       "The SERVICE LIFE of lighting must be at least 1 year: MINE.DAT, line 4"},
  };
  for (const auto& [change, message] : cases) {
    EconomicDataSet bad = SmallGreenhouse();
    bad.Costs[0].Amounts.fill(-5);  // Amounts of any sign are taken, as the editor takes them.
    change(bad);
    WriteDataFile(pc_.Folder, "MINE.DAT", bad);
    Run("55"
        "6"
        "MINE.DAT\n");
    EXPECT_EQ(pc_.Console.Notice(), message + " - press any key");
    EXPECT_EQ(RunAndSave("55"
                         "6"
                         "MINE.DAT\n"
                         " "  // the message
                         "x"
                         "x"),
              SmallGreenhouse())
        << message;
  }

  // What PALIX wrote for a land cost of -900000 $ before it refused one: a loan of -29369.75 $,
  // which would have given a positive equity in year 0.
  EconomicDataSet from_palix = SmallGreenhouse();
  from_palix.Loan.Amount = -29369.75F;
  WriteDataFile(pc_.Folder, "palix.DAT", from_palix, HeadLineForm::kPrintZones);
  EXPECT_EQ(RunAndSave("55"
                       "5"
                       " "
                       "x"
                       "x"),
            SmallGreenhouse());
  EXPECT_THAT(Transcript(), HasSubstr("Must not be negative: palix.DAT, line 1"));
}

TEST_F(Evaluation, UtilitiesShowFilesAndSaveUnderATypedName) {
  UseData(SmallGreenhouse());
  Run("5"
      "2"
      "3"
      "4"
      "6"
      "copy.dat\n"
      "6"
      "\n");
  EXPECT_THAT(pc_.Launcher.Started,
              ElementsAre("odrecpy", "list ODRE.doc", "list ruvi.dft", "list ODRE.rlt"));
  EXPECT_EQ(ReadDataFile(pc_.Folder, "COPY.DAT"), SmallGreenhouse());
  // An empty name goes back to the main menu.
  EXPECT_EQ(Row(7), "              M A I N    M E N U");
}

TEST(EvaluationQuit, SavesOnAnyYesAndOnlyOnAYes) {
  EconomicDataSet changed = SmallGreenhouse();
  changed.Loan.Amount = 250;
  // A text that is neither yes nor no is refused and answered again.
  const std::pair<std::string_view, bool> answers[] = {
      {"y", true},     {"Y", true},        {"yes", true},       {"Yes", true}, {"YES", true},
      {" Y ", true},   {"maybe\ny", true}, {"n", false},        {"N", false},  {"no", false},
      {" No ", false}, {"", false},        {"yess\nno", false},
  };
  for (const auto& [answer, saves] : answers) {
    TestPc pc;
    WriteDataFile(pc.Folder, "RUVI.DFT", SmallGreenhouse());
    EXPECT_EQ(pc.Run(RunEconomicEvaluation, "31250\n\n7" + std::string(answer) + "\n"), 0)
        << answer;
    EXPECT_EQ(ReadDataFile(pc.Folder, "RUVI.DFT"), saves ? changed : SmallGreenhouse()) << answer;
    const bool refused = answer.find('\n') != std::string_view::npos;
    EXPECT_EQ(pc.Console.Transcript().find("Answer Y or N") != std::string::npos, refused)
        << answer;
  }
}

TEST_F(Evaluation, QuitSendsTheUserBackOnceAfterAFailedSave) {
  pc_.Folder.FailWrites();
  EXPECT_EQ(Run("7y\n"
                "x"
                "7y\n"
                "x"),
            1);
  EXPECT_THAT(Transcript(), HasSubstr("Quit again to leave anyway"));
}

TEST(PieSlices, LeaveOutItemsWithoutCosts) {
  EconomicDataSet data;
  data.Costs[0].Amounts[0] = 54;
  data.Costs[2].Amounts[5] = 126;
  data.Costs[4].Amounts[1] = 820;
  data.Costs[6].Amounts[2] = 0.001F;
  std::vector<int> items;
  std::vector<float> shares;
  for (const PieSlice& slice : SliceCosts(data)) {
    items.push_back(slice.Item);
    shares.push_back(slice.Share);
  }
  EXPECT_THAT(items, ElementsAre(0, 2, 4));
  EXPECT_THAT(shares, ElementsAre(0.054F, 0.126F, 0.82F));
  EXPECT_TRUE(SliceCosts({}).empty());
}

TEST_F(Evaluation, PieChartLegendAndItsSlices) {
  EconomicDataSet data = SmallGreenhouse();
  data.Costs[0].Amounts[0] = 54;
  data.Costs[2].Amounts[5] = 126;
  data.Costs[4].Amounts[1] = 820;
  UseData(data);
  Run("6");
  const Graphics* picture = pc_.Console.Picture();
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->Mode(), GraphicsMode::kFourColour);
  EXPECT_EQ(Row(1).substr(0, 40), "        YEARLY OPERATING COSTS");
  // The number from column 2, the name from 5 and the share from 13.
  EXPECT_EQ(Row(8).substr(0, 15), "  1 LIGHT   5 %");
  EXPECT_EQ(Row(9).substr(0, 15), "  2 LABOR   13%");
  EXPECT_EQ(Row(10).substr(0, 15), "  3 SEED    82%");
  EXPECT_EQ(Row(14).substr(0, 13), "TOTAL $ 1000");
  Run("6x");
  EXPECT_EQ(pc_.Console.Picture(), nullptr);
  EXPECT_EQ(Row(7), "              M A I N    M E N U");
}

TEST_F(Evaluation, PieLeaderLinesStopShortOfTheNumbers) {
  // The starter data's twelve costs, in colour and in monochrome: no leader line, slice or edge is
  // drawn through a number or a line of the legend.
  for (const DisplayKind display : {DisplayKind::kEga, DisplayKind::kMonochrome}) {
    pc_.Adapter = display;
    Run("6");
    ASSERT_NE(pc_.Console.Picture(), nullptr);
    EXPECT_THAT(TextsOverDrawing(pc_.Console), testing::IsEmpty()) << pc_.Console.Text();
  }
}

TEST_F(Evaluation, NoFillLeavesItsSliceHoweverThin) {
  EconomicDataSet data = SmallGreenhouse();
  data.Costs[0].Amounts[0] = 100000;
  data.Costs[1].Amounts[0] = 4100;  // A slice of 2 %, filled with a colour of its own.
  data.Costs[2].Amounts[0] = 100000;
  UseData(data);
  constexpr float kPi = std::numbers::pi_v<float>;
  const float start = 100000 / 204100.0F * 2 * kPi;
  const float middle = start + 4100 / 204100.0F * kPi;
  for (const DisplayKind display : {DisplayKind::kEga, DisplayKind::kMonochrome}) {
    pc_.Adapter = display;
    Run("6");
    const Graphics& picture = *pc_.Console.Picture();
    const bool monochrome = display == DisplayKind::kMonochrome;
    const Point pie = monochrome ? Point{390, 174} : Point{210, 100};
    const float gap = monochrome ? 20 : 5;
    const float radius = monochrome ? 100 : 55;
    const float aspect = monochrome ? 4.0F / 2160 * 348 : 4.0F / 960 * 200;
    const Point sliver_centre = {pie.X + gap * std::cos(middle), pie.Y - gap * std::sin(middle)};
    int sliver = 0;
    for (int y = 0; y < picture.Height(); ++y) {
      for (int x = 0; x < picture.Width(); ++x) {
        const int colour = picture.Dots().At(x, y).Colour;
        if (colour == 0) continue;
        // Slices and their leader lines, and nothing beyond them.
        const double across = x - pie.X;
        const double up = (pie.Y - y) / aspect;
        ASSERT_LE(std::hypot(across, up), 1.5 * radius + gap / aspect + 2) << x << "," << y;
        if (monochrome || colour != 2) continue;
        ++sliver;
        const double sliver_up = (sliver_centre.Y - y) / aspect;
        const double sliver_across = x - sliver_centre.X;
        EXPECT_LE(std::hypot(sliver_across, sliver_up), radius + 1) << x << "," << y;
        const double angle = std::atan2(sliver_up, sliver_across);
        EXPECT_NEAR(std::remainder(angle - middle, 2 * kPi), 0, 0.1) << x << "," << y;
      }
    }
    EXPECT_EQ(sliver > 0, !monochrome);
  }
}

TEST_F(Evaluation, APieWithoutCostsSaysSo) {
  UseData(SmallGreenhouse());
  Run("6");
  EXPECT_THAT(pc_.Console.Text(), HasSubstr("No operating costs: nothing to draw"));
}

TEST_F(Evaluation, MonochromeShowsEveryColourAsWhite) {
  pc_.Adapter = DisplayKind::kMonochrome;
  Run("");
  EXPECT_EQ(pc_.Console.CellAt(15, 22).Foreground(), kWhite);
  EXPECT_EQ(pc_.Console.CellAt(11, 22).Foreground(), kWhite);
  TestPc colour;
  colour.Run(RunEconomicEvaluation, "");
  EXPECT_EQ(colour.Console.CellAt(15, 22).Foreground(), kLightCyan);
  EXPECT_EQ(colour.Console.CellAt(11, 22).Foreground(), kYellow);
}

TEST_F(Evaluation, SurvivesBadInput) {
  ExpectSurvivesBadInput(
      RunEconomicEvaluation,
      {.Files = {"RUVI.DFT", "heat.dat", "venti.dat", "ligcost.dat", "yieldwp.dat", "palix.DAT"},
       .Phrases = {"4\nx\nx\n", "1**\n3\n5\n", "2 1\n", "3 4", "55", "6", "7"},
       .OnStart = [](Folder& folder, const std::string& line) {
         if (line == "odrecpy") WriteMonthlySeriesFile(folder, "heat.dat", {1, 2, 3});
       }});
}

}  // namespace
}  // namespace greenhouse::economics
