/*
 * Drives the console and the command prompt from scripted keys and compares the screen rows,
 * transcript or files that result with expected text. A script that runs out while a key is
 * awaited ends the run: RunUntilKeysEnd then gives false and TestPc::Run gives nullopt, so a test
 * can look at the screen in the middle of a prompt. The command tests wrap one command line as a
 * program, whose status tells whether the command succeeded.
 */
#include <gmock/gmock.h>

#include "platform/commands.h"
#include "support/test_pc.h"
#include "text/strings.h"

namespace greenhouse {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

TEST(Screen, WrapsOnlyWhenMoreFollowsAndScrollsAboveRow25) {
  ScriptedConsole console;
  console.PrintAt(25, 1, "status");
  // The 80 x fill row 22 exactly, and the line feed after them must not leave a blank row. The
  // 81st y wraps to row 24, the tab takes z to column 9, and the last line feed scrolls rows 1 to
  // 24 up by one. So the x end on row 21, while row 25 stays.
  console.PrintAt(22, 1, Repeat("x", 80) + "\n" + Repeat("y", 81) + "\tz\n");
  EXPECT_EQ(console.Row(21), Repeat("x", 80));
  EXPECT_EQ(console.Row(22), Repeat("y", 80));
  EXPECT_EQ(console.Row(23), "y       z");
  EXPECT_EQ(console.Row(24), "");
  EXPECT_EQ(console.Row(25), "status");
}

TEST(ReadLine, ShowsOnlyWhatIsTypedInThePlaceOfTheOldValue) {
  struct Case {
    std::string_view Shown;  // from column 11, where the line is read
    std::string_view Keys;
    std::string_view Seen;  // from column 11, while the last key is waited for
  };
  // The first key clears the old value but not the unit or frame after it, which keeps its column:
  // "  1.00  " and "2.5     " are both eight wide. Erasing all that was typed, or Esc, brings the
  // old value back.
  const std::array<Case, 10> cases = {{
      {"  20111 ", "20104", "20104"},
      {"  1000", ".5", ".5"},
      {"VARN_L1.DFT", "NOSUCH.DFT", "NOSUCH.DFT"},
      {"  1.00  $/therm", "2.5", "2.5     $/therm"},
      {"  .45 ║", "1", "1     ║"},
      {"      ║ 15000", "1", "1     ║ 15000"},
      {"  67.2", "123\b\b\b", "  67.2"},
      {"  67.2", "9{Esc}", "  67.2"},
      {": 30    Cost", "4", "4       Cost"},
      {"= 25", "3", "3"},
  }};
  for (const Case& shown : cases) {
    ScriptedConsole console(std::string(shown.Keys) + "");
    console.PrintAt(5, 1, "Value =   ");
    console.PrintAt(5, 11, shown.Shown);
    console.Locate(5, 11);
    // No script here ends in Enter, so ReadLine is still waiting when the keys run out and the row
    // shows the edit in progress.
    EXPECT_FALSE(RunUntilKeysEnd([&] { console.ReadLine({.Prompt = ""}); })) << shown.Keys;
    EXPECT_EQ(console.Row(5), "Value =   " + std::string(shown.Seen)) << shown.Keys;
  }
}

TEST(ReadLine, ALongLineSlidesAndIsTakenWhole) {
  ScriptedConsole console("0.123456789\n");
  console.Locate(7, 72);
  EXPECT_EQ(console.ReadLine(), "0.123456789");
  // The prompt takes columns 72 and 73. Only the last six of the eleven characters show, in 74 to
  // 79, which leaves column 80 to the cursor.
  EXPECT_EQ(console.Row(7), Blanks(71) + "? 456789");
  EXPECT_EQ(console.Row(8), "");
}

TEST(Console, ANoticeLastsOneKeyAndLeavesTheCellsAlone) {
  ScriptedConsole console("x");
  console.PrintAt(24, 1, "prompt");
  console.Refuse("Too large");
  // The notice hides the prompt without overwriting it, so the next key read can uncover the row
  // unchanged.
  EXPECT_EQ(console.Row(24), " Too large");
  EXPECT_EQ(console.ReadKey().Ascii, 'x');
  EXPECT_EQ(console.Row(24), "prompt");
}

TEST(Console, AMessageWrapsBetweenWordsAboveTheLastRowAndKeepsItsEnds) {
  // The longest messages of the suite.
  for (const std::string_view message : {
           "Benches per row x rows to handle is above 32767: too many benches for a run",
           "Permission denied: THERMVEX.DFT. Not saved; Quit again to leave anyway",
           "Step 2 of the work sequence names row 45, and the rows are 1 to 40",
           "From 0 to 10000 by 1 are 10001 increases of production; at most 2000 can be shown",
       }) {
    ScriptedConsole console;
    console.PrintAt(25, 1, "status");
    console.PrintAt(21, 1, "above");
    RunUntilKeysEnd([&] { console.Alert(message); });
    // Each row a blank, words and blanks; joined again they give the message.
    std::string joined;
    int first_row = 25;
    // Walks up from the bottom row of the message, so each row is put in front of what is already
    // joined. The "above" on row 21 stops the walk even if a message takes all of rows 22 to 24.
    for (int row = 24; !console.Row(row).empty() && console.Row(row) != "above"; --row) {
      const std::string shown = console.Row(row);
      ASSERT_THAT(shown, StartsWith(" ")) << message;
      ASSERT_NE(shown[1], ' ') << message;
      joined = std::string(Trim(shown)) + (joined.empty() ? "" : " ") + joined;
      first_row = row;
    }
    EXPECT_EQ(joined, std::string(message) + " - press any key");
    EXPECT_EQ(first_row, 23) << message;  // Two rows, over rows 23 and 24.
    EXPECT_EQ(console.Row(25), "status");
    EXPECT_EQ(console.Row(21), "above");
  }
}

TEST(Console, AMessageTooLongForThreeRowsLeavesOutItsMiddle) {
  ScriptedConsole console;
  const std::string name = Repeat("abcdefghi ", 30);  // 300 characters of a typed name.
  RunUntilKeysEnd([&] { console.Alert("File not found: " + name + "in ODRE.DAT"); });
  // Both ends must survive the cut: the start names the error, and the end holds the file and the
  // request for a key.
  EXPECT_THAT(console.Row(22), StartsWith(" File not found: abcdefghi"));
  EXPECT_THAT(console.Row(24), testing::EndsWith("abcdefghi in ODRE.DAT - press any key"));
  EXPECT_THAT(console.Text(), HasSubstr(" ... "));
  EXPECT_EQ(console.Row(21), "");
}

TEST(WrapMessage, BreaksAWordOnlyWhenItIsLongerThanALine) {
  EXPECT_THAT(WrapMessage("aa bb cc", 5, 3), ElementsAre("aa bb", "cc"));
  EXPECT_THAT(WrapMessage("aa  bbbbbbbbbbbb c", 5, 5), ElementsAre("aa", "bbbbb", "bbbbb", "bb c"));
  EXPECT_THAT(WrapMessage("", 5, 3), ElementsAre(""));
  // Two lines of nine cannot hold all six words. "... five six" would be 12 wide, so the last line
  // keeps only "six" after the dots.
  EXPECT_THAT(WrapMessage("one two three four five six", 9, 2), ElementsAre("one two", "... six"));
}

TEST(WrapMessage, ALongNameGivesUpItsMiddleBeforeAnyWordIsLeftOut) {
  // Three lines of 20: the name of 40 must shrink to 34 for " - key" to end the third line.
  const std::string name = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMN";
  // The 34 characters are the first 16 letters, three dots and the last 15 letters. The break
  // after z fills the second line to exactly 20.
  EXPECT_THAT(WrapMessage("No file: " + name + " - key", 20, 3),
              ElementsAre("No file:", "abcdefghijklmnop...z", "ABCDEFGHIJKLMN - key"));
}

TEST(Console, CtrlPPrintsTextOrSavesThePictureAndIsNoKey) {
  ScriptedConsole console("{Ctrl+P}a{Ctrl+P}b");
  console.Print("═ text");
  EXPECT_EQ(console.ReadKey().Ascii, 'a');
  EXPECT_THAT(console.Files().ReadBytes("LPT1.PRN"), StartsWith("═ text\n"));

  // Must come before the next ReadKey, which is what handles the second Ctrl+P. The number 01 is
  // taken although the name is in lower case, so the picture goes to 02.
  console.Files().WriteBytes("screen01.png", "taken");
  console.SetGraphicsMode(GraphicsMode::kTwoColour);
  EXPECT_EQ(console.ReadKey().Ascii, 'b');
  EXPECT_THAT(console.Files().ReadBytes("SCREEN02.PNG"), StartsWith("\x89PNG"));
}

Program Command(const std::string& line) {
  // Captures the line by value, because the program runs after the caller's string may be gone.
  return [line](Pc& pc) { return RunCommand(pc, line) ? 0 : 1; };
}

TEST(Commands, BuiltInsWorkOnTheFolder) {
  TestPc pc;
  pc.Folder.WriteText("report.xyz", "═\n");
  pc.Run(Command("copy REPORT.XYZ com2:"), "");
  EXPECT_EQ(pc.Folder.ReadBytes("COM2.PRN"), "═\n");
  pc.Run(Command("DIR *.XYZ"), "");
  // The size 3 is that of the stored form: one code page byte for the double bar, then CR and LF.
  // In UTF-8 with a bare line feed, as the printer file above has it, it would be 4.
  EXPECT_THAT(pc.Console.Text(), HasSubstr("report.xyz                     3\n        1 File(s)"));
  pc.Run(Command("del report.XYZ"), "");
  EXPECT_FALSE(pc.Folder.Exists("report.xyz"));
}

TEST(Commands, DirPausesAfterEachPageWhenAsked) {
  TestPc pc;
  for (int i = 10; i < 40; ++i) pc.Folder.WriteText("Z" + std::to_string(i), "");
  // Thirty names do not fit on the 25 rows. With no key to give, the listing is still waiting at
  // its first pause, hence nullopt.
  EXPECT_EQ(pc.Run(Command("dir/p"), ""), std::nullopt);
  EXPECT_THAT(pc.Console.Text(), Not(HasSubstr("Z39")));
}

TEST(Commands, AFailureStaysUntilAKeyAndNoShellIsTried) {
  const std::pair<std::string, std::string> cases[] = {
      {"del nothing.dat", "File not found: nothing.dat"},
      {"copy CRT.DRV ../x", "Bad file name: ../x"},
      {"rm -rf x", "Bad command or file name: rm"}};
  for (const auto& [line, message] : cases) {
    TestPc pc;
    // The single blank answers the wait after the message; without it the run would end as nullopt
    // instead of 1.
    EXPECT_EQ(pc.Run(Command(line), " "), 1);
    EXPECT_THAT(pc.Console.Transcript(), HasSubstr(message));
    EXPECT_THAT(pc.Launcher.ShellLines, ElementsAre());
  }
}

TEST(Commands, ThePromptStartsProgramsHandsOtherLinesToTheShellAndRestoresTheScreen) {
  TestPc pc;
  pc.Console.Print("menu");
  // Program names are matched in any case and started in lower case, while their arguments keep
  // their spelling. An empty line does nothing, and only a line typed at this prompt reaches the
  // shell, unlike one passed to RunCommand directly.
  EXPECT_EQ(pc.Run(Command(""), "ODREcpy\n\nLIST a.Txt\nwc -l *\n eXit\n"), 0);
  EXPECT_THAT(pc.Launcher.Started, ElementsAre("odrecpy", "list a.Txt"));
  EXPECT_THAT(pc.Launcher.ShellLines, ElementsAre("wc -l *"));
  EXPECT_EQ(pc.Console.Row(1), "menu");
}

}  // namespace
}  // namespace greenhouse
