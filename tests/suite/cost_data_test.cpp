/*
 * Drives the cost-data program through its menus in a terminal session: keys are sent and a named
 * text is awaited before the next keys go out. The first test reads the files left after exit, the
 * second what a typed cost leaves on the screen.
 */
#include <gmock/gmock.h>

#include "support/tmux_session.h"

namespace greenhouse {
namespace {

TEST(Palix, ChangesACostExportsTheDataSetAndSavesItsDefaults) {
  TmuxSession session(80, 24);
  session.Start("palix", "economic evaluation imports");
  session.Press(" ", "Select <1:7>");
  session.Press("1", "Sum:  836881.9");
  session.Press("1\n2\n\n\n\n", "254731.98  $");  // (1.65 + .7) x 87120 + 50000 in single precision
  // The items as shown add up to 1160913.88; single precision keeps 1160913.875.
  session.Press(" ", "Sum:  1160913.88");
  session.Press("\n52", " LIST ");
  session.Press("{Esc}", "Save COST DATA into");
  session.Press("4\n", "Select <1:7>");
  EXPECT_EQ(session.Finish("7"), 0);
  EXPECT_THAT(session.Files().ReadText("PALIX.DAT"), testing::StartsWith(" 386932.6 "));
  // The second number is the 2 typed above, saved with two decimals.
  EXPECT_THAT(session.Files().ReadText("palix.dft"),
              testing::StartsWith("      1.65        2.00 "));
}

TEST(Palix, ALightingCostTypedOverALongerOneShowsOnlyItsDigits) {
  TmuxSession session(80, 24);
  session.Start("palix", "economic evaluation imports");
  session.Press(" ", "Select <1:7>");
  session.Press("21", "Annual Lighting OP. Cost");
  session.Press("2", "20111");
  session.Type("20104");
  // Type names no text to wait for, so without this wait the check for leftover digits could pass
  // on a screen not yet redrawn.
  session.WaitFor("= 20104 ");
  EXPECT_THAT(session.Text(), testing::Not(testing::HasSubstr("2010411")));
  session.Press("\n", " 20104\n");
  EXPECT_EQ(session.Finish("\n7"), 0);
}

}  // namespace
}  // namespace greenhouse
