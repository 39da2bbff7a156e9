/*
 * Takes the lighting program from its cost figures through the crop schedule to the prices, then
 * checks that both result files exist.
 */
#include <gmock/gmock.h>

#include "support/tmux_session.h"

namespace greenhouse {
namespace {

TEST(Lumagrow, ComputesTheLightingCostAndSchedulesTheCrops) {
  TmuxSession session(80, 24);
  session.Start("lumagrow", "LIGHTING  VS  YIELDING");
  session.Press("5\n", "10.2408");
  session.Press("\n", "LIGHTING COST");
  session.Press("\n6\n", "HOW MANY CROPS ?");
  // The first answer, 12, goes to the question how many crops; the other four go to later prompts
  // with no wait between them.
  session.Press("12\n100\n15\n1\n1\n", "the AMOUNT of YIELDS");
  session.Press("\n", "OPERATING SCHEDULE in JULIAN DATES");
  session.Press("\n", "OPERATING SCHEDULE in CALENDAR DATES");
  session.Press("\n", "WHOLEPRICE :");
  session.Press("\n", "SELECT <1:7>");
  EXPECT_EQ(session.Finish("0\n"), 0);
  EXPECT_TRUE(session.Files().Exists("ligcost.DAT"));
  EXPECT_TRUE(session.Files().Exists("YIELDWP.DAT"));
}

}  // namespace
}  // namespace greenhouse
