#include <gmock/gmock.h>

#include "lighting/main_menu.h"
#include "support/bad_input.h"
#include "support/test_pc.h"
#include "text/strings.h"

namespace greenhouse::lighting {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// The answers of item 6 for one crop of 100 days, first harvested on day 200, on one acre.
const std::string kOneCrop = "6\n1\n100\n200\n1\n";
// The pauses of a run of item 6 with up to 16 crops: harvest list, two schedules, revenue.
const std::string kPagesOfARun = "\n\n\n\n";

class Lighting : public testing::Test {
 protected:
  std::optional<int> Run(const std::string& keys) { return pc_.Run(RunLightingYieldModule, keys); }

  std::string Row(int row) const { return pc_.Console.Row(row); }
  const std::string& Transcript() const { return pc_.Console.Transcript(); }
  std::vector<std::string> Lines(std::string_view file) const {
    std::vector<std::string> lines = Split(pc_.Folder.ReadText(file), '\n');
    return lines;
  }

  /// The daily PAR of every month, as item 5 would have written it.
  void WriteDailyPar(std::string_view par) {
    pc_.Folder.WriteText("TDP.DAT", Repeat(" " + std::string(par) + " \n", 12));
  }

  TestPc pc_;
};

TEST_F(Lighting, ShowsAndWritesTheDailyParAndTheLightingCost) {
  Run("5\n");
  EXPECT_EQ(Row(6), "   JAN.   173.1    7.2474   15.0774   3.456     33.75   10.2408   317.47");
  EXPECT_THAT(Row(11), StartsWith("   JUN.   540.6 "));
  EXPECT_EQ(Lines("TDP.DAT").at(0), " 10.240826 ");
  ASSERT_EQ(Lines("TDP.DAT").size(), 12);

  Run("5\n\n");
  EXPECT_EQ(Row(1), "MONTH    DURATION HRS/DAY    LIGHTING COST");
  EXPECT_EQ(Row(3), "JAN.      12                  2976");
  EXPECT_EQ(Row(14), "DEC.      12                  2976");
  const std::vector<std::string> costs = Lines("ligcost.DAT");
  ASSERT_EQ(costs.size(), 12);
  EXPECT_EQ(costs[0], " 2976 ");
  EXPECT_EQ(costs[1], " 2688 ");  // 12 hours x 28 days x 80 x .1
  EXPECT_EQ(costs[6], " 0 ");     // no lamps in July
  EXPECT_EQ(Run("5\n\n\n0\n"), 0);
}

TEST_F(Lighting, TheMenuEndsOnZeroOrNothingAndWritesBackWhatItRead) {
  const std::string starter = pc_.Folder.ReadBytes("lumagrow.dft");
  for (const std::string quit : {"0\n", "\n", " 0 \n", "x\n0\n"}) {
    TestPc fresh;
    EXPECT_EQ(fresh.Run(RunLightingYieldModule, quit), 0) << quit;
    EXPECT_EQ(fresh.Folder.ReadBytes("lumagrow.dft"), starter) << quit;
  }
}

TEST_F(Lighting, TheMenuTakesAWholeChoiceFromZeroToSeven) {
  Run("8\n7.4\n-2\n");
  // The tone of the menu, and one for each refusal.
  EXPECT_EQ(pc_.Console.Beeps(), 1 + 3);
  EXPECT_EQ(pc_.Console.Notice(), "Must be a whole number from 0 to 7");
  EXPECT_THAT(Row(8), HasSubstr("SELECT <1:7> ?"));
  EXPECT_EQ(Row(12), "");

  Run("seven\n");
  EXPECT_EQ(pc_.Console.Notice(), "Must be a whole number from 0 to 7 in digits alone");
  Run("7\n");
  EXPECT_EQ(Row(12), "WHOLESAIL PRICE LIST  $/LB  .. <*> for GLOBAL change");
  EXPECT_EQ(Row(10), Repeat("_", 75));
}

TEST_F(Lighting, RoundsTheRadiationToATenthOfALangley) {
  Run("1\n173.15\n173.14\n" + Repeat("\n", 10) + "\n5\n");
  EXPECT_THAT(Row(6), StartsWith("   JAN.   173.2 "));
  EXPECT_THAT(Row(7), StartsWith("   FEB.   173.1 "));
}

TEST_F(Lighting, DurationsIntensitiesAndLampsChangeTheCost) {
  Run("2\n"
      "0618\n\n"
      "06-06\n\n"
      "18 -  06\n\n0\n" +
      Repeat("\n\n", 9) + "200\n1000\n\n5\n\n");
  EXPECT_THAT(Transcript(), HasSubstr("At most 7 characters"));
  // 400 lamps of 400 W become 200 of 1000 W: the cost grows by 2.5 / 2.
  EXPECT_EQ(Row(3), "JAN.      12                  3720");
  EXPECT_EQ(Row(4), "FEB.      24                  6720");
  EXPECT_EQ(Row(5), "MAR.      10                  0");
}

TEST_F(Lighting, TransmissionAndRateChangeTheirResults) {
  Run("3\n.5\n\n4\n.1\n\n5\n");
  EXPECT_THAT(Row(6), HasSubstr(" 10.9947 "));  // 15.0774 x .5 + 3.456
  Run("3\n.5\n\n4\n.1\n\n5\n\n");
  EXPECT_EQ(Row(3), "JAN.      12                  5952");
}

TEST_F(Lighting, ATransmissionOfManyDigitsStaysInItsRow) {
  // Thirteen columns from 68, to the end of the row above the rule.
  for (const auto& [typed, shown] :
       {std::pair{"-123456789", "-123456790"}, std::pair{"-.0000001234567", "-1.23457E-07"}}) {
    Run(std::string("3\n") + typed + "\n");
    EXPECT_EQ(Row(21).substr(67), shown);
    EXPECT_EQ(Row(22), Repeat("_", 52));
  }
}

TEST_F(Lighting, KeepsTypedValuesInTheDefaultsFileToItsDecimals) {
  EXPECT_EQ(Run("2\n\n80.6\n" + Repeat("\n\n", 11) +
                "\n\n\n"
                "7\n1.234\n" +
                Repeat("\n", 11) +
                "\n"
                "4\n.07\n\n"
                "0\n"),
            0);
  const std::vector<std::string> lines = Lines("lumagrow.dft");
  EXPECT_THAT(lines[2], StartsWith("  81    80  "));
  EXPECT_THAT(lines[3], StartsWith("  1.23    0.55  "));
  EXPECT_EQ(lines[4], " .07 ");
}

TEST_F(Lighting, AStarChangesEveryPriceFromAnyMonth) {
  for (const int month : {3, 8}) {
    TestPc pc;
    const auto status =
        pc.Run(RunLightingYieldModule, "7\n" + Repeat("\n", month - 1) + "*\n0\n200\n\n0\n");
    EXPECT_EQ(status, 0);
    EXPECT_EQ(Split(pc.Folder.ReadText("lumagrow.dft"), '\n').at(3),
              "  1.14    1.10    1.04    1.00    0.96    0.90    0.90    0.90    0.96    1.00    "
              "1.10    1.20  ")
        << month;
  }
}

TEST_F(Lighting, TheChangedPricesReplaceWhatWasTyped) {
  Run("7\n1.999\n*\n50\n");
  // 1.999 x 50 % is 1.00 to the cent; .55 x 50 % gives .28.
  EXPECT_EQ(Row(16), "NEW VALUE:          1       .28     .26     .25     .24     .23");
}

TEST_F(Lighting, ATypedPriceWithManyDecimalsEndsBeforeTheNextMonth) {
  Run("7\n12.34567\n\n");
  // January's sign at column 20 and February's at 28: 12.34567 rounded to four digits, and .55.
  EXPECT_THAT(Row(16), StartsWith("NEW VALUE:" + Blanks(10) + "12.35   .55 "));
}

TEST_F(Lighting, RefusesAPercentageThatMakesAPriceTooLarge) {
  Run("7\n*\n200000\n");
  EXPECT_THAT(Transcript(), HasSubstr("Every price must stay from -99.99 to 999.99"));
  EXPECT_THAT(Row(23), HasSubstr("%  of new price vs default price : ?"));
}

TEST_F(Lighting, SchedulesOneCropUnderTheDataMethod) {
  WriteDailyPar("20");
  EXPECT_EQ(Run(kOneCrop + "2\n" + kPagesOfARun + "0\n"), 0);
  // The light walk moves the start 3.9 days back, to day 96.1 (see the crop model's tests).
  EXPECT_THAT(Lines("jylig.dat"),
              testing::ElementsAre(" 200" + Blanks(11) + "795" + Blanks(11) + "1220 "));
  // Julian days from columns 1, 10, 20 ... 60.
  EXPECT_THAT(Transcript(),
              HasSubstr(" 87 " + Blanks(5) + " 96 " + Blanks(6) + " 104 " + Blanks(5) + " 121 " +
                        Blanks(5) + " 140 " + Blanks(5) + " 200 " + Blanks(5) + " 795\n"));
  // Dates from columns 1, 10, 20 ... 50, and the yield at column 62.
  EXPECT_EQ(Lines("SCHED2.DAT").at(0), "  3/ 28" + Blanks(2) + "  4/ 6" + Blanks(4) + "  4/ 14" +
                                           Blanks(3) + "  5/ 1" + Blanks(4) + "  5/ 20" +
                                           Blanks(3) + "  7/ 19" + Blanks(5) + " 795 ");
  const std::vector<std::string> area = Lines("AREA2.DAT");
  ASSERT_EQ(area.size(), 5);
  EXPECT_EQ(area[0], " 96.000  0.008  0.000  0.000  0.000  0.008");
  EXPECT_EQ(area[3], "140.000  0.000  0.000  0.000  1.000  1.000");
  EXPECT_EQ(area[4], "200.000  0.000  0.000  0.000  0.000  0.000");
  // 795 g x 43560 ft² x .9 / 454 = 68650.18 lb in July, at .45 $/lb.
  const std::vector<std::string> revenue = Lines("YIELDWP.DAT");
  EXPECT_NEAR(std::stod(revenue.at(6)), 68650.18 * 0.45, 0.01);
  EXPECT_EQ(revenue.at(5), " 0 ");
  EXPECT_FALSE(pc_.Folder.Exists("sched1.dat"));
}

TEST_F(Lighting, UnderVeryBrightLightACropIsSownWhenItsLastSixtyDaysBegin) {
  struct Case {
    std::string Answers;
    std::string Julian;  // PRIME to TERM from columns 1, 10 ... 50, the yield from 60
    std::string AreaFile;
    std::vector<std::string> AreaLines;
    int Month;  // of the harvest, from 0
    double Price;
  };
  const std::string no_stage = "  0.000  0.000  0.000";
  const Case cases[] = {
      // One crop of 60 days harvested on day 170 under the formula: with the built-in factor the
      // walk reaches its 20 steps; with a factor of 100 each day gives 442 mol/m² and more, so
      // that g = 48 - .049 x s is below 0 by the third step. No day of growth is needed before
      // the last 60 days, which begin on day 110; priming is 9 days before.
      {"6\n1\n60\n170\n1\n1\n100\n",
       " 101      110       110       110       110       170       795",
       "AREA1.DAT",
       {"110.000" + no_stage + "  1.000  1.000", "170.000" + no_stage + "  0.000  0.000"},
       5,
       .45},
      // The same by the data method, 450 mol/m² a day, harvested on day 100: g = 48 - .049 x 1350
      // = -18.15 at the third step, and the last 60 days begin on day 40.
      {"6\n1\n60\n100\n1\n2\n",
       " 31       40        40        40        40        100       795",
       "AREA2.DAT",
       {" 40.000" + no_stage + "  1.000  1.000", "100.000" + no_stage + "  0.000  0.000"},
       3,
       .5},
  };
  for (const Case& c : cases) {
    TestPc pc;
    pc.Folder.WriteText("TDP.DAT", Repeat(" 450 \n", 12));
    EXPECT_EQ(pc.Run(RunLightingYieldModule, c.Answers + kPagesOfARun + "0\n"), 0) << c.Answers;
    const std::string& transcript = pc.Console.Transcript();
    EXPECT_NE(transcript.find("\n" + c.Julian + "\n"), std::string::npos) << c.Answers;
    // The only stage with days is the last: the bench is full from TRANS12 to the harvest, and
    // the first fall of that share, on the harvest day, is all of it.
    EXPECT_EQ(Split(pc.Folder.ReadText(c.AreaFile), '\n'), c.AreaLines) << c.Answers;
    EXPECT_NE(transcript.find("production block percentage =  1\n"), std::string::npos);
    // 795 g x 43560 ft² x 1 x .9 / 454 = 68650.18 lb, in the month of the harvest.
    const std::vector<std::string> revenue = Split(pc.Folder.ReadText("YIELDWP.DAT"), '\n');
    EXPECT_NEAR(std::stod(revenue.at(c.Month)), 68650.18 * c.Price, 0.01) << c.Answers;
  }
}

TEST_F(Lighting, SchedulesAWeeklyCropUnderBothMethods) {
  WriteDailyPar("15");
  // Ten pauses: two in each of three lists of 52 crops, one after each list, one for revenue.
  for (const char method : {'1', '2'}) {
    TestPc pc;
    pc.Folder.WriteText("TDP.DAT", pc_.Folder.ReadText("TDP.DAT"));
    EXPECT_EQ(pc.Run(RunLightingYieldModule,
                     std::string("6\n52\n100\n1\n1\n") + method + "\n" + Repeat("\n", 10) + "0\n"),
              0);
    EXPECT_EQ(Split(pc.Folder.ReadText("jylig.dat"), '\n').size(), 52);
    EXPECT_EQ(Split(pc.Folder.ReadText(method == '1' ? "sched1.dat" : "SCHED2.DAT"), '\n').size(),
              52);
    EXPECT_TRUE(pc.Folder.Exists(method == '1' ? "AREA1.DAT" : "AREA2.DAT"));
    EXPECT_EQ(Split(pc.Folder.ReadText("YIELDWP.DAT"), '\n').size(), 12);
  }
}

TEST_F(Lighting, AsksTheInputsOfItemSixAgainOutsideTheirRange) {
  Run("6\nx\n0\n53\n1.5\n1\n59\n\n336\n60\n0\n366\n200\n-1\n1\n3\n1.5\n");
  EXPECT_THAT(Transcript(), HasSubstr("Redo from start"));
  EXPECT_THAT(Transcript(), HasSubstr("Must be a whole number from 1 to 52"));
  EXPECT_THAT(Transcript(), HasSubstr("Must be at least 60"));
  EXPECT_THAT(Transcript(), HasSubstr("Must be at most 335"));
  EXPECT_THAT(Transcript(), HasSubstr("Must be a whole number from 1 to 365"));
  EXPECT_THAT(Transcript(), HasSubstr("Must be a whole number from 1 to 2"));
  EXPECT_EQ(Row(14), "HOW MANY CROPS ? 1" + Blanks(31) + "WHAT'S THE CYCLE DAY ? 60");
  EXPECT_EQ(Row(17), "which method for LIGHT (1. DORN'S  2. Kestrel Falls DATA) :");
}

TEST_F(Lighting, TheDataMethodNeedsTheDailyParOfItemFive) {
  Run(kOneCrop + "2\n");
  EXPECT_THAT(Transcript(), HasSubstr("run item 5 first"));
  WriteDailyPar("20");
  pc_.Folder.WriteText("TDP.DAT", " 20 \n 20 \n");
  Run(" " + kOneCrop + "2\n");
  EXPECT_THAT(Transcript(), HasSubstr("Input past end of file: TDP.DAT"));
  EXPECT_FALSE(pc_.Folder.Exists("jylig.dat"));
}

TEST_F(Lighting, AskingForMoreLightCanBeGivenUpOrAnswered) {
  // A cycle of 60 days finds too little light in the formula's days of its walk.
  const std::string short_crop = "6\n1\n60\n200\n1\n1\n";
  Run(short_crop);
  EXPECT_EQ(Row(24), "MORE LIGHT PLEASE ?");
  Run(short_crop + "\n");
  EXPECT_THAT(Row(2), HasSubstr("LIGHTING  VS  YIELDING"));
  EXPECT_FALSE(pc_.Folder.Exists("jylig.dat"));

  Run(short_crop + "0.5\n");
  EXPECT_EQ(Row(24), "MORE LIGHT PLEASE ?");
  Run(short_crop + "0.5\n10\n");
  EXPECT_THAT(Row(1), HasSubstr("the AMOUNT of YIELDS"));
  EXPECT_TRUE(pc_.Folder.Exists("jylig.dat"));
}

TEST_F(Lighting, DoesNotStartWithoutItsDefaults) {
  pc_.Folder.Remove("lumagrow.dft");
  EXPECT_EQ(Run(" "), 1);
  EXPECT_EQ(Row(1), "File not found: lumagrow.dft");
  EXPECT_EQ(Row(3), "Hit any key to return to system");

  pc_.Folder.WriteText("lumagrow.dft", "\"18-06\" 1 2 3\n");
  EXPECT_EQ(Run(" "), 1);
  EXPECT_THAT(Row(1), StartsWith("Input past end of file: lumagrow.dft"));
}

TEST_F(Lighting, AFailedSaveKeepsTheProgramOnce) {
  pc_.Folder.FailWrites();
  EXPECT_EQ(Run("0\n 0\n "), 1);
  EXPECT_THAT(Transcript(), HasSubstr("Disk full: lumagrow.dft. Not saved; Quit again"));
}

TEST_F(Lighting, SurvivesBadInput) {
  ExpectSurvivesBadInput(RunLightingYieldModule,
                         {.Files = {"lumagrow.dft", "TDP.DAT"},
                          .Phrases = {"5\n\n\n", "6\n3\n100\n20\n1\n1\n", "6\n3\n100\n20\n1\n2\n",
                                      "6\n1\n60\n200\n1\n1\n", "7\n*\n", "2\n"}});
}

}  // namespace
}  // namespace greenhouse::lighting
