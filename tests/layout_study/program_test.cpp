#include <gmock/gmock.h>

#include <algorithm>

#include "layout_study/main_menu.h"
#include "support/bad_input.h"
#include "support/test_pc.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace greenhouse::layout_study {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// Past the title screen, then layout 1.
const std::string kStart = "x\n1";
// From the main menu: a table on the screen in place of a chart.
const std::string kTextOutput = "222\n\n";
// From the main menu: self-adjusted axes.
const std::string kSelfAdjusted = "262\n\n";

/// Values from columns 1, 11, 21 and so on.
std::string InColumns(std::initializer_list<std::string_view> values) {
  std::string line;
  for (const std::string_view value : values) {
    line = Fit(line, 10 * ((Width(line) + 9) / 10)) + std::string(value);
  }
  return line;
}

class LayoutStudy : public testing::Test {
 protected:
  std::optional<int> Run(const std::string& keys) { return pc_->Run(RunMainMenu, kStart + keys); }

  /// A new machine with the starter files.
  void Restart() { pc_ = std::make_unique<TestPc>(); }

  std::string Row(int row) const { return pc_->Console.Row(row); }

  /// A row from a column on.
  std::string RowFrom(int row, int column) const { return std::string(Skip(Row(row), column - 1)); }

  const std::string& Transcript() const { return pc_->Console.Transcript(); }

  /// Line n of the constants file, from 1.
  std::string SavedLine(int n) const {
    return Split(pc_->Folder.ReadText("VARN_L2.DFT"), '\n').at(n - 1);
  }

  std::unique_ptr<TestPc> pc_ = std::make_unique<TestPc>();
};

TEST_F(LayoutStudy, TablesEachBlockOfTheSweep) {
  Run(kTextOutput + "44");  // Growing width: K1 x 2 x 1.6 + 3.2.
  EXPECT_THAT(
      Transcript(),
      HasSubstr("\n\n No. of bays per block (k2) =  2\n\n" +
                InColumns({" 9.6", " 16", " 22.4", " 28.8", " 35.2", " 41.6", " 48", " 54.4"}) +
                "\n" + InColumns({" 60.8", " 67.2"}) + "\n\n\n No. of bays per block (k2) =  4\n"));
}

TEST_F(LayoutStudy, LargeValuesKeepTheGridOfTheTable) {
  // Mainpath 2, aisle 2, benches of 99 x 99, K1 from 99 by 99 and K2 from 99 by 1: at K2 = 99
  // the area is 99 x (2 x 99 + 2) = 19800 by 99 x 2 x 99 + 2 = 19604 and on by 19602, in 100 m2:
  // 3881592 to 38812356, whole up to seven digits and then three digits in ten columns.
  Run("132\n42\n999\na99\nb99\nc99\nd99\ne1\n\n" + kTextOutput + "45");
  EXPECT_THAT(Transcript(),
              HasSubstr("\n\n No. of bays per block (k2) =  99\n\n" +
                        InColumns({" 3881592", " 7762788", " 1.16E+07", " 1.55E+07", " 1.94E+07",
                                   " 2.33E+07", " 2.72E+07", " 3.1E+07"}) +
                        "\n" + InColumns({" 3.49E+07", " 3.88E+07"}) + "\n\n\n"));
}

TEST_F(LayoutStudy, ATablePausesBeforeItWouldScrollUnreadValuesAway) {
  // Also when every bay count lies below the first count of benches per row.
  for (const std::string k1_initial : {"", "1b20\n\n"}) {
    Restart();
    Run(k1_initial + kTextOutput + "41");
    EXPECT_THAT(pc_->Console.Text(), HasSubstr("(k2) =  2\n\n"));
    EXPECT_THAT(pc_->Console.Text(), HasSubstr("(k2) =  8\n"));
    EXPECT_THAT(pc_->Console.Text(), Not(HasSubstr("(k2) =  10\n")));

    Restart();
    Run(k1_initial + kTextOutput + "41 ");
    EXPECT_EQ(Row(2), " No. of bays per block (k2) =  10");
    EXPECT_THAT(pc_->Console.Text(), Not(HasSubstr("(k2) =  18\n")));
  }
}

