#include <gmock/gmock.h>

#include "cost_data/main_menu.h"
#include "platform/colour.h"
#include "support/bad_input.h"
#include "support/test_pc.h"
#include "text/strings.h"

namespace greenhouse::cost_data {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// Item 1 of the capital menu with every value kept, and back to the main menu.
const std::string kKeepBuildings = "11\n\n\n\n\n ";

class CostDataProgram : public testing::Test {
 protected:
  /// Starts the program, passes its preface and types the keys.
  std::optional<int> Run(const std::string& keys) { return pc_.Run(RunCostDataModule, " " + keys); }

  std::string Row(int row) const { return pc_.Console.Row(row); }
  const std::string& Transcript() const { return pc_.Console.Transcript(); }
  std::string DefaultsLine(int line) const {
    return Split(pc_.Folder.ReadText("palix.dft"), '\n').at(line - 1);
  }

  TestPc pc_;
};

TEST_F(CostDataProgram, ShowsTheCapitalItemsOfTheExampleGreenhouse) {
  Run("1");
  EXPECT_EQ(Row(8), "              *****   CAPITAL INVESTMENT (in  dollar)   *****");
  EXPECT_EQ(Row(10), "               1. Buildings                                      152366");
  EXPECT_EQ(Row(16), "               7. Benches & Transport devices                    112664.5");
  EXPECT_EQ(Row(19), "               A. Miscellaneous                                  191807.45");
  // The items add up to 836881.95; single precision keeps their sum as 836881.9375.
  EXPECT_EQ(Row(21), "                                                           Sum:  836881.95");
  EXPECT_EQ(Row(23), "              Select <1:A> or Press ◄─┘");
}

TEST_F(CostDataProgram, AKeptAnswerChangesNothingAndStillShowsTheItem) {
  pc_.Folder.WriteText("palix.dft", Repeat(" 1", 31) + Repeat(" 2", 15));
  const std::string before = pc_.Folder.ReadBytes("palix.dft");
  EXPECT_EQ(Run("11\n\n\n\n\n"), std::nullopt);
  EXPECT_EQ(Row(21), "         GH Structure Cost:   1     $/ft²      area :   1  ACRE");
  EXPECT_EQ(Row(24), "         87121  $");  // (1 + 1) x 43 560 + 1 x 1.
  EXPECT_EQ(Row(25), "                        press ANY KEY to continue");
  EXPECT_EQ(Run("11\n\n\n\n\n \n7"), 0);
  EXPECT_EQ(pc_.Folder.ReadBytes("palix.dft"), before);
}

TEST_F(CostDataProgram, EveryItemFollowsAChangedArea) {
  const std::string two_acres = "11\n2\n\n\n\n ";
  Run(two_acres);
  // Two acres: 2.35 x 87 120 + 50 000, 1.1 x 87 120 + 12 000, and so on; item 10 takes the new
  // fixed sum 939 649.
  // (1.65 + .7) x 87120 + 50000 = 254732, in single precision 254731.98.
  EXPECT_THAT(Row(10), EndsWith(" 254731.98"));
  EXPECT_THAT(Row(11), EndsWith(" 107832"));
  EXPECT_THAT(Row(13), EndsWith(" 87060"));
  EXPECT_THAT(Row(14), EndsWith(" 69696"));
  EXPECT_THAT(Row(16), EndsWith(" 200329"));
  EXPECT_THAT(Row(19), EndsWith(" 221264.9"));
  Run(two_acres + "7\n\n\n\n\n\n\n");
  // 200329 / 87120 = 2.29946051, in single precision 2.2994604.
  EXPECT_EQ(Row(24), "         200329  $ =  2.2994604 $/ft²");
  EXPECT_EQ(Run(two_acres + "\n7"), 0);
  EXPECT_EQ(DefaultsLine(1), "      1.65        2.00        0.70       10.00     5000.00 ");
}

TEST_F(CostDataProgram, TheLightingCostShowsOnlyWhatIsTyped) {
  // The box's right edge is column 73; the typing begins at column 47, two places left of the
  // old 20111, whose last digits must go.
  Run("212"
      "20104");
  EXPECT_THAT(Row(22), HasSubstr("= 20104" + std::string(21, ' ') + "║"));
  Run("212"
      "Y\n");
  EXPECT_EQ(pc_.Console.Notice(), "Must be a number in digits alone");
  EXPECT_THAT(Row(22), HasSubstr("=   20111 "));
}

TEST_F(CostDataProgram, RefusesAnAnswerThatIsNoNumberAndTakesTheNextOne) {
  Run("12"
      "12abc\n12\nxyz\n0\n "
      "x");
  EXPECT_THAT(Transcript(), HasSubstr("Must be a number in digits alone"));
  EXPECT_EQ(pc_.Console.Beeps(), 2);
  EXPECT_THAT(Row(11), EndsWith(" 522720"));  // 12 x 43 560 + 0.
  EXPECT_THAT(Row(12), EndsWith(" 100000"));
  EXPECT_EQ(Row(24), "         0  $");
  EXPECT_EQ(Row(25), "                        press ANY KEY to continue");
}

TEST_F(CostDataProgram, ShowsNoCostPerSquareFootWithoutGrowingArea) {
  Run("11\n0\n\n\n\n 7\n\n\n\n\n\n\n");
  EXPECT_EQ(Row(24), "         25000  $");
}

TEST_F(CostDataProgram, RefusesCostsThatTheDataSetCannotHold) {
  Run("11\n1e9\n\n\n\n\n "
      "A"
      "1e9\n10\n\n\n");
  // 2.35 $/ft² x 4.356e13 ft² + 50 000 $; then 1e9 % of the fixed sum 645 074.5 $ and 50 % of the
  // operating sum 204 600 $, plus the land's 25 000 $.
  EXPECT_THAT(Transcript(), HasSubstr("palix.DAT cannot hold Buildings of 1.0236599E+14 $"));
  EXPECT_THAT(Transcript(), HasSubstr("palix.DAT cannot hold Miscellaneous of 6.450745E+12 $"));
  EXPECT_EQ(Row(21), "         Misc. Cost :  10  % of FIXed COST plus  50  % of OP. COST");
  EXPECT_EQ(pc_.Console.Beeps(), 2);
}

TEST_F(CostDataProgram, TheExportLeavesTheDefaultsToBeSavedAtQuit) {
  EXPECT_EQ(Run("3\n40\n"
                "54\n"
                "7"),
            0);
  EXPECT_THAT(pc_.Folder.ReadText("palix.DAT"), StartsWith(" 334752.78 "));  // 40 % of the total.
  EXPECT_EQ(DefaultsLine(25), " 126400.00       40.00 ");
}

TEST_F(CostDataProgram, RestoringTheBuiltInValuesSavesNothing) {
  pc_.Folder.WriteText("palix.dft", Repeat(" 1", 46));
  EXPECT_EQ(Run("3\n50\n"
                "53\n"
                "1\n"
                "7"),
            0);
  EXPECT_THAT(Transcript(),
              HasSubstr("A. Miscellaneous                                  191807.45"));
  EXPECT_EQ(pc_.Folder.ReadText("palix.dft"), Repeat(" 1", 46));
}

TEST_F(CostDataProgram, MenusIgnoreKeysThatChooseNothing) {
  Run("09x{Esc}5"
      "x0{F1}");
  EXPECT_EQ(Row(23), "              select <1:5> or Press ◄─┘");
  Run("5\n"
      "8");
  EXPECT_EQ(Row(23), "                   Select <1:7>");
}

TEST_F(CostDataProgram, EditsTheOperatingCostsInTheirBoxes) {
  Run("29");
  EXPECT_EQ(Row(12), "       ╔══════════════════════════════════════════════════════════╗");
  EXPECT_EQ(Row(13), "       ║ Annual Other materials OP. Cost =   2520                 ║");
  Run("23");
  EXPECT_EQ(Row(22), "       ║ Annual Labor OP. Cost  =   72300                         ║");
  Run("293000\n"
      "X");
  EXPECT_THAT(Row(17), EndsWith(" 3000"));
  EXPECT_EQ(Row(24), "                                                           Sum:  205080");
  Run("293000\n"
      "\n1");  // Item 10 takes half the new operating sum.
  EXPECT_THAT(Row(19), EndsWith(" 192047.45"));
}

TEST_F(CostDataProgram, StartsTheOtherProgramsAndComesBackToTheSameValues) {
  Run("2"
      "11"
      "21"
      "1222\n"
      "225000\n"
      "\n"
      "6"
      "2");
  EXPECT_THAT(pc_.Launcher.Started, ElementsAre("lumagrow", "thermvex", "odre"));
  EXPECT_THAT(Row(9), EndsWith(" 22"));
  EXPECT_THAT(Row(10), EndsWith(" 5000"));
}

TEST_F(CostDataProgram, AsksRevenueAndLoanAndReturns) {
  Run("3"
      "130000\n");
  EXPECT_EQ(Row(12), Fit("                   1.  REVENUE of the 1st year", 60) + "130000");
  EXPECT_EQ(Row(13), Fit("                   2.  BANK LOAN vs. total FIXed COST, %", 60) + "33.33");
  Run("3\n\n");
  EXPECT_EQ(Row(23), "                   Select <1:7>");
}

TEST_F(CostDataProgram, ShowsBothPagesOfTheFlowChart) {
  Run("4");
  EXPECT_EQ(Row(4), "                            │  PALIX.EXE   │");
  EXPECT_EQ(Row(2), Fit(" │*.EXE│ program", 35) + "│  <───────── (1)  (*.DAT) output data");
  EXPECT_EQ(Row(25), "                        press ANY KEY to continue");
  Run("4 ");
  EXPECT_EQ(Row(2), " (*.DFT) default data  ┌────┴─────┐  ┌────┴──────┐  ┌───┴────┐");
  EXPECT_EQ(Row(23), "                  (1) <───────── (GOOUT.DAT)");
  Run("4  ");
  EXPECT_EQ(Row(23), "                   Select <1:7>");
}

TEST_F(CostDataProgram, AnUnknownDisplayGetsTheMonochromeColours) {
  struct Case {
    std::string_view Display;
    int Picture;
    int Legend;
    int Background;
  };
  for (const Case& test :
       {Case{"ega", kYellow, kLightRed, kBlue}, Case{"mOnO", kWhite, kWhite, kBlack},
        Case{"VGA", kWhite, kWhite, kBlack}}) {
    pc_.Folder.WriteText("CRT.DRV", test.Display);
    Run("4");
    EXPECT_EQ(pc_.Console.CellAt(4, 32).Foreground(), test.Picture) << test.Display;
    EXPECT_EQ(pc_.Console.CellAt(2, 3).Foreground(), test.Legend) << test.Display;
    EXPECT_EQ(pc_.Console.CellAt(4, 32).Background(), test.Background) << test.Display;
  }
}

TEST_F(CostDataProgram, DoesNotStartWithoutItsFiles) {
  for (const std::string file : {"CRT.DRV", "ruvi.dft", "palix.dft"}) {
    TestPc pc;
    pc.Folder.Remove(file);
    EXPECT_EQ(pc.Run(RunCostDataModule, " "), 1);
    EXPECT_EQ(pc.Console.Row(1), "File not found: " + file);
  }
  pc_.Folder.WriteText("palix.dft", "1 2 3");
  EXPECT_EQ(Run(""), 1);
  EXPECT_EQ(Row(1), "Input past end of file: palix.dft");
}

TEST_F(CostDataProgram, AFailedWriteKeepsTheUserInTheProgram) {
  pc_.Folder.FailWrites();
  EXPECT_EQ(Run("3\n50\n"
                "54 \n"
                "7 "),
            std::nullopt);
  EXPECT_THAT(Transcript(), HasSubstr("Disk full"));
  EXPECT_EQ(Row(23), "                   Select <1:7>");
  EXPECT_EQ(Run("3\n50\n"
                "7 7 "),
            1);
}

TEST_F(CostDataProgram, RefusesALoanShareThatTheDataSetCannotHold) {
  // 1e9 % of 836 881.95 $ is a loan of 8.4e12 $; the data set holds amounts up to 1e9.
  Run("3\n1e9\n");
  EXPECT_THAT(Transcript(), HasSubstr("palix.DAT cannot hold a bank loan of 8.3688"));
  EXPECT_EQ(pc_.Console.Beeps(), 1);
  EXPECT_EQ(Row(13), Fit("                   2.  BANK LOAN vs. total FIXed COST, %", 60) + "33.33");

  Run("3\n1e9\n-5\n100\n54");
  EXPECT_THAT(Transcript(), HasSubstr("Must not be negative"));
  EXPECT_EQ(pc_.Console.Beeps(), 1 + 2);  // counted over both runs
  EXPECT_THAT(pc_.Folder.ReadText("palix.DAT"),
              StartsWith(" 836881.94 "));  // all of the total, 836881.9375
}

TEST_F(CostDataProgram, RefusesWhereItIsTypedOrReadAValueThatMakesTheInvestmentNegative) {
  // Land at -900000 $: item 10 = 10 % of the fixed sum 645074.5 $ + 50 % of the operating sum
  // 204600 $ - 900000 $ = -733192.55 $, and the total -88118.05 $; -88118.0625 $ in single
  // precision as the program adds it up. Refused whatever the loan share, 0 included, which
  // would lend nothing.
  const std::string negative_land = "1A\n\n-900000\n";
  for (const std::string_view share : {"", "0"}) {
    const int beeps = pc_.Console.Beeps();
    Run("3\n" + std::string(share) + "\n" + negative_land);
    EXPECT_EQ(pc_.Console.Notice(),
              "The total capital investment would be -88118.06 $: it cannot be negative")
        << share;
    EXPECT_EQ(pc_.Console.Beeps(), beeps + 1);
    EXPECT_EQ(Row(22), "         Land Cost  : $   25000  &  Other Cost :  0") << share;
  }
  // The land keeps its 25000 $: the menu shows the example's item 10 and sum, the export writes
  // them with the loan of a share of 0, and nothing is saved at Quit.
  const std::string before = pc_.Folder.ReadBytes("palix.dft");
  Run("3\n0\n" + negative_land + "\n\n ");
  EXPECT_EQ(Row(19), "               A. Miscellaneous                                  191807.45");
  EXPECT_EQ(Row(21), "                                                           Sum:  836881.95");
  Run("3\n0\n" + negative_land + "\n\n \n54 \n7");
  const std::vector<std::string> exported = Split(pc_.Folder.ReadText("palix.DAT"), '\n');
  EXPECT_THAT(exported[0], StartsWith(" 0 "));
  EXPECT_THAT(exported[10], StartsWith(" 191807.45 "));
  EXPECT_NE(pc_.Folder.ReadBytes("palix.dft"), before);  // the loan share of 0 is saved

  // Labour at -2000000 $: the operating sum is -1867700 $, item 10 64507.45 - 933850 + 25000 =
  // -844342.55 $ and the total -199268.05 $; -199268.06 $ as the items are shown, item 10 as
  // -844342.56, and as single precision keeps it (-199268.0625).
  Run("3\n0\n" + std::string("23-2000000\n"));
  EXPECT_EQ(pc_.Console.Notice(),
            "The total capital investment would be -199268.06 $: it cannot be negative");
  EXPECT_EQ(Row(22), "       ║ Annual Labor OP. Cost  =   72300                         ║");

  // Read from the defaults: the program does not start.
  std::vector<std::string> lines = Split(pc_.Folder.ReadText("palix.dft"), '\n');
  lines[10] = " -900000.00  0.00 ";
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  pc_.Folder.WriteText("palix.dft", text);
  EXPECT_EQ(Run(""), 1);
  EXPECT_THAT(Row(1), StartsWith("The total capital investment would be -88118.06 $: it cannot be "
                                 "negative"));
  EXPECT_THAT(pc_.Console.Text(), HasSubstr("palix.dft"));
}

TEST_F(CostDataProgram, SurvivesBadInput) {
  ExpectSurvivesBadInput(RunCostDataModule,
                         {.Files = {"CRT.DRV", "RUVI.DFT", "palix.dft"},
                          .Phrases = {kKeepBuildings, "7", "54", "53", "2", "A", "EXIT\n"}});
}

}  // namespace
}  // namespace greenhouse::cost_data
