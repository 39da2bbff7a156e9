/*
 * The whole program is driven from its keyboard here: a test types a string of keys, then reads
 * the screen rows, the transcript, or the files left in the folder. Keys run from the main menu
 * down through the editors and back, usually ending in a run and its two result pages. A string
 * may stop in the middle of a screen, which leaves that screen standing for the checks. Files last
 * from one Run to the next within a test, so what was saved can be seen after a restart.
 */
#include <gmock/gmock.h>

#include "simulation/main_menu.h"
#include "support/bad_input.h"
#include "support/test_pc.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace greenhouse::simulation {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// From the main menu: the utility switches, each typed and the menu left.
const std::string kDeterministic =
    "21"
    "2\n"
    "0";
const std::string kStepByStep =
    "24"
    "1\n"
    "0";
// Output 3 is the trace in DATA.RUN, and 2 is the printer.
const std::string kToFile =
    "22"
    "3\n"
    "0";

// The search resumes one character after each hit, so overlapping matches would count separately.
int Count(const std::string& text, std::string_view word) {
  int count = 0;
  for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1))
    ++count;
  return count;
}

class TransportSimulation : public testing::Test {
 protected:
  /// Starts the program, passes its title screen with Enter and types the keys.
  std::optional<int> Run(const std::string& keys) {
    return pc_.Run(RunSimulationModule, "x\n" + keys);
  }

  std::string Row(int row) const { return pc_.Console.Row(row); }
  const std::string& Transcript() const { return pc_.Console.Transcript(); }
  std::vector<std::string> FileLines(std::string_view name) {
    return Split(pc_.Folder.ReadText(name), '\n');
  }

  // A fresh machine for each test, but shared by all its runs: a second Run starts from the files
  // the first one wrote.
  TestPc pc_;
};

TEST_F(TransportSimulation, ADeterministicRunAgreesWithTheHand) {
  // Forty benches of rows at 3.2 m, one every 300 cmin, each done before the next: the cycle is
  // (40 + 6.4 + 2 x 7.2) / .5263 + 138 on average, and the last ends 46.4 / .5263 + 138 after
  // 12000.
  Run(kDeterministic + "3");
  EXPECT_THAT(Row(3), HasSubstr("   RESULT of the SIMULATION - page 1/2     ▐"));
  EXPECT_THAT(Row(9), EndsWith("arrival time interval :       300.00    Cmin"));
  EXPECT_THAT(Row(12), EndsWith("service time interval :       253.52    Cmin"));
  EXPECT_THAT(Row(14), EndsWith("3.  Number of workers       :         2"));
  EXPECT_THAT(Row(15), EndsWith("4.  Total number of benches :        40"));
  EXPECT_THAT(Row(16), EndsWith("5.  Total elapsed Time      :     12226.16  Cmin"));
  // The mean cycle over the potting time of all workers: 253.52 / (2 x 300) = 0.4225.
  EXPECT_THAT(Row(22), EndsWith("=    0.4225"));
}

TEST_F(TransportSimulation, ShowsWorkersAndQueueOnPageTwo) {
  Run(kDeterministic + "3 ");
  EXPECT_THAT(Row(3), HasSubstr("   RESULT of the SIMULATION - page 2/2     ▐"));
  // Worker 1 is busy for 40 x 253.52 of the 12226.16 cmin, which is 82.945 percent. Worker 2 stays
  // idle because no bench arrives before the last one is done.
  EXPECT_THAT(Row(10), StartsWith("        1               40           82.945"));
  EXPECT_EQ(Row(11), "        2                0            0.000           0.000");
  EXPECT_EQ(Row(16), "         0          0            40             40        100.00");
  EXPECT_THAT(Row(18), StartsWith("    Avg Waiting Time -- ALL benches :"));
  EXPECT_THAT(Row(18), EndsWith(" 0"));
  EXPECT_EQ(Row(23), "    <1> to page 1, <Ctrl+P> to hard dump, others to continue");
}

TEST_F(TransportSimulation, PageOneComesBackOnOneAndTheMenuOnAnyOtherKey) {
  // After the run, a space turns to page 2, 1 goes back to page 1, a space turns again, x leaves
  // for the menu and 6 ends the program with 0.
  EXPECT_EQ(Run(kDeterministic + "3 1 x6"), 0);
  EXPECT_EQ(Count(Transcript(), "page 1/2"), 2);
  EXPECT_EQ(Count(Transcript(), "page 2/2"), 2);
}