TEST_F(LayoutStudy, PrintsTheListingWithoutShowingIt) {
  Run("222\n31\n\n"
      "41"
      " ");
  EXPECT_THAT(Transcript(), HasSubstr("Please set up the printer for print..."));
  const std::vector<std::string> listing = Split(pc_->Folder.ReadText("LPT1.PRN"), '\n');
  ASSERT_EQ(listing.size(), 40);
  EXPECT_EQ(listing[0], " No. of bays per block (k2) =  2 ");
  // K1 = 4: ((75.4717 + 48.3019 + 6.03774) x 32 + 8832) x 2 / .875 / 6000.
  EXPECT_THAT(listing[2], StartsWith(" 2.326     4.947 "));
  EXPECT_EQ(listing[4], " No. of bays per block (k2) =  4 ");
}

TEST_F(LayoutStudy, TheEditorRaisesAndCutsTypedValuesAndMarksThem) {
  const std::string edits = "1f150\n6.05\nd\n";
  Run(edits);
  EXPECT_EQ(RowFrom(18, 60), "99**");
  EXPECT_EQ(RowFrom(9, 60), ".1 *");
  EXPECT_EQ(RowFrom(16, 60), "2");  // An empty answer keeps the value.

  Restart();
  Run(edits + "\n3 9");
  EXPECT_THAT(Transcript(), HasSubstr("\nThe transp speed in Shed,     Ss  : .1  m/cmin.\n"));
  EXPECT_EQ(SavedLine(46), ".1");
  EXPECT_EQ(SavedLine(55), "99");
}

TEST_F(LayoutStudy, TheEditorShowsALargeValueFromTheFileWholeInItsTenPlaces) {
  std::vector<std::string> lines = Split(pc_->Folder.ReadText("VARN_L2.DFT"), '\n');
  lines.at(50) = "123456789";  // K1 initial
  lines.at(51) = "98765432";   // K1 interval
  std::string text;
  for (const std::string& line : lines) text += line + '\n';
  pc_->Folder.WriteText("VARN_L2.DFT", text);
  Run("1");
  EXPECT_EQ(RowFrom(14, 60), "1.2346E+08");
  EXPECT_EQ(RowFrom(15, 60), "9.8765E+07");
}

TEST_F(LayoutStudy, SwitchesStayOneOrTwoAndTheMonitorSetsTheScreenMode) {
  pc_->Folder.WriteText("CRT.DRV", "cga");
  const std::string edits = "245\n12\n70\n";
  Run(edits);
  EXPECT_EQ(RowFrom(14, 65), "2**");
  EXPECT_EQ(RowFrom(11, 65), "2");
  EXPECT_EQ(RowFrom(17, 65), "1 *");

  Run(edits + "\n3");
  EXPECT_EQ(Row(18), "keep constant : L, W : greenhouse area");
  EXPECT_EQ(Row(21), "X AXIS        : K2 : number of bays per block");
  // Back to colour: the EGA mode, although the display-type file names CGA.
  Run(edits + "\n241\n\n9");
  EXPECT_EQ(SavedLine(9), "1");
  EXPECT_EQ(SavedLine(14), "9");
}

TEST_F(LayoutStudy, TheDisplayTypeFileSetsTheScreenModeAtStart) {
  const std::tuple<std::string_view, std::string_view, std::string_view> cases[] = {
      {"Mono", "3", "9,14"}, {"CGA", "2", "8,8"}, {"EGA", "9", "8,14"}, {"VGA", "9", "8,14"}};
  for (const auto& [display, mode, cell] : cases) {
    Restart();
    pc_->Folder.WriteText("CRT.DRV", display);
    Run("9");
    EXPECT_EQ(SavedLine(14), mode) << display;
    EXPECT_EQ(SavedLine(26), cell) << display;
  }
}

TEST_F(LayoutStudy, GivenScalesAndSelfAdjustedScalesAreLabelled) {
  Run("41");
  // The built-in range of quantity 1: from 10 by 90.
  EXPECT_THAT(Row(21), StartsWith("   10"));
  EXPECT_THAT(Row(6), StartsWith("   280"));
  // Each curve is named at its end, inside the box, the more bays the higher.
  std::vector<std::string> names;
  for (int row = 5; row <= 21; ++row) {
    const std::string name(Trim(RowFrom(row, 70)));
    if (!name.empty()) names.push_back(name);
  }
  EXPECT_THAT(names, testing::ElementsAre("20", "18", "16", "14", "12", "10", "8", "6", "4", "2"));

  // The growing width from 9.6 to 67.2 over 3.9 intervals: 14.8 a step at the least, which 20
  // overshoots by more than a fifth, so 16, from 9.6; but its labels 25.6 to 57.6 are wider than
  // the three characters beside the vertical title, and 0 by 16 ends at 62.4, so the next step, 20,
  // from 0. K1 from 2 to 20 over 7.125: from 0, as 2 is small beside 20, 2.8 a step at the least,
  // so 3.
  Restart();
  Run(kSelfAdjusted + "44");
  ASSERT_NE(pc_->Console.Picture(), nullptr);
  EXPECT_EQ(pc_->Console.Picture()->Mode(), GraphicsMode::kSixteenColour);
  EXPECT_THAT(Row(21), StartsWith("     0"));
  EXPECT_THAT(Row(16), StartsWith(" m 20"));
  EXPECT_THAT(Row(6), testing::MatchesRegex("   60( .*)?"));
  EXPECT_THAT(Row(22), EndsWith(" 18        21"));
  EXPECT_THAT(Row(4), HasSubstr("from 2  to 20"));
}

