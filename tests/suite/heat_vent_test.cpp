/*
 * Walks one design run from the parameter editor through the heating, ventilation and evaporative
 * pages to the quit question, and checks the files it leaves on disk.
 */
#include <gmock/gmock.h>

#include "support/tmux_session.h"

namespace greenhouse {
namespace {

TEST(Thermvex, RunsTheDesignAndWritesItsFiles) {
  TmuxSession session(80, 24);
  session.Start("thermvex", "Ver. 4.0");
  session.Press(" ", "Edit the System Governing Parameters");
  session.Press("r", "Execute the program");
  session.Press("\n", "TOTAL HEAT LOSS");
  session.Press("{PgDn}{PgDn}{PgDn}", "Total Heating Cost per ft");
  session.Press("{PgDn}", "OK <Y/N>");
  session.Press("\n\n\n\n{PgDn}", "per BAY");
  session.Press("{PgDn}", "E)dit, Q)uit");
  session.Press("{PgDn}", "total ventilation cost");
  session.Press("{PgDn}", "EVAPORATIVE");
  session.Press("{PgDn}q", "QUIT this program");
  // The program still waits at its quit question here, so the files have to be written before
  // Enter confirms it.
  EXPECT_TRUE(session.Files().Exists("thermvex.RLT"));
  EXPECT_TRUE(session.Files().Exists("heat.dat"));
  EXPECT_TRUE(session.Files().Exists("venti.dat"));
  EXPECT_EQ(session.Finish("\n"), 0);
}

}  // namespace
}  // namespace greenhouse