TEST_F(TransportSimulation, StepModeWaitsAtEveryEventAndQuitsWithoutResults) {
  Run(kStepByStep + "3\n\nq");
  // Two Enters pass the first two statuses and q quits at the third.
  EXPECT_EQ(Count(Transcript(), "<D> change Default, <U> change Utility"), 3);
  EXPECT_THAT(Transcript(), Not(HasSubstr("RESULT of the SIMULATION")));
  EXPECT_THAT(Row(7), HasSubstr("MAIN CONTROL MENU"));
}

TEST_F(TransportSimulation, TheStatusBoxShowsFourWorkersAndTheQueue) {
  Run(kDeterministic + kStepByStep + "3\n\n");
  // The third status: the second bench has arrived at 600 and the first is done.
  EXPECT_THAT(Row(6), HasSubstr("║     600.00 ║         900.00    ║"));
  EXPECT_THAT(Row(3), HasSubstr("total work load :       40  benches"));
  EXPECT_THAT(
      Row(15),
      HasSubstr("║ No. of bch done by worker      ║      1          0          0         0   ║"));
  EXPECT_THAT(Row(18), HasSubstr("║ Number of bench arrived        ║                2"));
}

TEST_F(TransportSimulation, ATracedRunKeepsEveryStatusAndTheResults) {
  EXPECT_EQ(Run(kDeterministic + kToFile + "3 x6"), 0);
  const std::string trace = pc_.Folder.ReadText("DATA.RUN");
  // A status after the first bench and after each of the 79 events that follow it.
  EXPECT_EQ(Count(trace, "clockTime:"), 80);
  // The name is in lower case here and in capitals above, and both must find the same file.
  const std::vector<std::string> lines = FileLines("data.run");
  EXPECT_EQ(lines[0], "clockTime:     300.00 , next arrival time:     600.00 ");
  EXPECT_EQ(lines[1], "total work load:       40  benches");
  EXPECT_EQ(lines[8], std::string(78, '-'));
  EXPECT_THAT(trace, HasSubstr("\nRESULTs  : PAGE 1\n  mean POTTING Time :    300.00  Cmin  \n"));
  EXPECT_THAT(trace, HasSubstr("\n** BF (Balancing Factor)  =      0.4225 \n"));
  EXPECT_THAT(trace, HasSubstr("\nAvg Waiting Time -- ALL benches :             0 \n"));
  // ReadText gives lines that end in a bare line feed, so the carriage return can only be checked
  // on the bytes.
  EXPECT_THAT(pc_.Folder.ReadBytes("DATA.RUN"), HasSubstr("benches\r\n"));
}

TEST_F(TransportSimulation, SwitchingToTheFileInMidRunOpensIt) {
  Run(kStepByStep +
      "3u"
      "2"
      "3\n"
      "0"
      " x6");
  ASSERT_TRUE(pc_.Folder.Exists("DATA.RUN"));
  // One status less than the 80 of a full run, because the first was shown before the switch. Step
  // by step is still on, yet the statuses sent to the file do not wait for a key each: three keys
  // are left for 79 of them.
  EXPECT_EQ(Count(pc_.Folder.ReadText("DATA.RUN"), "clockTime:"), 79);
  EXPECT_THAT(pc_.Folder.ReadText("DATA.RUN"), HasSubstr("RESULTs  : PAGE 2"));
}

TEST_F(TransportSimulation, ThePrinterGetsTheStatusAndAnyOtherOutputNothing) {
  Run("22"
      "2\n"
      "03"
      " ");
  EXPECT_THAT(Transcript(), HasSubstr("Press <Enter> after the PRINTER is ready"));
  EXPECT_EQ(Count(pc_.Folder.ReadText("LPT1.PRN"), "total work load:       40  benches"), 80);

  // 7 names no output, so no status box is drawn and the run goes straight to its results.
  Run("22"
      "7\n"
      "03");
  EXPECT_THAT(Transcript(), Not(HasSubstr("╔")));
  EXPECT_THAT(Row(3), HasSubstr("page 1/2"));
}