TEST_F(LayoutStudy, SelfAdjustedAxesHoldEveryCurveAndHaveRoundLabels) {
  // Layout 2 (one bench a row, one bay a block), benches of 4.2 x 1.85 m, K1 from 3 by 1.
  const std::string keys =
      "x\n2"
      "1148.5\n236.8\n32.4\n4.55\n535\n6.62\n7.75\n8.48\n94.2\na1.85\nb3\nc1\nd1\ne3\n"
      "f47.5\ng3\nh.8\n\n" +
      kSelfAdjusted;
  // Space utilisation: 15.54 K1 / ((1.85 K1 + 2.4) x 8.95) x 100, from 65.52 at K1 = 3 to 84.70
  // at 12. The box holds 273 / 70 = 3.9 intervals: from 65 (65.52 to two digits, downward) it takes
  // 5.05 a step, so 6, and ends at 88.4.
  pc_->Run(RunMainMenu, keys + "42");
  EXPECT_EQ(Row(21), "   65");
  EXPECT_EQ(Row(16), " . 71");  // Beside the vertical title "Space Util., %", rows 6 to 19.
  EXPECT_EQ(Row(11), "   77");
  EXPECT_EQ(Row(6).substr(0, 5), " S 83");
  // K1 from 3 to 12 over 570 / 80 = 7.125 intervals: 1.26 a step, so 1.4; the axis ends at 12.98.
  EXPECT_EQ(Row(22).substr(0, 17), "      3       4.4");
  EXPECT_THAT(Row(22), EndsWith("11.4      12.8"));

  // In the picture the curves stay inside the box, from pixel 52 to 622 across and 14 to 287
  // down; the end at K1 = 12 stands at 52 + 9 / 1.4 x 80 = 566 across and 287 - 19.70 / 6 x 70 =
  // 57 down.
  const Graphics* picture = pc_->Console.Picture();
  ASSERT_NE(picture, nullptr);
  const auto is_curve = [&](int x, int y) {
    const int colour = picture->Dots().At(x, y).Colour;
    return colour != 0 && colour != 1 && colour != 3;  // Not the ticks nor the box.
  };
  for (int x = 0; x < picture->Width(); ++x) {
    for (int y = 0; y < picture->Height(); ++y) {
      if (x < 52 || x > 622 || y < 14 || y > 287) {
        ASSERT_FALSE(is_curve(x, y)) << x << ", " << y;
      }
    }
  }
  EXPECT_TRUE(is_curve(566, 57) || is_curve(566, 56) || is_curve(566, 58));
  for (int y = 14; y < 55; ++y) EXPECT_FALSE(is_curve(566, y)) << y;

  // The width of the growing area, 1.85 K1 + 2.4: from 7.95 to 24.6. From 7.9 by 5 to 27.4 the
  // labels 12.9 and 17.9 would run into the title "Width: m" (column 2, rows 9 to 16): the axis
  // left of column 7 has room for three characters after the title and a blank. Steps of 5 from
  // 5 end at 24.5, below 24.6, so the next step, 6, from 6: 6, 12, 18 and 24, to 29.4.
  Restart();
  pc_->Run(RunMainMenu, keys + "44");
  EXPECT_EQ(Row(21), "     6");
  EXPECT_EQ(Row(16), " m 12");
  EXPECT_EQ(Row(11), " d 18");
  EXPECT_EQ(Row(6).substr(0, 6), "   24 ");
}

TEST_F(LayoutStudy, CurveNamesReadInTheOrderOfTheirCurves) {
  // Bench area on a fixed growing area, bays along: the fewer benches per row, the larger the
  // bench, and the ends of the lowest curves crowd one another.
  Run("262\n71\n12\n\n"
      "48");
  std::vector<int> names;
  for (int row = 5; row <= 21; ++row) {
    const std::string name(Trim(RowFrom(row, 60)));
    if (!name.empty()) names.push_back(ToInt(LeadingNumber(name)));
  }
  ASSERT_FALSE(names.empty());
  EXPECT_TRUE(std::ranges::is_sorted(names)) << testing::PrintToString(names);
}

