/*
 * Runs DiskFolder on a real scratch directory to check how text is stored, how names are matched
 * and refused, and that a failed write loses nothing.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

#include "support/scratch_folder.h"
#include "text/errors.h"

namespace greenhouse {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::StartsWith;
using testing::ThrowsMessage;

class DiskFolderTest : public testing::Test {
 protected:
  ScratchFolder scratch_;
  // Declared after scratch_ because members are initialised in order and this one is made from it.
  DiskFolder folder_ = scratch_.Files();
};

TEST_F(DiskFolderTest, StoresCodePageAndCrLfAndReadsOtherEndings) {
  folder_.WriteText("A.TXT", "═\nb\n");
  EXPECT_EQ(folder_.ReadBytes("A.TXT"), "\xCD\r\nb\r\n");
  // Reading takes LF and CR LF alike and stops at the byte 1A, the old end-of-file mark.
  folder_.WriteBytes("A.TXT", "a\nb\r\n\x1arubbish");
  EXPECT_EQ(folder_.ReadText("A.TXT"), "a\nb\n");
}

TEST_F(DiskFolderTest, KeepsOneSpellingOfAName) {
  folder_.WriteText("Ruvi.DFT", "old");
  folder_.WriteText("RUVI.dft", "new");
  EXPECT_EQ(folder_.ReadText("ruvi.dft"), "new");
  // The second write replaced the contents but kept the first spelling.
  EXPECT_THAT(folder_.List("r*.DF?"), ElementsAre(Field(&Folder::Entry::Name, "Ruvi.DFT")));
}

TEST_F(DiskFolderTest, RefusesAnythingButAPlainName) {
  for (const char* name : {"../x", "/etc/passwd", "a\\b", "C:X", "", "..", "*.sch"}) {
    EXPECT_THAT([&] { folder_.WriteText(name, ""); },
                ThrowsMessage<FileError>(StartsWith("Bad file name")));
    EXPECT_THAT([&] { folder_.ReadText(name); },
                ThrowsMessage<FileError>(StartsWith("Bad file name")));
  }
  EXPECT_THAT([&] { folder_.ReadText("x"); },
              ThrowsMessage<FileError>(StartsWith("File not found: x")));
}

TEST_F(DiskFolderTest, AFailedWriteLeavesTheOldFileAndNoDraft) {
  folder_.WriteText("A.DFT", "old");
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  // Lowers only the soft limit; keeping the hard one lets the process raise it again below.
  const rlimit tiny = {.rlim_cur = 10, .rlim_max = usual.rlim_max};
  // By default this signal kills the process; ignored, it lets the write fail with an error.
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &tiny);
  EXPECT_THAT([&] { folder_.WriteText("A.DFT", std::string(100, 'x')); },
              ThrowsMessage<FileError>(StartsWith("Disk full: A.DFT")));
  setrlimit(RLIMIT_FSIZE, &usual);

  EXPECT_EQ(folder_.ReadText("A.DFT"), "old");
  // A single directory entry shows that no draft was left behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(scratch_.Path()), {}), 1);
}

}  // namespace
}  // namespace greenhouse
