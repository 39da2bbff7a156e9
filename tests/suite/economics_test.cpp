#include <gmock/gmock.h>

#include "support/tmux_session.h"
#include "text/strings.h"

namespace greenhouse {
namespace {

TEST(Odre, FindsBothRatesOfTheStarterGreenhouse) {
  TmuxSession session(80, 24);
  session.Start("odre", "Software developed by");
  session.Press(" ", "M A I N    M E N U");
  // The first trial with both graphs, the capital stop with its graph, and the equity stop with
  // its graph.
  session.Press("4", "Return %");
  session.Press("\n", "1: REVENUE");
  session.Press("x", "EQUITY");
  session.Press("\n", "1: REVENUE");
  session.Press("x", "CAPITAL");
  session.Press("{Ctrl+P}\n", "1: REVENUE");
  session.Press("{Ctrl+P}x", "EQUITY");
  session.Press("\n", "CAPITAL");
  session.Press("\n", "EQUITY");
  session.Press("\n", "1: REVENUE");
  session.Press("x", "M A I N    M E N U");
  EXPECT_EQ(session.Finish("7\n"), 0);

  const std::string report = session.Files().ReadText("ODRE.rlt");
  EXPECT_EQ(Split(report, '\n').size(), 6 * 27);
  EXPECT_THAT(report, testing::Not(testing::HasSubstr("no rate of return found")));
  EXPECT_TRUE(session.Files().Exists("SCREEN01.PNG"));
}

}  // namespace
}  // namespace greenhouse
