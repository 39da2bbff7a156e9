#include <gmock/gmock.h>

#include "support/tmux_session.h"

namespace greenhouse {
namespace {

TEST(VarnO, SolvesTheStarterCropsWithTheSolver) {
  TmuxSession session(80, 24);
  session.Start("varn_o", "OPTIMIZATION   MODULE");
  session.Press(" ", "run OPTIMIZATION - LP / ILP technique");
  // Maximise under space and budget, with the integer technique.
  session.Press("4136", "ILP");
  session.Press("0", "review RESULTS");
  session.Press("6", "OUTPUT TABLE  I :");
  // A plan of whole pots that the solver found under these rows fits them.
  session.Press(std::string(10, ' '), "<<<<<<WORKABLE SCHEDULE>>>>>>");
  EXPECT_TRUE(session.Files().Exists("RUN.ILP"));
  EXPECT_TRUE(session.Files().Exists("aft_ilp.dat"));
  EXPECT_FALSE(session.Files().Exists("bef_sort.dat"));
  session.Press(" ", "Select one option <1:A>");
  EXPECT_EQ(session.Finish("a"), 0);
}

}  // namespace
}  // namespace greenhouse
