/*
 * Types keys into the whole layout program on a simulated PC and checks the screen, the files and
 * the exit code. Run feeds one script from the title screen on; a script may stop in the middle of
 * a prompt, and the rows then show what is waiting there. Menu digits act at once, while numbers
 * and names need Enter, so "1110\n" is menu 1, tool 1 and item 10. Row reads the last screen and
 * Transcript what was shown before it. Tests that save, edit and retrieve a file rely on the
 * folder lasting from one Run to the next.
 */
#include <gmock/gmock.h>

#include "layout_sizing/main_menu.h"
#include "support/bad_input.h"
#include "support/test_pc.h"

namespace greenhouse::layout_sizing {
namespace {

using testing::HasSubstr;
using testing::Not;

// The search resumes one character after each hit, so overlapping hits count too: "aa" is in "aaa"
// twice.
int Count(const std::string& text, std::string_view word) {
  int count = 0;
  for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1))
    ++count;
  return count;
}

// The keys from the sizing-tools menu through one pass of a tool, with nothing changed.
const std::string kLayoutRun = "1\n\n\n\n\n{Esc}";
// Both constants begin with the digit that picks the tool. A test that has already opened the tool
// drops it with substr(1).
const std::string kSearchUpToTheChoice = "2\n\n\n\n\n  ";

// GoogleTest builds a new fixture for each test, so tests share no PC, but all calls of Run within
// one test use the same one.
class LayoutSizing : public testing::Test {
 protected:
  /// Starts the program, passes its title screen and types the keys.
  std::optional<int> Run(const std::string& keys) { return pc_.Run(RunLayoutModule, " " + keys); }

  // Blanks at the start of a row are kept and there is no padding at its end, so an empty row
  // equals "".
  std::string Row(int row) const { return pc_.Console.Row(row); }
  // Grows over all runs of a test and still holds messages that have since left the screen.
  const std::string& Transcript() const { return pc_.Console.Transcript(); }

  TestPc pc_;
};

TEST_F(LayoutSizing, LaysOutTheBuiltInBench) {
  Run("11\n\n\n\n\n");
  EXPECT_EQ(Row(19), "   Final X , A , L , W     =   3.00 ,   1.60 ,  64.00 ,  67.20  <m>");
  EXPECT_EQ(Row(20), "   No. of Bchs/ROW  =    20 ,  No. of ROWS  =    40");
  // 20 x 40 = 800 benches of 4.8 m2 cover 3840 of 4300.8 m2. On the next row the total is 1600 +
  // 1104 minutes.
  EXPECT_EQ(Row(21), "   Space Util.  =  89.29  <%>");
  EXPECT_EQ(Row(22), "   TTT =    1600.00 , TRT =    1104.00 , TOPT=    2704.00  <min>");
}

TEST_F(LayoutSizing, AHugeHouseShowsItsRelocationTimeAsTheDecimalItStandsFor) {
  // 99999 x 99999 m: 62496 rows of 31248 benches, 1952875008 benches, each relocated in 69 + 69
  // cmin: 2694967511.04 min, kept in single precision as 2694967552, which stands for
  // 2694967600; its ten places hold it without decimals.
  Run("11"
      "5\n99999\n"
      "6\n99999\n"
      "\n\n\n\n\n");
  EXPECT_EQ(Row(20), "   No. of Bchs/ROW  = 31248 ,  No. of ROWS  = 62496");
  // Single-precision values of this size lie 256 apart, so 2694967600, only 48 above the stored
  // value, still reads back as the same number.
  EXPECT_THAT(Row(22), testing::HasSubstr(", TRT = 2694967600 ,"));
}

TEST_F(LayoutSizing, RefusesWhatTheModelCannotUse) {
  Run("11"
      "11\n"
      "7\n0\n\n"
      "2\n4\n\n "
      "\n5\n");
  EXPECT_THAT(Transcript(), HasSubstr("Must be above 0"));
  EXPECT_THAT(Transcript(), HasSubstr("maximum BENCH WIDTH must <= WIDTH OF MAINPATH"));
  // The bench width of 4 is cut to the 3.2 m of the main path; it does not go back to 1.6.
  EXPECT_THAT(Row(8), testing::EndsWith(" 3.2"));
  EXPECT_EQ(Row(24), " Must be a whole number from 0 to 4");
  // One beep for each refused entry: 11, 0, 4 and 5.
  EXPECT_EQ(pc_.Console.Beeps(), 4);
}

