#include <gmock/gmock.h>

#include <string_view>

#include "support/tmux_session.h"

namespace greenhouse {
namespace {

// The two title programs shown before the databases name their module and end on any key.
TEST(TitleScreens, ShowTheirModuleAndEndWellOnAKey) {
  struct Title {
    std::string_view Program;
    std::string_view Module;
  };
  for (const Title title :
       {Title{"spl_c1", "CROP  MODULE"}, Title{"spl_d1", "DEVICE MODULE -- part I"}}) {
    TmuxSession session(80, 25);
    session.Start(title.Program, title.Module);
    session.WaitFor("for  Greenhouse Internal Transport");
    EXPECT_EQ(session.Finish(" "), 0) << title.Program;
  }
}

}  // namespace
}  // namespace greenhouse
