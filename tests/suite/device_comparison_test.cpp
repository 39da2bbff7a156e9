/*
 * Steps a device study through two charts, a screen capture and a changed setting, then looks in
 * the defaults file once the program has ended.
 */
#include <gmock/gmock.h>

#include "support/tmux_session.h"

namespace greenhouse {
namespace {

TEST(VarnD2, DrawsBothChartsAndSavesAChange) {
  TmuxSession session(80, 24);
  session.Start("varn_d2", "DEVICE MODULE -- Part II");
  session.Press(" ", "DEVICE  MODULE - part II");
  session.Press("3", "Estimated annual production, (10,000 pots)");
  session.Press("{Ctrl+P} ", "% of increased production based on");
  EXPECT_TRUE(session.Files().Exists("SCREEN01.PNG"));
  session.Press(" ", "run COMPARISON");
  session.Press("5", "UTILITY MENU");
  session.Press("a3\n", "interval of WAGES");
  session.Press("0", "DEVICE  MODULE - part II");
  EXPECT_EQ(session.Finish("6"), 0);
  // The 3 typed in the utility menu opens a line of its own, padded to twelve characters.
  EXPECT_THAT(session.Files().ReadText("varn_d2.dft"), testing::HasSubstr("\n      3.0000"));
}

}  // namespace
}  // namespace greenhouse