TEST_F(LayoutSizing, EveryEditorTakesOnlyTheWholeLayoutTypes1To4) {
  struct Case {
    std::string Keys;
    int Row;
    std::string Shown;
  };
  // A fraction, a value below the range and one above it: each editor must refuse three times
  // before it takes the 3.
  const std::string refused = "2.5\n0\n5\n";
  for (const Case& editor : {
           // Tool 1, item 10, and its layout: type 3 has one block of 64 / 1.6 benches a row.
           Case{"1110\n" + refused + "3\n\n\n\n\n\n", 20,
                "   No. of Bchs/ROW  =    40 ,  No. of ROWS  =    20"},
           Case{"1212\n" + refused + "3\n", 18, "TYPE of the GREENHOUSE LAYOUT,     <1:4>   *  3"},
           Case{"212\n" + refused + "3\n\n\n\n\nq\n1", 15,
                " GH  1 :   64.00     67.20     20.00      3.20        3"},
       }) {
    // The transcript still holds the refusals of the earlier editors, so only the increase counts.
    const int before = Count(Transcript(), "Must be a whole number from 1 to 4");
    Run(editor.Keys);
    EXPECT_EQ(Count(Transcript(), "Must be a whole number from 1 to 4"), before + 3) << editor.Keys;
    EXPECT_THAT(Row(editor.Row), testing::EndsWith(editor.Shown)) << editor.Keys;
  }
}

TEST_F(LayoutSizing, TheFileTakesTheSameLayoutTypesAsTheEditors) {
  struct Case {
    int Line;  // From 0: the working type, then that of greenhouse 1.
    std::string Numbers;
    std::string Refusal;
  };
  for (const Case& file : {Case{7, "    2       2.5", "VARN_L1.DFT, line 8"},
                           Case{15, "    5", "VARN_L1.DFT, line 16"}, Case{15, "    0", ""}}) {
    // Editing a file the program has just saved leaves every other line valid, so a refusal can
    // only come from the changed one.
    Run("3\n7");
    std::vector<std::string> lines = Split(pc_.Folder.ReadText("VARN_L1.DFT"), '\n');
    lines[file.Line] = file.Numbers;
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    pc_.Folder.WriteText("VARN_L1.DFT", text);
    Run("4\n 211");
    if (file.Refusal.empty()) {
      EXPECT_THAT(Transcript(),
                  HasSubstr(" GH  1 :   64.00     67.20     20.00      3.20        0"));
    } else {
      EXPECT_THAT(Transcript(), HasSubstr("Must be a whole number from 1 to 4: " + file.Refusal));
    }
  }
}

TEST_F(LayoutSizing, AStarShowsThePicturesInTheModeOfTheDisplay) {
  for (const auto& [display, mode] :
       {std::pair{"EGA", GraphicsMode::kTwoColour}, {"VGA", GraphicsMode::kMonochrome}}) {
    // The display type is read at the start, so it must be written before Run.
    pc_.Folder.WriteText("CRT.DRV", display);
    Run("111\n*\n");
    // ASSERT ends the test here, before the next line would use a null picture.
    ASSERT_NE(pc_.Console.Picture(), nullptr);
    EXPECT_EQ(pc_.Console.Picture()->Mode(), mode);
  }
}

TEST_F(LayoutSizing, QuittingAToolKeepsAllTenRuns) {
  // Eleven full runs, then both tools opened and quit. Run n stands on row 12 + n, so row 22 shows
  // whether the tenth is intact.
  Run("1" + Repeat(kLayoutRun, 11) + "1q\n2q\n3");
  EXPECT_EQ(Row(22),
            " 10  1  3.000x 1.600  64x 67  800   40  20   89.29  1600.00  1104.00  2704.00");
}

TEST_F(LayoutSizing, OnlyAShownRunThatHoldsABenchCanBeSelected) {
  // A bench of 70 m does not fit into 64 m. After the first selection two runs are shown, and the
  // third record still holds the 3 m bench.
  const auto tool_run = [](std::string_view length) {
    // The first 1 picks the tool and "1\n" its first item, the bench length.
    return "11\n" + std::string(length) + "\n\n\n\n\n\n{Esc}";
  };
  // The first 3 finds no runs. Run 1 is then selected and a 70 m run added. At the last prompt 2
  // is refused as empty and 3 as not shown, before 1 is taken.
  Run("13 " + tool_run("6.2") + tool_run("70") + tool_run("3") + "3 1" + tool_run("70") +
      "3 "
      "2"
      "3"
      "1"
      "3");
  EXPECT_THAT(Transcript(), HasSubstr("No run holds a bench to select"));
  EXPECT_THAT(Transcript(), HasSubstr("That run holds no bench"));
  EXPECT_THAT(Transcript(), HasSubstr("Only runs 1 to 2 are shown"));
  EXPECT_THAT(Row(13), testing::StartsWith("  1  1  6.200x 1.600"));
  // Selecting a run leaves it as the only one shown.
  EXPECT_EQ(Row(14), "");
}

