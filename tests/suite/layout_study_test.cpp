/*
 * Shows one quantity as table and chart, changes a constant and shows it again, then checks the
 * start of the defaults file.
 */
#include <gmock/gmock.h>

#include "support/tmux_session.h"

namespace greenhouse {
namespace {

TEST(VarnL2, TablesAndChartsAQuantityAndSavesItsConstants) {
  TmuxSession session(80, 24);
  session.Start("varn_l2", "LAYOUT  MODULE  part  II");
  session.Press("\n", "Layout Selection Menu");
  session.Press("1", "Main Control Menu <LAYOUT 1>");
  session.Press("41", "TOPT: Total OPerating Time, hrs");
  session.Press("{Ctrl+P} \n", "Main Control Menu");
  // The closing 41 reopens the same table as before, so 2.326 is read with the changed constant in
  // force.
  session.Press("222\n\n41", " 2.326 ");
  session.Press("   \n", "Main Control Menu");
  EXPECT_EQ(session.Finish("9"), 0);
  EXPECT_TRUE(session.Files().Exists("SCREEN01.PNG"));
  EXPECT_THAT(session.Files().ReadText("VARN_L2.DFT"),
              testing::StartsWith("\"<LAYOUT 1>\"\n\"\"\n\"\"\n\"\"\n\"\"\n1\n2\n"));
}

}  // namespace
}  // namespace greenhouse
