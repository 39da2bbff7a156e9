/*
 * Changes one setting, runs a simulation and compares its total time to the last digit shown,
 * which needs a run that gives the same figure each time.
 */
#include <gmock/gmock.h>

#include "support/tmux_session.h"

namespace greenhouse {
namespace {

TEST(VarnS2, RunsADeterministicSimulationAndShowsItsResults) {
  TmuxSession session(80, 24);
  session.Start("varn_s2", "SIMULATION MODULE - Part II");
  session.Press("x\n", "MAIN CONTROL MENU");
  session.Press("2", "UTILITY MENU");
  session.Press("12\n0", "MAIN CONTROL MENU");
  session.Press("3", "page 1/2");
  EXPECT_THAT(session.Text(), testing::HasSubstr("Total elapsed Time      :     12226.16  Cmin"));
  session.Press(" ", "page 2/2");
  EXPECT_EQ(session.Finish("x6"), 0);
}

}  // namespace
}  // namespace greenhouse