TEST_F(LayoutSizing, TheChosenSolutionBecomesTheWorkingBench) {
  // One length, and the widths 32 / 10 and 32 / 11.
  Run("12"
      "8\n3\n"
      "10\n3\n"
      "11\n2.9\n" +
      kSearchUpToTheChoice.substr(1) + "11\n3\n7\n{Esc}1");
  EXPECT_THAT(Transcript(),
              HasSubstr("  6     3.000x 3.200    89.29          0   22.53          0           0"));
  // Two candidates fill entries 1 and 2 by utilisation and 6 and 7 by operating time. So 11 is out
  // of range, 3 is empty and 7 is the second width, 32 / 11 = 2.9091.
  EXPECT_THAT(Transcript(), HasSubstr("Must be a whole number from 1 to 10"));
  EXPECT_THAT(Transcript(), HasSubstr("That entry holds no bench"));
  EXPECT_THAT(Row(8), testing::EndsWith(" 2.9091"));
}

TEST_F(LayoutSizing, ASearchWithoutCandidatesSaysSoAndReturns) {
  Run("12"
      "2\n3.2\n"
      "\n\n\n\n\n ");
  EXPECT_THAT(Transcript(), HasSubstr("No bench within these limits fits"));
  // The blank after the message leads back to a menu, not to the choice of a solution.
  EXPECT_THAT(Row(23), HasSubstr("select your option"));
}

TEST_F(LayoutSizing, ReevaluatesInEveryGreenhouseThatHasSpeeds) {
  const std::string keep_greenhouse = "\n\n\n\n\n";
  Run("212"
      "11\n10\n" +
      Repeat(keep_greenhouse, 2) +
      "\n4\n30\n20\n5\n2\nq\n"
      "1 0"
      "3c\n\n");
  EXPECT_THAT(Transcript(), HasSubstr(" GH  3 :   30.00     20.00      5.00      2.00        4"));
  EXPECT_THAT(Transcript(), HasSubstr(" GH 10 :"));
  // 460.80 is the floor left without benches: 4300.80 - 3840.
  EXPECT_EQ(Row(13), "      No.   2   type  1    89.29          460.80     1600.00       1104.00");
  EXPECT_THAT(Row(14), HasSubstr("No.   3   has no speeds yet"));
  EXPECT_THAT(Row(15), HasSubstr("No.   4   has no size yet"));
  // Greenhouses 1 and 2 have equal figures and alone enter the sum: 2 x 460.80, 2 x 1600 and 2 x
  // 1104. Those without speeds or size add nothing.
  EXPECT_THAT(Row(22), HasSubstr("SUM :     921.60     3200.00       2208.00"));
}

TEST_F(LayoutSizing, SelectsAmongReevaluatedBenches) {
  Run("23c\n\n"
      "y4\n2\n"
      "ny"
      "12");
  EXPECT_THAT(Transcript(), HasSubstr("That run holds no bench"));
  EXPECT_THAT(Row(23), HasSubstr("select run   2, new bench size is  (  3.00x  1.60)"));
}

TEST_F(LayoutSizing, SavesTheBuiltInValues) {
  EXPECT_EQ(Run("3\n7"), 0);
  const std::vector<std::string> lines = Split(pc_.Folder.ReadText("VARN_L1.DFT"), '\n');
  ASSERT_EQ(lines.size(), 32);
  EXPECT_EQ(lines[1], "    3.00      1.60     64.00     67.20  ");
  EXPECT_EQ(lines[3], "    3.20      0.40     20.00       20.00  ");
  EXPECT_EQ(lines[9], "   69.00     69.00  ");
  EXPECT_EQ(lines[14], "GH  1 :  GHTYPE   ");
  EXPECT_EQ(lines[31], "    7.00      5.50    2   0.7656 ");
}

TEST_F(LayoutSizing, AFileReadsBackWithAnyRelocationCount) {
  // 0 asks for no relocation times and 2.5 for two, so the saved file varies and the reader must
  // follow what the writer wrote.
  for (const std::string count : {"0\n", "2.5\n\n\n"}) {
    Run("11"
        "5\n50\n"
        "\n" +
        count +
        "\n{Esc}0"
        "3first\n"
        "5"
        "4first\n"
        "3second\n");
    EXPECT_THAT(Transcript(), Not(HasSubstr("press any key")));
    // Two files of built-in values would be equal as well; 50.00 proves that the typed value went
    // through both.
    EXPECT_THAT(pc_.Folder.ReadText("second"), HasSubstr("50.00"));
    EXPECT_EQ(pc_.Folder.ReadText("second"), pc_.Folder.ReadText("first"));
  }
}

