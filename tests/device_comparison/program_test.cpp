#include <gmock/gmock.h>

#include "device_comparison/device_data.h"
#include "device_comparison/main_menu.h"
#include "support/bad_input.h"
#include "support/test_pc.h"
#include "text/strings.h"

namespace greenhouse::device_comparison {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// From the main menu into the BASE and YOUR sub-menus and their screens.
const std::string kBaseLayout = "11";
const std::string kBaseDevice = "12";
const std::string kBackToTheMainMenu = "00";
const std::string kTablesOnScreenAndPrinter =
    "59"
    "2\n"
    "c"
    "2\n"
    "0";

class DeviceComparison : public testing::Test {
 protected:
  /// Starts the program, passes its title screen and types the keys.
  std::optional<int> Run(const std::string& keys) { return pc_.Run(RunDeviceModule, " " + keys); }

  std::string Row(int row) const { return pc_.Console.Row(row); }
  const std::string& Transcript() const { return pc_.Console.Transcript(); }
  std::string Constants() const { return pc_.Folder.ReadText(kConstantsFileName); }

  TestPc pc_;
};

TEST_F(DeviceComparison, QuitSavesTheConstantsOnlyAfterAChange) {
  // Each script ends in the main menu; a rewrite of the starter file would look the same, so the
  // file is given another layout first.
  const std::string loose = [&] {
    std::string text = Constants();
    text.replace(text.find("     30.0000"), 12, "30");
    return text;
  }();
  const std::pair<std::string, bool> cases[] = {
      {"", false},
      {kBaseLayout + "1\n" + kBackToTheMainMenu, false},
      {"3  ", false},
      {kBaseLayout + "133\n" + kBackToTheMainMenu, true},
      {kBaseLayout + "2*\ny60\n " + kBackToTheMainMenu, true},
      {kBaseLayout + "1*\n\n\n " + kBackToTheMainMenu, false},
      {kBaseLayout + "1*\n11\n\n " + kBackToTheMainMenu, true},
      {kBaseDevice + "7*\ne4s\n\n\n\n" + kBackToTheMainMenu, true},
      {kBaseDevice + "7*\nd1\n" + kBackToTheMainMenu, true},
      {kBaseDevice + "7*\ne1q\n" + kBackToTheMainMenu, false},
      // A speed has no detail: "*" is refused, and the empty line keeps the speed.
      {kBaseDevice + "1*\n\n" + kBackToTheMainMenu, false},
      {"5a3\n0", true},
  };
  for (const auto& [keys, saves] : cases) {
    pc_.Folder.WriteText(kConstantsFileName, loose);
    EXPECT_EQ(Run(keys + "6"), 0) << keys;
    EXPECT_EQ(Constants() != loose, saves) << keys;
  }
}

TEST_F(DeviceComparison, WorksOutTheDistancesFromTheQuestions) {
  Run(kBaseLayout + "1*\n50\n\n " + "2*\nn4\n20\n30\n0\n40\n50\n " + "3*\nn2\n10\n4\n6\n2\n");
  EXPECT_THAT(Transcript(),
              HasSubstr("\nAverage Transport Distance in Mainpath is    17.50 <meter>\n"));
  EXPECT_THAT(Transcript(), HasSubstr("Must be above 0"));  // The length 0.
  EXPECT_EQ(Row(12), "Average Transport Distance in Aisle is     4.33 <meter>");
}

TEST_F(DeviceComparison, SavesTheDistancesOfTheQuestions) {
  Run(kBaseLayout + "1*\n50\n\n " + "2*\nn4\n20\n30\n40\n50\n " + "3*\nn2\n10\n4\n6\n2\n " +
      kBackToTheMainMenu + "6");
  const std::string saved = Constants();
  // The shed is the mean of 50 and 20.
  EXPECT_THAT(saved, StartsWith("     35.0000       17.5000        4.3333\n"));
  EXPECT_THAT(saved, HasSubstr("\n     50.0000       20.0000\n"));
}

TEST_F(DeviceComparison, EditsARowOfTheRelocationTable) {
  Run(kBaseDevice +
      "7*\ne9"
      "5x"
      "m"
      "ab,c\n"
      "\n"
      "v\n"
      "1.25\n");
  EXPECT_THAT(Transcript(), HasSubstr("The table has rows 1 to 7"));
  EXPECT_THAT(Transcript(), HasSubstr("S, M, B, Q or Enter"));
  EXPECT_THAT(pc_.Launcher.Started, testing::ElementsAre("list S_E_DEV.TXT"));
  EXPECT_EQ(Row(15), "          5. MAINPATH      AB,C                   1.25 CMIN/POT");
  EXPECT_EQ(Row(19), "              SUM.                                3.25 CMIN/POT");
}

TEST_F(DeviceComparison, TheTableGivesTheRelocationTime) {
  Run(kBaseDevice + "7*\nd2\n");
  EXPECT_THAT(Row(18), EndsWith("(* detail)   1.2"));
}

TEST_F(DeviceComparison, ShowsTheLabourSavingChartWithItsLabelledCurves) {
  Run("3");
  ASSERT_NE(pc_.Console.Picture(), nullptr);
  EXPECT_EQ(pc_.Console.Picture()->Mode(), GraphicsMode::kSixteenColour);
  EXPECT_EQ(Row(3), "         Wages, <$/hr>");
  // The curves of 12 and 8 $/hr are named where they cross 0.6 of the way down the box: 12 at 25
  // and 8 at 38 x 10 000 pots, 4.92 $/m2. Between them the vertical title runs down column 2.
  EXPECT_EQ(Row(12), " v" + Blanks(43) + "12" + Blanks(18) + "8");
  EXPECT_EQ(Row(19), " m" + Blanks(32) + "Wages      :  9  <$/hr>");
  EXPECT_EQ(Row(22), "          0             10             20             30             40");
}

TEST_F(DeviceComparison, ShowsThePayoffChartWithItsLabelledCurves) {
  Run("3 ");
  // 20 $/m2 crosses 3.28 years between 10 and 20 %, 40 $/m2 between 30 and 40 %.
  EXPECT_EQ(Row(13), Blanks(38) + "40");
  EXPECT_EQ(Row(14), " y" + Blanks(21) + "20");
  EXPECT_EQ(Row(23), "             % of increased production based on  200000  pots/year");
}

TEST_F(DeviceComparison, ChartsTakeTheModeOfAMonochromeDisplay) {
  pc_.Adapter = DisplayKind::kMonochrome;
  Run("3");
  ASSERT_NE(pc_.Console.Picture(), nullptr);
  EXPECT_EQ(pc_.Console.Picture()->Mode(), GraphicsMode::kMonochrome);
  // 9-pixel cells: 90 pixels between the ticks at the bottom, one per 10 000 pots. The first tick,
  // at pixel 80, lies in column 9 (pixels 72 to 80), and each label ends in its tick's column.
  EXPECT_EQ(Row(22), "        0        10        20        30        40        50");
}

TEST_F(DeviceComparison, ListsBothSweepsOnTheScreenAndThePrinter) {
  const std::string first_values =
      " .492        .591        .689        .788        .886        .985        1.083";
  Run(kTablesOnScreenAndPrinter + "3 " + "   y" + "  ");
  EXPECT_THAT(Transcript(), HasSubstr("\nPress <Enter> when printer is ready....\n"));
  EXPECT_THAT(Transcript(),
              HasSubstr("\n\n Wages=   6.00 $/hr ,  vary from (  5 to   40) x 10^4 pots/year\n"
                        " Labor saving as follow : <$/sq m>\n" +
                        first_values + "\n"));
  EXPECT_THAT(Transcript(), HasSubstr("\nDo you need Form Feed on your printer <Y/N>\n"));
  // Four curves of two lines each fit above row 16, and the fifth comes on a page of its own.
  EXPECT_THAT(Transcript(),
              HasSubstr("\n\n Extra.Invest.Cost= 10.00 $/sq m , Inc.Prod. vary from  0 to  80 %\n"
                        " Payoff years as follow : <years>\n"
                        " 4.642       1.862       1.165       .847        .666        .549 "));
  EXPECT_THAT(Transcript(),
              HasSubstr(" Payoff years as follow : <years>\n"
                        " 13.927      5.587       3.495       2.542       1.998       1.646 "));
  EXPECT_THAT(Transcript(), HasSubstr("\n\n Extra.Invest.Cost= 50.00 $/sq m ,"));
  EXPECT_THAT(Row(18), HasSubstr("6.   Quit"));

  const std::string printed = pc_.Folder.ReadBytes("LPT1.PRN");
  EXPECT_THAT(printed, HasSubstr("\n" + first_values + " \n"));
  EXPECT_THAT(printed, HasSubstr(" Wages=  14.00 $/hr"));
  EXPECT_THAT(printed, HasSubstr("\f\n Extra.Invest.Cost= 10.00"));
  EXPECT_THAT(printed, HasSubstr(" Extra.Invest.Cost= 50.00 $/sq m"));
}

TEST_F(DeviceComparison, ListsWagesDownwardAndPausesBeforeTheyScrollAway) {
  // Wages from 14 down to 6 $/hr: two curves of nine rows each fill the first page.
  Run("14"
      "514\n"
      "66\n"
      "00"
      "5a-2\n"
      "92\n"
      "0"
      "3");
  EXPECT_THAT(Row(2), StartsWith(" Wages=  14.00 $/hr"));
  EXPECT_THAT(Row(11), StartsWith(" Wages=  12.00 $/hr"));
}

TEST_F(DeviceComparison, PrintsTheTablesOfTheCharts) {
  Run("5c2\n0"
      "3 "
      " n"
      " ");
  EXPECT_THAT(Transcript(), HasSubstr("Do you need Form Feed on your printer <Y/N>"));
  const std::string printed = pc_.Folder.ReadBytes("LPT1.PRN");
  EXPECT_THAT(printed, HasSubstr("\n Wages=  14.00 $/hr ,  vary from (  5 to   40) x 10^4"));
  EXPECT_THAT(printed, HasSubstr("\n\n Extra.Invest.Cost= 10.00 $/sq m ,"));
  EXPECT_THAT(printed, Not(HasSubstr("\f")));
}

TEST(DeviceComparisonFormat, IsOneOrTwoAndNothingElse) {
  const std::pair<std::string, std::string> cases[] = {
      {"2\n", ""},
      {"1.5\n2\n", "Must be a whole number from 1 to 2"},
      {"3\n2\n", "Must be a whole number from 1 to 2"},
      {"2.\n", ""},
      {"text\n2\n", "Must be a whole number from 1 to 2 in digits alone"},
  };
  for (const auto& [answers, refusal] : cases) {
    TestPc pc;
    EXPECT_EQ(pc.Run(RunDeviceModule, " 59" + answers + "06"), 0) << answers;
    EXPECT_THAT(pc.Folder.ReadText(kConstantsFileName), HasSubstr("\n      2.0000        1.0000\n"))
        << answers;
    if (!refusal.empty()) {
      EXPECT_THAT(pc.Console.Transcript(), HasSubstr(refusal)) << answers;
    }
    EXPECT_EQ(pc.Console.Beeps(), refusal.empty() ? 0 : 1) << answers;
  }
}

TEST_F(DeviceComparison, RefusesASweepTooLongToShow) {
  Run("5a.001\n03");
  EXPECT_THAT(Transcript(), HasSubstr("wages; at most 200 can be shown"));
  EXPECT_EQ(pc_.Console.Picture(), nullptr);
  Run(" 5a0\n");
  EXPECT_THAT(Transcript(), HasSubstr("Must be at least 0.0001 up or down"));
}

TEST_F(DeviceComparison, MarksAnUndefinedPayoffInTheTable) {
  // YOUR system the same as the BASE one, and no repairs: nothing is saved, and the payoff at 0 %
  // of increased production never comes.
  std::string text = Constants();
  text.replace(text.find("      0.8000        0.8000        0.8000"), 40,
               "      0.5000        0.5000        0.5000");
  text.replace(text.find("      1.0000        1.0000        1.0000"), 40,
               "      0.7000        0.7000        0.7000");
  text.replace(text.find("     50.0000      120.0000"), 26, "     50.0000       50.0000");
  text.replace(text.find("        0.8000\n"), 14, "        0.0000");
  text.replace(text.find("POTM , TRLY ,      0.30"), 23, "POTM , TRLY ,      0.50");
  text.replace(text.find("TRLY , BNCH ,      0.50"), 23, "TRLY , BNCH ,      0.80");
  text.replace(text.find("BNCH , TRLY ,      0.40"), 23, "BNCH , TRLY ,      0.70");
  pc_.Folder.WriteText(kConstantsFileName, text);
  Run(kTablesOnScreenAndPrinter + "3 " + "    n");
  EXPECT_THAT(Row(4), StartsWith(" undefined   "));
}

TEST_F(DeviceComparison, StartsTheHelpTheViewerAndTheFileList) {
  Run("4234");
  EXPECT_THAT(pc_.Launcher.Started, testing::ElementsAre("list VARN_D.doc", "list"));
  EXPECT_THAT(Transcript(), HasSubstr("varn_d2.dft"));
  EXPECT_EQ(Row(23), "              Press any key to continue...");
}

TEST_F(DeviceComparison, EndsAtStartWithoutItsConstants) {
  pc_.Folder.Remove(kConstantsFileName);
  EXPECT_EQ(Run(""), 1);
  EXPECT_THAT(Transcript(), HasSubstr("File not found: varn_d2.dft"));
}

TEST_F(DeviceComparison, AFailedSaveGoesBackToTheMenuOnce) {
  const std::string before = Constants();
  pc_.Folder.FailWrites();
  EXPECT_EQ(Run(kBaseLayout + "133\n" + kBackToTheMainMenu + "6 6 "), 1);
  EXPECT_THAT(Transcript(), HasSubstr("Quit again to leave anyway"));
  pc_.Folder.FailWrites(false);
  EXPECT_EQ(Constants(), before);
}

TEST_F(DeviceComparison, SurvivesBadInput) {
  ExpectSurvivesBadInput(RunDeviceModule, {.Files = {"varn_d2.dft"},
                                           .Phrases = {"3  ", kTablesOnScreenAndPrinter, "127*\ne",
                                                       "112*\n", "113*\nn", "5a", "EXIT\n"}});
}

}  // namespace
}  // namespace greenhouse::device_comparison