TEST_F(TransportSimulation, ASwitchOfManyDigitsStaysInItsRow) {
  // Eleven columns from 70: -123456789, kept as -123456792, shows as -123456790.
  Run("21"
      "-123456789\n");
  EXPECT_EQ(Row(13).substr(68), " -123456790");
  // The field ends at the last column of the screen, so one character more would spill into this
  // row.
  EXPECT_THAT(Row(14), StartsWith(Blanks(12) + "2. output to SCREEN"));
  Run("21"
      "-123456789\n"
      "0"
      "2");
  EXPECT_EQ(Row(13).substr(69), "-123456790");
  EXPECT_THAT(Row(14), StartsWith(Blanks(12) + "2. output to SCREEN"));
}

TEST_F(TransportSimulation, ABalancingFactorWithoutPottingTimeSaysSoWithinItsRow) {
  // A potting machine that takes no time.
  Run(kDeterministic + "112" + "1" + "0\n" + "0" + "00" + "3");
  EXPECT_THAT(Row(3), HasSubstr("page 1/2"));
  // The factor divides by the potting time, so with a mean of 0 the page prints words in place of
  // a number.
  EXPECT_EQ(Row(22), Blanks(42) + "=  undefined: no potting time");
  EXPECT_EQ(Row(23), "");
}

TEST_F(TransportSimulation, TenWorkersCanReadEveryLineOfPageTwo) {
  // Ten workers fill the page down to row 19, so the queue figures move to a second screen. This
  // run stops at the first screen, and the next one types one more space to reach the second.
  Run("114"
      "1"
      "10\n"
      "0"
      "00"
      "3 ");
  EXPECT_THAT(Row(19), StartsWith("       10"));
  EXPECT_THAT(Row(24), HasSubstr("Press any key to continue..."));
  Run("114"
      "1"
      "10\n"
      "0"
      "00"
      "3  ");
  EXPECT_THAT(Row(3), HasSubstr("page 2/2"));
  EXPECT_THAT(Row(7), HasSubstr("SIZE OF QUEUE"));
  EXPECT_THAT(Row(12), HasSubstr("Avg Waiting Time -- ALL benches"));
  EXPECT_THAT(Row(13), HasSubstr("AVG Waiting Time -- UNITs entering QUEUE"));
}

TEST_F(TransportSimulation, TheLayoutEditorTakesWholeCountsAndWritesOnlyAfterAChange) {
  std::string layout = pc_.Folder.ReadText("sim_lay.dft");
  // The label works as a marker: the reader accepts any text there, while a write puts the
  // standard label back. It survives a visit without changes and is gone after the first edit.
  pc_.Folder.WriteText("sim_lay.dft", layout.replace(0, layout.find('\n'), "odd label"));
  Run("111"
      "\n"
      "0");
  EXPECT_EQ(FileLines("sim_lay.dft")[0], "odd label");
  Run("111"
      "2"
      "3.7\n4\n"
      "0");
  EXPECT_THAT(Transcript(), HasSubstr("Must be a whole number from 0 to 32767"));
  EXPECT_EQ(FileLines("sim_lay.dft")[0], "---transp distance in shed-----");
  EXPECT_EQ(FileLines("sim_lay.dft")[3], "      4.000          1.600          0.400");
  Run("111"
      "2"
      "2.5\n2\n"
      "0");
  EXPECT_EQ(FileLines("sim_lay.dft")[3], "      2.000          1.600          0.400");
}

TEST(TransportSimulationWorkers, AreTypedAsAWholeNumberFromOneToTen) {
  // The starter file has 2 workers. A refused answer is followed by an empty line, which keeps 2.
  const std::pair<std::string_view, std::string_view> answers[] = {
      {"3", "3"},
      {" 3 ", "3"},
      {"1e1", "10"},
      {"", "2"},
      {"10", "10"},
      {"11", "Must be a whole number from 1 to 10"},
      {"0", "Must be a whole number from 1 to 10"},
      {"-5", "Must be a whole number from 1 to 10"},
      {"2.5", "Must be a whole number from 1 to 10"},
      {"1,000", "Must be a whole number from 1 to 10 in digits alone"},
      {"Y", "Must be a whole number from 1 to 10 in digits alone"},
      {"abc", "Must be a whole number from 1 to 10 in digits alone"},
      {"5%", "Must be a whole number from 1 to 10 in digits alone"},
  };
  for (const auto& [answer, outcome] : answers) {
    // A new machine for each answer, so that a refused one falls back on the starter's 2 and not
    // on a number saved by the answer before it.
    TestPc pc;
    pc.Run(RunSimulationModule, "x\n1141" + std::string(answer) + "\n\n0");
    // The second column is either the message of a refusal or the number that must reach the file.
    const bool refused = outcome.starts_with("Must");
    EXPECT_EQ(pc.Console.Beeps() > 0, refused) << answer;
    if (refused) {
      // The line end closes the match, so the shorter message cannot pass for the one that goes on
      // with "in digits alone".
      EXPECT_THAT(pc.Console.Transcript(), HasSubstr(std::string(outcome) + "\n")) << answer;
    }
    const std::string workers = refused ? "2" : std::string(outcome);
    EXPECT_EQ(Split(pc.Folder.ReadText("sim_seq.dft"), '\n')[1], AlignRight(workers, 7)) << answer;
  }
}

