/*
 * Runs the list viewer on an in-memory PC with scripted keys, then checks screen rows and the exit
 * code. `Viewer` binds the patterns into a program for `TestPc::Run`; with no patterns, the keys
 * must first choose a file from a list.
 */
#include "tools/list/viewer.h"

#include <gmock/gmock.h>

#include "support/bad_input.h"
#include "support/test_pc.h"

namespace greenhouse::list {
namespace {

using testing::HasSubstr;

Program Viewer(const std::vector<std::string>& patterns) {
  return [patterns](Pc& pc) { return RunViewer(pc, patterns); };
}

TEST(Viewer, ScrollsAndShiftsWithinTheFile) {
  std::string text;
  for (int line = 1; line <= 50; ++line) text += Fit(std::to_string(line), 85) + "end\n";
  const std::pair<std::string_view, std::string> cases[] = {{"{Up}", "1"},
                                                            {"{PgDn}{Down}", "24"},
                                                            {"{PgDn}{PgDn}{PgDn}", "29"},
                                                            {"{End}{PgUp}? ", "7"},
                                                            {"{Right}{Right}", Blanks(75) + "end"}};
  for (const auto& [keys, top_line] : cases) {
    TestPc pc;
    pc.Folder.WriteText("long.txt", text);
    pc.Run(Viewer({"LONG.TXT"}), keys);
    EXPECT_EQ(pc.Console.Row(2), top_line) << keys;
  }
}

TEST(Viewer, GoesThroughTheFilesOfAPatternWhateverTheyHold) {
  TestPc pc;
  pc.Folder.WriteBytes("a.x", "");
  // The length 11 is needed because the NUL would otherwise end the string early.
  pc.Folder.WriteBytes("B.X", std::string("\xCD\t\033[2J\0\x1a!\r\n", 11));
  EXPECT_EQ(pc.Run(Viewer({"*.x"}), "qq"), 0);
  // The transcript is searched because the second file has replaced this message on screen.
  EXPECT_THAT(pc.Console.Transcript(), HasSubstr("empty file"));
  EXPECT_EQ(pc.Console.Row(2), "═       ←[2J →!");
}

TEST(Viewer, LetsTheUserPickAndNamesAMissingFile) {
  TestPc pc;
  pc.Folder.WriteBytes("ZZ.PRN", "printed ═\n");
  EXPECT_EQ(pc.Run(Viewer({}), "{End}\nx"), 0);
  EXPECT_EQ(pc.Console.Row(2), "printed ═");
  EXPECT_EQ(pc.Run(Viewer({"none.doc"}), " "), 1);
  EXPECT_EQ(pc.Console.Row(1), "File not found: none.doc");
}

TEST(Viewer, QOpensTheNextFileOfTheListAndEscGoesBackToIt) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"q", "second"},                 // The next file, at once.
      {"qq", " LIST  Choose a file"},  // None after the last: the list, with the last chosen.
      {"{Esc}", " LIST  Choose a file"}};
  for (const auto& [keys, row_1] : cases) {
    TestPc pc;
    pc.Folder.WriteText("ZY.TXT", "first\n");
    pc.Folder.WriteText("ZZ.TXT", "second\n");
    // The keys run out while the program still waits, hence no exit code.
    EXPECT_EQ(pc.Run(Viewer({}), "{End}{Up}\n" + std::string(keys)), std::nullopt) << keys;
    EXPECT_THAT(pc.Console.Row(1) + pc.Console.Row(2), HasSubstr(row_1)) << keys;
  }
  TestPc pc;
  pc.Folder.WriteText("ZZ.TXT", "second\n");
  EXPECT_EQ(pc.Run(Viewer({}), "{End}\nx"), 0);  // X leaves the viewer from a file.
}

TEST(Viewer, SurvivesBadInput) { ExpectSurvivesBadInput(Viewer({}), {.Files = {"CRT.DRV"}}); }

}  // namespace
}  // namespace greenhouse::list