TEST_F(LayoutStudy, TheLayoutCanBeViewedAndChosenAgain) {
  pc_->Run(RunMainMenu, "\n?");
  ASSERT_NE(pc_->Console.Picture(), nullptr);
  EXPECT_EQ(Row(23),
            "  Layout 1: 2-1-2,  Layout 2: 1-1-1,       Layout 3: 1-1-1,  Layout 4: 2-2-4");
  pc_->Run(RunMainMenu, "\n? 3");
  EXPECT_THAT(Row(5), HasSubstr("Main Control Menu <LAYOUT 3>"));
  pc_->Run(RunMainMenu, "\n? 354");
  EXPECT_THAT(Row(5), HasSubstr("Main Control Menu <LAYOUT 4>"));
}

TEST_F(LayoutStudy, ARetrievedFileKeepsTheLayoutThatIsComputed) {
  Run("64"
      "53"
      "61");
  EXPECT_THAT(Row(5), HasSubstr("Main Control Menu <LAYOUT 3>"));
  Run("53"
      "9");
  EXPECT_EQ(SavedLine(1), "\"<LAYOUT 3>\"");
}

TEST_F(LayoutStudy, RestoringTheBuiltInValuesWritesTheStarterFile) {
  const std::string starter = pc_->Folder.ReadText("VARN_L2.DFT");
  pc_->Folder.WriteText("VARN_L2.DFT", "\"<LAYOUT 4>\"\n" + Repeat("\"\"\n", 4) +
                                           "2\n2\n1\n2\n1\n2\n1\n5\n3\n4\n0\n0\n0\n0\n0\n" +
                                           Repeat("1,1\n", 20) + Repeat("20\n", 17));
  EXPECT_EQ(Run("62"
                "9"),
            0);
  EXPECT_EQ(pc_->Folder.ReadText("VARN_L2.DFT"), starter);
}

TEST_F(LayoutStudy, DoesNotStartWithoutItsFiles) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"CRT.DRV", "File not found: CRT.DRV"},
      {"VARN_L2.DFT", "File not found: VARN_L2.DFT"},
      {"short", "Input past end of file: VARN_L2.DFT"},
      {"no speed", "Must be above 0: VARN_L2.DFT, line 46"},
      {"no mode", "Not a screen mode: must be 2, 3 or 9: VARN_L2.DFT, line 14"}};
  for (const auto& [change, message] : cases) {
    Restart();
    if (change == "short") pc_->Folder.WriteText("VARN_L2.DFT", "\"a\"\n\"b\"\n");
    if (change.ends_with("DRV") || change.ends_with("DFT")) pc_->Folder.Remove(change);
    if (change.starts_with("no ")) {
      std::vector<std::string> lines = Split(pc_->Folder.ReadText("VARN_L2.DFT"), '\n');
      lines[change == "no speed" ? 45 : 13] = change == "no speed" ? "0" : "4";
      std::string text;
      for (const std::string& line : lines) text += line + "\n";
      pc_->Folder.WriteText("VARN_L2.DFT", text);
    }
    EXPECT_EQ(Run(""), 1) << change;
    EXPECT_EQ(Row(1), message);
    EXPECT_EQ(Row(3), "Hit any key to return to system");
  }
}

TEST_F(LayoutStudy, AFileThatCannotBeRetrievedChangesNothing) {
  pc_->Folder.WriteText("short", "\"<LAYOUT 2>\"\n\"\"\n");
  Run("1b5\n\n"
      "8copy short VARN_L2.DFT\nexit\n"
      "61 "
      "1");
  EXPECT_THAT(Transcript(), HasSubstr("Input past end of file: VARN_L2.DFT"));
  EXPECT_EQ(RowFrom(14, 60), "5");
}

TEST_F(LayoutStudy, SurvivesBadInput) {
  ExpectSurvivesBadInput(RunMainMenu,
                         {.Files = {"CRT.DRV", "VARN_L2.DFT"},
                          .Phrases = {kStart, kTextOutput, kSelfAdjusted, "41 ", "1b99\nc99\n\n",
                                      "231\n\n", "271\n\n", "6164", "?"}});
}

}  // namespace
}  // namespace greenhouse::layout_study