TEST_F(TransportSimulation, RowDistancesFromTheFileSurviveStartUp) {
  std::string layout = pc_.Folder.ReadText("sim_lay.dft");
  // The first match is the distance of row 1. The new text has the same 11 characters, which keeps
  // the columns of the file. Defaults recomputed at start-up would show 3.2 again.
  layout.replace(layout.find("      3.200"), 11, "      7.500");
  pc_.Folder.WriteText("sim_lay.dft", layout);
  Run("111"
      "6"
      "*\n");
  EXPECT_EQ(Row(10), "              |TO row 1       7.5      |TO row 11      16");
}

TEST_F(TransportSimulation, ALargeDistanceStaysInItsColumn) {
  // Ten columns from 30 to the label of the second column at 40.
  Run("111"
      "6"
      "*\n"
      "e"
      "123456789\n");
  // The number does not fit as plain digits and turns to an exponent, which leaves a blank before
  // the next label.
  EXPECT_EQ(Row(10), Blanks(14) + "|TO row 1" + Blanks(7) + "1.23E+08 |TO row 11      16");
}

TEST_F(TransportSimulation, BenchCountsOfTheRowsAreWholeNumbers) {
  Run("111"
      "5"
      "*\n"
      "e"
      "12.6\n13\n" +
      Repeat("\n", 19) +
      "\n"
      " "
      "0");
  EXPECT_THAT(Transcript(),
              HasSubstr("about No. of benches in each row: <E>dit, <Enter> to continue"));
  // Six lines come first, then a label line and a value line for each row: row 1 has its values at
  // index 7, row 2 at 9 and row 44 at 93.
  EXPECT_EQ(FileLines("sim_lay.dft")[7], "      3.200         13.000   ");
  EXPECT_EQ(FileLines("sim_lay.dft")[9], "      3.200         10.000   ");
  EXPECT_THAT(Transcript(), HasSubstr("Must be a whole number from 0 to 32767"));
}

TEST_F(TransportSimulation, AddedRowsGetTheDefaultDistances) {
  Run("111"
      "6"
      "44\n"
      "6"
      "*\n"
      "\n"
      "\n");
  // 2 x 3 + .4 = 6.4, x 21 = 134.40000915527344 to the nearest single, / 2 = 67.200005, which
  // its eight places show as 67.20001.
  EXPECT_EQ(Row(10), "              |TO row 41      67.20001");
  // Rows 41 to 44 take screen rows 10 to 13 of the third page, so nothing may follow them.
  EXPECT_EQ(Row(14), "");
  Run("111"
      "6"
      "44\n"
      "0");
  EXPECT_EQ(FileLines("sim_lay.dft").size(), 6 + 2 * 44);
  EXPECT_EQ(FileLines("sim_lay.dft")[93], "     67.200         10.000   ");
}

TEST_F(TransportSimulation, OnlyTheWorkersEditorRecomputesTheRows) {
  std::string layout = pc_.Folder.ReadText("sim_lay.dft");
  layout.replace(layout.find("      3.200"), 11, "      7.500");
  pc_.Folder.WriteText("sim_lay.dft", layout);
  Run("111"
      "5"
      "12\n"
      "0"
      "4"
      "2"
      "12\n"
      "0"
      "1"
      "6"
      "*\n");
  // The visit to the workers editor has put row 1 back to 3.2, though the layout file says 7.5.
  EXPECT_EQ(Row(10), "              |TO row 1       3.2      |TO row 11      16");
  Run("111"
      "5"
      "12\n"
      "0"
      "1"
      "6"
      "*\n");
  // The run before ended inside the layout editor without saving its recomputed rows, so the file
  // still holds 7.5, and changing the benches per row there leaves it alone.
  EXPECT_THAT(Row(10), HasSubstr("|TO row 1       7.5"));
  Run("111"
      "5"
      "12\n"
      "0"
      "4");
  EXPECT_THAT(Row(13), EndsWith(" 12"));  // One number of benches per row for both editors.
}

