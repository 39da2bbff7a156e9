// How the real programs treat a real terminal.
#include <gmock/gmock.h>

#include <csignal>

#include "support/tmux_session.h"

namespace greenhouse {
namespace {

using testing::HasSubstr;

/// Alternate screen, cursor visible, autowrap.
std::string Modes(TmuxSession& session) {
  // The -p option makes tmux print the flags as text: 0 1 1 at the shell, 1 0 0 inside a
  // full-screen program.
  return session.Tmux({"display-message", "-p", "#{alternate_on} #{cursor_flag} #{wrap_flag}"});
}

void ExpectTerminalAsFound(TmuxSession& session) {
  // cmp compares the present stty settings with those saved in .before. The quotes around the
  // blank keep the typed line from matching, so the awaited words can come only from echo, after
  // cmp found no difference.
  session.Press("stty -g | cmp - .before && echo same' 'modes\n", "same modes");
  EXPECT_EQ(Modes(session), "0 1 1\n");
}

class Terminal : public testing::Test {
 protected:
  // The settings are saved before a program runs; PS1 is quoted so that the typed command does not
  // itself contain the awaited prompt.
  void SetUp() override { session_.Press("stty -g > .before; PS1=go'> '\n", "go>"); }

  TmuxSession session_;
};

TEST_F(Terminal, IsGivenBackAfterQuit) {
  session_.Start("spl_d1", "DEVICE MODULE -- part I");
  EXPECT_EQ(Modes(session_), "1 0 0\n");
  EXPECT_EQ(session_.Finish("{Esc}"), 0);
  ExpectTerminalAsFound(session_);
}

TEST_F(Terminal, IsGivenBackAfterCtrlC) {
  session_.Start("spl_c1", "CROP  MODULE");
  session_.Press("\x03", "go>");
  ExpectTerminalAsFound(session_);
}

TEST_F(Terminal, IsGivenBackWhenAParentIsTerminatedUnderItsChild) {
  // exec keeps the shell's process number, so the pid file names greenhouse itself, not the child
  // it starts.
  session_.Start("sh -c 'echo $$ > pid; exec greenhouse'", "greenhouse>");
  session_.Press("spl_d1\n", "DEVICE MODULE");
  ASSERT_EQ(kill(std::stoi(session_.Files().ReadText("pid")), SIGTERM), 0);
  // A shell reports death by a signal as 128 plus its number, here 128 + 15 = 143.
  EXPECT_EQ(session_.Finish(""), 128 + SIGTERM);
  ExpectTerminalAsFound(session_);
}

TEST_F(Terminal, IsGivenBackOnCtrlZAndTakenAgain) {
  session_.Start("greenhouse", "greenhouse>");
  session_.Press("odrecpy\n", "Odrevia");
  session_.Press("\x1a", "Stopped");
  ExpectTerminalAsFound(session_);
  session_.Press("fg\n", "Odrevia");
  session_.Press(" ", "greenhouse> odrecpy");
}

TEST_F(Terminal, AnEndOfInputEndsTheProgram) {
  session_.Start("spl_d1 < /dev/null", "");
  EXPECT_EQ(session_.Finish(""), 1);
}

TEST_F(Terminal, ThePromptRunsChildrenAndShellLinesAndOutlivesTheirCtrlC) {
  session_.Start("greenhouse", "greenhouse>");
  session_.Press("SPL_C1\n", "CROP  MODULE");
  session_.Press("\x03", "greenhouse> SPL_C1");
  // The typed line holds no 42x, so finding it proves that a shell worked out the sum.
  session_.Press("echo $((6 * 7))x\n", "Press any key");
  EXPECT_THAT(session_.Text(), HasSubstr("42x"));
  session_.Press(" ", "greenhouse> echo");
  session_.Press("list crt.drv\n", "lines 1-1 of 1");
  session_.Press("x", "greenhouse> list");
  EXPECT_EQ(session_.Finish("Exit\n"), 0);
}

TEST(SmallTerminal, AsksForALargerWindowAndGoesOnIn24Rows) {
  TmuxSession session(60, 20);
  session.Start("odrecpy", "Please enlarge the window");
  session.Tmux({"resize-window", "-x", "80", "-y", "24"});
  // Lower and upper corner must both be up, so the frame fits in 24 rows.
  session.WaitFor("╚═");
  EXPECT_THAT(session.Text(), HasSubstr("╔═"));
  EXPECT_EQ(session.Finish(" "), 0);
}

}  // namespace
}  // namespace greenhouse
