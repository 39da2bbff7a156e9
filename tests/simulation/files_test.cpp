/*
 * Round trips of the layout, time data and sequence files are run through a folder held in memory.
 * Each test loads the starter files into one SimulationData, then writes that data back, widens it
 * beyond the print mask, or reads damaged text over it. Comparisons are on bytes where the exact
 * form of a file matters and on values elsewhere.
 */
#include <gmock/gmock.h>

#include "simulation/data_files.h"
#include "support/memory_folder.h"
#include "text/errors.h"

namespace greenhouse::simulation {
namespace {

using testing::HasSubstr;

// The defaults go in first, because each reader then replaces what its own file holds.
SimulationData ReadStarterFiles(const Folder& folder) {
  SimulationData data;
  SetSimulationDefaults(data);
  ReadLayoutFile(folder, data);
  ReadTimeDataFile(folder, data);
  ReadSequenceFile(folder, data);
  return data;
}

TEST(DataFiles, WriteTheStarterFilesAsTheyStand) {
  MemoryFolder folder;
  folder.AddStarterFiles();
  const SimulationData data = ReadStarterFiles(folder);
  EXPECT_FLOAT_EQ(data.Layout.RowDistance[39], 60.8F);
  EXPECT_EQ(data.Work.Sequence[3], 4);
  for (const std::string_view name : {kLayoutFileName, kTimeDataFileName, kSequenceFileName}) {
    const std::string starter = folder.ReadBytes(name);
    // With the starter gone, the bytes compared below can only come from the writer.
    folder.Remove(name);
    if (name == kLayoutFileName) WriteLayoutFile(folder, data);
    if (name == kTimeDataFileName) WriteTimeDataFile(folder, data);
    if (name == kSequenceFileName) WriteSequenceFile(folder, data);
    EXPECT_EQ(folder.ReadBytes(name), starter) << name;
  }
}

TEST(DataFiles, ReadBackWhatTheyWriteEvenWhenTooWideForTheMask) {
  MemoryFolder folder;
  folder.AddStarterFiles();
  SimulationData data = ReadStarterFiles(folder);
  data.Layout.ShedDistance = 12345678.0F;
  data.Layout.RowDistance[2] = 0.0004F;  // Below the three decimals of the mask.
  data.Operation.Speed[kAisleEmpty] = 0.00014F;
  data.Operation.RelocationMean[1] = 12345678.0F;
  WriteLayoutFile(folder, data);
  WriteTimeDataFile(folder, data);
  // A number too wide for its mask is written whole behind a percent sign, and the reader must
  // accept that sign.
  EXPECT_THAT(folder.ReadText(kLayoutFileName), HasSubstr("%12345678.000\n"));

  SimulationData back = ReadStarterFiles(folder);
  EXPECT_EQ(back.Layout.ShedDistance, 12345678.0F);
  EXPECT_EQ(back.Layout.RowDistance[2], 0);
  EXPECT_EQ(back.Operation.RelocationMean[1], 12345678.0F);
  // A slower speed is refused where it is typed, for its mask would write it as 0.
  EXPECT_FLOAT_EQ(back.Operation.Speed[kAisleEmpty], 0.0001F);
  EXPECT_EQ(kSpeed.Min, 0.0001F);
}

TEST(DataFiles, AShortOrBadFileChangesNothing) {
  MemoryFolder folder;
  folder.AddStarterFiles();
  SimulationData data = ReadStarterFiles(folder);
  std::string layout = folder.ReadText(kLayoutFileName);
  // The file now announces 12 rows but stops before row 11, so a reader that stored values as it
  // went would leave 12 in RowCount.
  layout.replace(layout.find("     40.000"), 11, "     12.000");
  layout.resize(layout.find("distance from row   11"));
  folder.WriteText(kLayoutFileName, layout);
  folder.WriteText(kSequenceFileName, "workers\n3\nrows\n0\n");
  const SimulationData before = data;

  EXPECT_THROW(
      {
        try {
          ReadLayoutFile(folder, data);
        } catch (const FileError& error) {
          // The message is checked inside, and the rethrow lets EXPECT_THROW still see the type.
          EXPECT_STREQ(error.what(), "Input past end of file: sim_lay.dft");
          throw;
        }
      },
      FileError);
  EXPECT_THROW(ReadSequenceFile(folder, data), FileError);
  EXPECT_EQ(data.Layout.RowCount, before.Layout.RowCount);
  EXPECT_EQ(data.Work.Workers, before.Work.Workers);
}

}  // namespace
}  // namespace greenhouse::simulation