TEST_F(TransportSimulation, TheWorkSequenceGridEditsACellByItsNumbers) {
  Run("114"
      "3"
      "7\n"
      "e2"
      "3\n"
      "2\n"
      "1\n"
      "9\n"
      "0\n"
      "\n"
      "0");
  EXPECT_THAT(Transcript(), HasSubstr("Must be a whole number from 0 to 2"));
  // Four lines come first, then a label and a value for each step, which puts step 7 at indexes 16
  // and 17.
  const std::vector<std::string> lines = FileLines("sim_seq.dft");
  ASSERT_EQ(lines.size(), 4 + 2 * 7);
  EXPECT_EQ(lines[3], "      7");
  EXPECT_EQ(lines[16], "----work sequence     7 ----");
  EXPECT_EQ(lines[17], "      9");
  Run("114"
      "3"
      "7\n");
  // The steps added get the rows of their own numbers.
  EXPECT_EQ(Row(6), "X= 1 ->  row  1       row  2       row  3       row  4       row  5");
  EXPECT_EQ(Row(7), "X= 2 ->  row  6       row  9");
}

TEST_F(TransportSimulation, AFullGridKeepsItsLastLineAboveTheQuestions) {
  Run("114"
      "3"
      "80\n");
  // 80 steps make 16 lines of five. The first stands in row 6, so the last is in row 21, directly
  // above the questions.
  EXPECT_THAT(Row(21), StartsWith("X= 16 -> row  76"));
  EXPECT_THAT(Row(22), HasSubstr("sequence : X-Y from"));
  EXPECT_THAT(Row(24), HasSubstr("<E>dit, <Enter> to continue"));
}

TEST_F(TransportSimulation, ARunRefusesAStepBeyondTheRows) {
  Run("114"
      "4"
      "e1"
      "50\n\n\n\n"
      "\n"
      "0"
      "00"
      "3");
  EXPECT_THAT(Transcript(),
              HasSubstr("Step 1 of the work sequence names row 50, and the rows are 1 to 40"));
  // The editor saves row 50 all the same, and the step is refused only when a run starts.
  EXPECT_EQ(FileLines("sim_seq.dft")[5], "     50");
}

TEST_F(TransportSimulation, APoissonRunKeepsThePottingDeviation) {
  Run("23"
      "1\n"
      "0"
      "112"
      "2"
      "5\n"
      "000"
      "3 x"
      "112");
  EXPECT_THAT(Transcript(), HasSubstr("page 2/2"));
  // A Poisson takes no deviation of its own, so the run must leave the typed 5 in the inputs for a
  // later normal one.
  EXPECT_THAT(Row(13), EndsWith(" 5"));
}

TEST_F(TransportSimulation, TheUtilityMenuTakesOnlyTwoDistributions) {
  Run("23"
      "3\n"
      "1\n");
  EXPECT_THAT(Transcript(), HasSubstr("Must be a whole number from 1 to 2"));
  EXPECT_THAT(Row(15), StartsWith("            3. use POISSON / NORMAL distribution"));
  EXPECT_EQ(Row(15).substr(68), "  1");
}

TEST_F(TransportSimulation, TheGeneratorTestDrawsAndTabulatesASample) {
  // The two empty answers keep the mean of 10 and the 100 trials offered.
  Run("41"
      "\n"
      "\n");
  ASSERT_NE(pc_.Console.Picture(), nullptr);
  EXPECT_EQ(pc_.Console.Picture()->Mode(), GraphicsMode::kSixteenColour);
  EXPECT_EQ(Row(1), "expected  mean  =      10.0000");
  EXPECT_EQ(Row(3), "number of trial =     100");
  Run("41"
      "\n"
      "\n"
      " ");
  EXPECT_THAT(Row(3), HasSubstr("▌             MONTE CARLO outcomes after < 100 > trials   "));
  EXPECT_THAT(Row(15), StartsWith("        4"));
  // Outcome 4 gets the draws 2 to 3, since 99 x (.0103 + .005) is 1.5 and 99 x (.0293 + .005) is
  // 3.4, both cut to whole numbers.
  EXPECT_THAT(Row(15), EndsWith("0.01892          2        3"));
}

