/*
 * Checks the reading and writing of the constants file against an in-memory folder, so no test
 * touches the disk. Text goes through ReadConstantsFile into a DeviceData, which a test may alter,
 * write back and read again to see what survives the trip. The loosely laid out sample feeds most
 * tests, while the starter file serves to compare the written layout character by character. The
 * last test damages the sample one spot at a time and expects a FileError for each.
 */
#include <gmock/gmock.h>

#include "device_comparison/constants_file.h"
#include "support/memory_folder.h"
#include "text/errors.h"

namespace greenhouse::device_comparison {
namespace {

using testing::HasSubstr;

/// A file whose lines are not laid out as the program writes them, so that a rewrite shows.
constexpr std::string_view kLooseFile =
    "30 25 8\n"
    ".5 .5 .5\n.7 .7 .7\n.8 .8 .8\n1 1 1\n"
    "9 9\n"  // Both tables have rows, so their sums replace these.
    "150 120 .8\n50 120\n5 40 20\n6 14 9\n10 50\n0 80\n"
    "2 2\n40 20\n0 10\n0 3\n0 20\n0 2\n"
    "0 0\n10 3\n0 0\n80 42\n600 287\n8 14\n0 0\n5 4\n0 0\n0 0\n"
    "2 10\n"
    " 2 \n..heading\n"
    "SHED, POTM, CART, .5\n"
    "BAY, CART, BNCH, 1.25\n"
    " 1 \n..heading\n"
    "SHED,POTM,TRLY,.3\n";

// Each call gets a folder of its own, so no text carries over between calls. A FileError passes
// through to the caller, which the refusal test relies on.
DeviceData Read(std::string_view text) {
  MemoryFolder folder;
  folder.WriteText(kConstantsFileName, text);
  return ReadConstantsFile(folder, {});
}

TEST(ConstantsFile, ReadsEveryValueInItsPlace) {
  const DeviceData data = Read(kLooseFile);
  const ComparisonParameters& p = data.Parameters;
  EXPECT_EQ(p.Distance.Mainpath, 25);
  EXPECT_EQ(p.Base.Speed.ShedLoaded, 0.5F);
  EXPECT_EQ(p.Base.Speed.AisleEmpty, 0.7F);
  EXPECT_EQ(p.Your.Speed.MainpathLoaded, 0.8F);
  EXPECT_EQ(p.Your.Speed.ShedEmpty, 1);
  // The sum of the two BASE rows, .5 + 1.25, and not the 9 that stands in the text.
  EXPECT_EQ(p.Base.RelocationTime, 1.75F);
  EXPECT_EQ(p.Your.RelocationTime, 0.3F);
  EXPECT_EQ(p.Repair, 0.8F);
  EXPECT_EQ(p.Your.Capacity, 120);
  EXPECT_EQ(p.WageEstimate, 9);
  EXPECT_EQ(p.IncreasedProductionHigh, 80);
  EXPECT_EQ(data.OutputFormat, 2);
  EXPECT_EQ(data.Shed.MainpathToHarvest, 20);
  EXPECT_EQ(data.Axes[0].Vertical.Interval, 3);
  EXPECT_EQ(data.Axes[1].Horizontal.Interval, 20);
  EXPECT_EQ(data.Geometry.X.MinEdge, 80);
  EXPECT_EQ(data.Geometry.Y.MinEdge, 42);
  EXPECT_EQ(data.Geometry.Y.WantedIntervals, 4);
  EXPECT_EQ(data.InvestmentInterval, 10);
  // The blanks after the commas are not part of the names; the other table has none and reads
  // equally well.
  EXPECT_EQ(data.Table(SystemName::kBase)[1],
            (RelocationRow{
                .Location = "BAY", .StartDevice = "CART", .EndDevice = "BNCH", .Time = 1.25F}));
  EXPECT_EQ(data.Table(SystemName::kYour)[0].EndDevice, "TRLY");
  EXPECT_FALSE(data.Table(SystemName::kYour)[1].HoldsSomething());
}

TEST(ConstantsFile, WritesTheStarterFileAsItStands) {
  MemoryFolder folder;
  folder.AddStarterFiles();
  const std::string starter = folder.ReadText(kConstantsFileName);
  DeviceData data = ReadConstantsFile(folder, {});
  // Raised by hand so that the last expectation can show that writing lowers it.
  data.ValueChanged = true;
  WriteConstantsFile(folder, data);
  EXPECT_EQ(folder.ReadText(kConstantsFileName), starter);
  EXPECT_FALSE(data.ValueChanged);
}

TEST(ConstantsFile, KeepsEveryRowThatHoldsSomethingInItsPlace) {
  DeviceData data = Read(kLooseFile);
  RelocationTable& table = data.Table(SystemName::kYour);
  table[0] = {};  // Deleted: the rows below it must stay.
  table[2] = {.Location = "", .StartDevice = "A,B", .EndDevice = "C, D", .Time = 0.456F};
  table[6] = {.Location = "BAY", .StartDevice = "", .EndDevice = "", .Time = 2};
  // Editing the rows directly leaves the stored time behind, so it is set to their sum here, 0.456
  // + 2 = 2.456.
  data.Parameters.Your.RelocationTime = TableSum(table);

  MemoryFolder folder;
  WriteConstantsFile(folder, data);
  const DeviceData read = ReadConstantsFile(folder, {});
  const RelocationTable& again = read.Table(SystemName::kYour);
  EXPECT_FALSE(again[0].HoldsSomething());
  // A comma in a name does not shift the fields; times keep two decimals.
  EXPECT_EQ(
      again[2],
      (RelocationRow{.Location = "", .StartDevice = "A,B", .EndDevice = "C, D", .Time = 0.46F}));
  // A location and a time are enough for a row to be kept, even without devices.
  EXPECT_EQ(again[6].Location, "BAY");
  // The time is summed again from the rounded rows: 0.46 + 2, not 2.456.
  EXPECT_FLOAT_EQ(read.Parameters.Your.RelocationTime, 2.46F);
}

TEST(ConstantsFile, KeepsAStepThatRunsTheCurvesDownward) {
  DeviceData data = Read(kLooseFile);
  data.WageInterval = -2.5F;
  MemoryFolder folder;
  WriteConstantsFile(folder, data);
  EXPECT_EQ(ReadConstantsFile(folder, {}).WageInterval, -2.5F);
}

// With no rows there is no sum to replace the typed time, which comes back with four decimals:
// 3.14159 as 3.1416.
TEST(ConstantsFile, KeepsATypedRelocationTimeOfATableWithoutRows) {
  DeviceData data = Read(kLooseFile);
  data.Table(SystemName::kBase) = {};
  data.Parameters.Base.RelocationTime = 3.14159F;
  MemoryFolder folder;
  WriteConstantsFile(folder, data);
  EXPECT_THAT(folder.ReadText(kConstantsFileName), HasSubstr("\n 0 \n..location"));
  EXPECT_FLOAT_EQ(ReadConstantsFile(folder, {}).Parameters.Base.RelocationTime, 3.1416F);
}

TEST(ConstantsFile, RefusesWhatTheProgramCannotUse) {
  // Changes the first match only, so the searched text must occur in the sample and first at the
  // spot meant; the blanks in " 2 \n" single out a row count.
  const auto replace = [](std::string_view from, std::string_view to) {
    std::string text(kLooseFile);
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  // Each damaged text is paired with a part of the expected message. The last text stops after 40
  // characters, just behind the fifth line's final 1, so the next value is missing.
  const std::pair<std::string, std::string_view> cases[] = {
      {replace("2 2\n", "3 1\n"), "Must be a whole number from 1 to 2"},
      {replace("2 10\n", "2 .00004\n"), "Must be at least 0.0001 up or down"},
      {replace(".5 .5 .5\n", "0 .5 .5\n"), "Must be above 0: varn_d2.dft, line 2"},
      {replace(" 2 \n", " 8 \n"), "Must be a whole number from 0 to 7"},
      {replace("BAY, CART, BNCH, 1.25", "BAY, CART, 1.25"), "A row needs a location"},
      {replace("BAY, CART, BNCH, 1.25", "BAY, CART, BNCH, -1"), "from 0 to 99999"},
      // Seven such rows would add up to more than the relocation time that the file can hold.
      {replace("BAY, CART, BNCH, 1.25", "BAY, CART, BNCH, 9e8"), "from 0 to 99999"},
      {std::string(kLooseFile.substr(0, 40)), "Input past end of file"},
  };
  for (const auto& [text, reason] : cases) {
    try {
      Read(text);
      // Reached only if the text was accepted; it records the failure and lets the remaining cases
      // run.
      ADD_FAILURE() << reason;
    } catch (const FileError& error) {
      EXPECT_THAT(error.what(), HasSubstr(reason));
      EXPECT_THAT(error.what(), HasSubstr("varn_d2.dft"));
    }
  }
}

}  // namespace
}  // namespace greenhouse::device_comparison
