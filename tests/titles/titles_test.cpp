/*
 * Runs the title programs and their drawing and input helpers on a scripted console, then checks
 * the rows, colours and presses that result. A script is consumed in order, so each call starts
 * where the one before it stopped.
 */
#include <gmock/gmock.h>

#include "support/bad_input.h"
#include "support/test_pc.h"
#include "titles/bwindow.h"
#include "titles/credits_screen.h"
#include "titles/direct_video.h"
#include "titles/key_and_mouse.h"
#include "titles/title_program.h"

namespace greenhouse::titles {
namespace {

using testing::HasSubstr;

TEST(TitleProgram, ShowsItsModuleInABoxOnRows5To19UntilAKey) {
  TestPc pc;
  EXPECT_EQ(pc.Run(RunCropTitle, "{F1}"), 0);
  EXPECT_EQ(pc.Console.Row(5), Blanks(6) + Repeat("▄", 66));
  EXPECT_THAT(pc.Console.Row(10), HasSubstr("CROP  MODULE"));
  EXPECT_EQ(pc.Console.Row(19), Blanks(6) + Repeat("▀", 66));
}

TEST(CreditsScreen, FillsTheScreenAndIgnoresKeysTypedAhead) {
  TestPc pc;
  // The x typed ahead must not end the screen; the click does. Run then gives no exit status,
  // unlike the 0 of the crop title.
  EXPECT_EQ(pc.Run(RunCreditsProgram, "{Early}x{LeftClick}"), std::nullopt);
  EXPECT_EQ(pc.Console.Row(25), "╚" + Repeat("═", 78) + "╝");
  // 1 + 35 + 7 + 36 + 1 = 80 columns; the odd blank goes to the right.
  EXPECT_EQ(pc.Console.Row(12), "║" + Blanks(35) + "Odrevia" + Blanks(36) + "║");
  EXPECT_EQ(pc.Console.CellAt(2, 2), (Cell{' ', 0x1E}));
  EXPECT_EQ(pc.Console.CellAt(6, 25), (Cell{176, 0x5B}));  // The left stroke of the O.
}

TEST(TitlePrograms, SurviveBadInput) {
  for (const Program program : {RunDeviceTitle, RunCropTitle, RunCreditsProgram}) {
    ExpectSurvivesBadInput(program, {});
  }
}

TEST(Window, ExplodesToAFrameWithTitleAndShadow) {
  ScriptedConsole console;
  DrawWindow(console, {.Inside = {.Top = 2, .Left = 4, .Bottom = 3, .Right = 15},
                       .Style = FrameStyle::kDoubleSides,
                       .Background = kBlue,
                       .Explodes = true,
                       .ShadowAttribute = 8,
                       .Title = "Menu",
                       .TitleForeground = kYellow});
  // The frame lies one cell outside Inside, with its corner at row 1, column 3. The shadow is the
  // same 14 by 4 area moved one row down and two columns left.
  EXPECT_THAT(console.Text(), testing::StartsWith("  ╓[Menu]──────╖\n"
                                                  "░░║            ║\n"
                                                  "░░║            ║\n"
                                                  "░░╙────────────╜\n"
                                                  "░░░░░░░░░░░░░░\n\n"));
  // The bracket keeps the frame's white on blue; only the title's letters are yellow.
  EXPECT_EQ(console.CellAt(1, 4).Attribute, 0x17);
  EXPECT_EQ(console.CellAt(1, 5).Attribute, 0x1E);
}

TEST(DirectVideo, RunsOnIntoTheNextRowAndCanKeepAttributes) {
  ScriptedConsole console;
  // Column 80 is the last, so b runs on to row 25, column 1. There c replaces it but keeps its
  // attribute: foreground 30 is 14 plus the blink bit, which with background 1 makes 0x9E.
  FastPrint(console, "ab", 24, 80, MakeColourAttribute(30, 1));
  FastPrintChars(console, "c", 25, 1);
  EXPECT_EQ(console.CellAt(25, 1), (Cell{'c', 0x9E}));

  DrawBigTextDirect(console, {.Text = "_", .Fill = "", .Row = 3, .Column = 2});
  EXPECT_EQ(console.Row(10), " ███████");
  // Direct drawing leaves the cursor where it was.
  EXPECT_EQ(console.Row(), 1);
}

TEST(KeyAndMouse, CountsPressesOnlyWhileTheMouseIsOn) {
  // The right click ends the wait; the two left clicks and Up are already there for the poll.
  // ReadAllowedKey then passes over F1 and x, and gives y as a capital.
  ScriptedConsole console("{RightClick}{Early}{LeftClick}{Early}{LeftClick}{Early}{Up}{F1}xy");
  EXPECT_EQ(WaitKeyOrMouse(console, true).RightPresses, 1);
  EXPECT_FALSE(console.MouseIsOn());
  const KeyAndMouse polled = PollKeyAndMouse(console, true);
  EXPECT_EQ(polled.LeftPresses, 2);
  EXPECT_EQ(polled.Pressed, (Key{0, 72}));
  EXPECT_EQ(ReadAllowedKey(console, "YN"), 'Y');
}

}  // namespace
}  // namespace greenhouse::titles
