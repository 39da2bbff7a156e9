/*
 * Offers starter files with scripted answers and checks which ones reach the user's folder.
 */
#include "tools/prompt/starter_files.h"

#include <gtest/gtest.h>

#include "support/test_pc.h"

namespace greenhouse::prompt {
namespace {

TEST(StarterFiles, AreCopiedOnlyOnRequestAndNeverOverAUsersFile) {
  MemoryFolder starters;
  starters.WriteText("MINE.DFT", "starter");
  starters.WriteText("NEW.DFT", "starter");
  TestPc pc;
  pc.Folder.WriteText("mine.dft", "mine");
  const Program offer = [&](Pc& running) {
    OfferStarterFiles(running, starters);
    return 0;
  };

  // The runs share one folder, so refusal must be tested before "y" creates NEW.DFT.
  pc.Run(offer, "n");
  EXPECT_FALSE(pc.Folder.Exists("NEW.DFT"));
  pc.Run(offer, "y");
  EXPECT_EQ(pc.Folder.ReadText("NEW.DFT"), "starter");
  EXPECT_EQ(pc.Folder.ReadText("MINE.DFT"), "mine");
  // Both names now exist, so the offer must finish without reading a key.
  EXPECT_EQ(pc.Run(offer, ""), 0);
}

}  // namespace
}  // namespace greenhouse::prompt