TEST_F(LayoutSizing, AFailedRetrieveOrSaveChangesNothing) {
  // The file ends after four numbers. Had they been stored as they were read, the bench length on
  // row 7 would now be 9 and not 3.
  pc_.Folder.WriteText("short", "label\n9 9 9 9\n");
  Run("4short\n "
      "4none\n "
      "3../x\n "
      "11");
  EXPECT_THAT(Transcript(), HasSubstr("Input past end of file: short"));
  EXPECT_THAT(Transcript(), HasSubstr("File not found: none"));
  EXPECT_THAT(Transcript(), HasSubstr("Bad file name: ../x"));
  EXPECT_THAT(Row(7), testing::EndsWith(" 3"));
}

TEST_F(LayoutSizing, TheGreenhouseCountIsAWholeNumberFromOneToTen) {
  // Text that is not a plain number, such as "1,000" or "Y", gets the longer message; a number
  // that is out of range or not whole gets the shorter one.
  const std::pair<std::string, std::string> refused[] = {
      {"1,000", "Must be a whole number from 1 to 10 in digits alone, or Q"},
      {"1000", "Must be a whole number from 1 to 10"},
      {"11", "Must be a whole number from 1 to 10"},
      {"2.5", "Must be a whole number from 1 to 10"},
      {"Y", "Must be a whole number from 1 to 10 in digits alone, or Q"},
  };
  for (const auto& [answer, reason] : refused) {
    Run("212" + answer + "\n");
    EXPECT_EQ(pc_.Console.Notice(), reason) << answer;
    // After a refusal the prompt offers the former count again.
    EXPECT_EQ(Row(23), "  How many Greenhouses ? 2") << answer;
  }
  Run("212"
      " 3 \n");
  // Blanks around the number are ignored, and the next question shows that 3 was taken.
  EXPECT_EQ(Row(23), "  What kind of LAYOUT in Greenhouse #  1  : Type ? 1");
}

TEST_F(LayoutSizing, AFileNameTypedOverALongerOneShowsAsTyped) {
  // The prompt first offers VARN_L1.DFT, 11 characters; the 9 typed here must leave none of its
  // tail behind.
  Run("4NOSUCH.DF");
  EXPECT_EQ(Row(23), "FILE NAME --> recall data from :? NOSUCH.DF");
  Run("4NOSUCH.DFT\n");
  EXPECT_THAT(Transcript(), HasSubstr("NOSUCH.DFT"));
}

TEST_F(LayoutSizing, AFileNameTooLongForTheMessageKeepsItsStartAndEnd) {
  const std::string name = "START" + std::string(235, 'x') + "E.DFT";  // 245 characters
  Run("4" + name + "\n");
  // Three rows of 78 with a blank before each: the name keeps 69 characters of its start and 68 of
  // its end, so that " - press any key" ends the third row.
  EXPECT_EQ(Row(22), " Bad file name:");
  // 69 + 3 + 6 = 78 fills this row. The other 62 characters of the end and the 16 of " - press any
  // key" fill the next.
  EXPECT_EQ(Row(23), " START" + std::string(64, 'x') + "..." + std::string(6, 'x'));
  EXPECT_EQ(Row(24), " " + std::string(57, 'x') + "E.DFT - press any key");
}

TEST_F(LayoutSizing, DoesNotStartWithoutTheDisplayTypeFile) {
  pc_.Folder.Remove("CRT.DRV");
  // Even with no keys given, Run types one blank, which answers the "Hit any key" below.
  EXPECT_EQ(Run(""), 1);
  EXPECT_EQ(Row(1), "File not found: CRT.DRV");
  EXPECT_EQ(Row(3), "Hit any key to return to system");
}

TEST_F(LayoutSizing, SurvivesBadInput) {
  // The two constants start from the sizing-tools menu, so they make a full pass only when typed
  // there.
  ExpectSurvivesBadInput(RunLayoutModule, {.Files = {"CRT.DRV", "VARN_L1.DFT"},
                                           .Phrases = {kLayoutRun, kSearchUpToTheChoice, "Q\n003\n",
                                                       "Q\n004\n", "EXIT\n"}});
}

}  // namespace
}  // namespace greenhouse::layout_sizing
