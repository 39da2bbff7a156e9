#include <gmock/gmock.h>

#include <chrono>
#include <string_view>
#include <thread>

#include "support/tmux_session.h"

namespace greenhouse {
namespace {

using testing::HasSubstr;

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

// Keys typed before the credits screen is up, while the shell still holds them, do not end it; Alt
// with a letter, typed when it is up, does.
TEST(CreditsScreen, OutlastsKeysTypedWhileItIsDrawnAndEndsOnAlt) {
  TmuxSession session(80, 25);
  session.Tmux({"send-keys", "-l", "sleep 1; odrecpy; echo exit' 'status: $?.\r"});
  session.Tmux({"send-keys", "Escape"});
  session.Tmux({"send-keys", "M-x"});
  session.Tmux({"send-keys", "Escape"});
  session.WaitFor("Odrevia");
  // Long past the wait of a lone Esc for the rest of a key.
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  EXPECT_THAT(session.Text(), HasSubstr("Odrevia"));
  session.Tmux({"send-keys", "M-x"});
  session.WaitFor("exit status: 0.");
}

}  // namespace
}  // namespace greenhouse
