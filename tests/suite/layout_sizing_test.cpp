/*
 * Picks a bench layout by menu, captures its picture and pages on to the computed operating time
 * before leaving.
 */
#include <gmock/gmock.h>

#include "support/tmux_session.h"

namespace greenhouse {
namespace {

TEST(VarnL1, LaysOutABenchAndShowsThePictures) {
  TmuxSession session(80, 24);
  session.Start("varn_l1", "LAYOUT  MODULE");
  session.Press(" 11", "Select No. to change");
  session.Press("10\n*\n", "LAYOUT 4: 2 way in MAINPATH");
  // Ctrl+P comes before the space, while the layout picture is still up.
  session.Press("{Ctrl+P} \n\n\n\n\n", "TOPT=    2704.00");
  EXPECT_TRUE(session.Files().Exists("SCREEN01.PNG"));
  session.Press("{Esc}", "SIZing tools");
  EXPECT_EQ(session.Finish("07"), 0);
}

}  // namespace
}  // namespace greenhouse