TEST_F(TransportSimulation, TheGeneratorTestShowsALargePoissonMeanAroundIt) {
  Run("41"
      "300\n"
      "1000\n");
  // The label before the number is 18 characters long.
  const float simulated = LeadingNumber(Row(2).substr(18));
  EXPECT_NEAR(simulated, 300, 2);
}

TEST_F(TransportSimulation, TheGeneratorTestShowsATypedMeanAsTheDecimalItStandsFor) {
  // 123456789 is kept in single precision as 123456792, which stands for 123456790; the field
  // of four decimals takes one blank before it and keeps two.
  Run("41"
      "123456789\n"
      "1\n");
  EXPECT_EQ(Row(1), "expected  mean  = 123456790.00");
}

TEST_F(TransportSimulation, TheGraphTakesTheModeOfTheDisplay) {
  // A name in lower case is recognised too, and a lone comma, which names no display, gets the
  // same mode as VGA.
  for (const auto& [display, mode] : {std::pair{"cga", GraphicsMode::kTwoColour},
                                      {"MONO", GraphicsMode::kMonochrome},
                                      {",", GraphicsMode::kSixteenColour},
                                      {"VGA", GraphicsMode::kSixteenColour}}) {
    pc_.Folder.WriteText("CRT.DRV", display);
    Run("41\n\n");
    ASSERT_NE(pc_.Console.Picture(), nullptr);
    EXPECT_EQ(pc_.Console.Picture()->Mode(), mode) << display;
  }
}

TEST_F(TransportSimulation, StartsTheViewerAndTheCommandPrompt) {
  EXPECT_EQ(Run("124"
                "00"
                "5"
                "EXIT\n"
                "6"),
            0);
  // The viewer is the one program started: the command prompt adds nothing to this list, and EXIT
  // returns from it to the menu.
  EXPECT_EQ(pc_.Launcher.Started, std::vector<std::string>{"list"});
}

TEST_F(TransportSimulation, EndsAtStartUpWithoutItsFiles) {
  pc_.Folder.Remove("sim_seq.dft");
  EXPECT_EQ(Run(""), 1);
  EXPECT_EQ(Row(1), "File not found: sim_seq.dft");
}

TEST_F(TransportSimulation, AFailedWriteKeepsTheValues) {
  pc_.Folder.FailWrites();
  // Leaving the editor tries to save and fails. The space passes the message, and 3 opens the same
  // editor again, where the typed 2 must still stand.
  Run("113"
      "1"
      "2\n"
      "0"
      " 3");
  EXPECT_THAT(Transcript(), HasSubstr("Disk full"));
  EXPECT_THAT(Row(11), EndsWith(" 2"));
}

TEST_F(TransportSimulation, DefaultValuesTakeTheWorkersFromTheirFile) {
  std::string layout = pc_.Folder.ReadText("sim_lay.dft");
  pc_.Folder.WriteText("sim_lay.dft",
                       layout.replace(layout.find("     20.000"), 11, "     25.000"));
  std::string sequence = pc_.Folder.ReadText("sim_seq.dft");
  pc_.Folder.WriteText("sim_seq.dft", sequence.replace(sequence.find("      2"), 7, "      3"));
  Run("1311");
  // The file now says 25, so a 20 here shows the built-in layout value and not the one read.
  EXPECT_THAT(Row(12), EndsWith(" 20"));
  Run("1314");
  // The workers have no such built-in value on this screen: the 3 comes from the changed sequence
  // file.
  EXPECT_THAT(Row(12), EndsWith(" 3"));
}

TEST_F(TransportSimulation, SurvivesBadInput) {
  // The phrases lead past the menus into runs, the generator test and the workers editor, and EXIT
  // gives a way out of the command prompt.
  ExpectSurvivesBadInput(
      RunSimulationModule,
      {.Files = {"sim_lay.dft", "sim_dev.dft", "sim_seq.dft", "CRT.DRV"},
       .Phrases = {kDeterministic, kStepByStep, kToFile, "3", "41\n\n", "114", "EXIT\n"}});
}

}  // namespace
}  // namespace greenhouse::simulation
