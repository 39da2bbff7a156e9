/*
 * Checks the text files of the scheduler: crop files, the defaults file and the work description
 * made from a crop file and a list of task names. Each test builds its files in a folder in
 * memory, calls the reader or writer, and compares the values, the exact text or the error
 * message. Round trips matter here, because figures are written into narrow fields and must come
 * back unchanged wherever the digits fit. The messages carry line numbers, so the number of lines
 * in the helper texts is part of what is tested.
 */
#include <gmock/gmock.h>

#include "scheduling/crop_file.h"
#include "scheduling/defaults_file.h"
#include "scheduling/work_description.h"
#include "support/memory_folder.h"
#include "text/errors.h"
#include "text/strings.h"

namespace greenhouse::scheduling {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr std::string_view kLabels =
    "OPERATING COST per 1000 delivered POTS\n 900 \nRETURN\n 3500 \ngross margin\n 4.5 \n"
    "PLANTS\n 1000 \nTURN-OVER\n 23 \nheader one\nheader two\n";

// The weeks must bring their own line ends; empty weeks leave a block that stops after its second
// header line.
std::string Block(std::string_view header, std::string_view weeks) {
  return std::string(header) + "\n" + std::string(kLabels) + std::string(weeks);
}

// A read that succeeds gives an empty string, so a missing error fails the comparison with the
// expected message.
std::string FileMessage(const Folder& folder, std::string_view name) {
  try {
    ReadCropFile(folder, name);
  } catch (const FileError& error) {
    return error.what();
  }
  return "";
}

TEST(CropFile, ReadsTheParametersAndTheWeeks) {
  MemoryFolder folder;
  folder.WriteText("A.SCH", Block(" <Poinsettia>",
                                  "030 )  potting     /      16\\       3\n"
                                  "031 )              /    12.5\\      .4\n"
                                  "end of the weeks\n") +
                                "EOF\n");
  const std::vector<Crop> crops = ReadCropFile(folder, "A.SCH");
  ASSERT_EQ(crops.size(), 1);
  const Crop& crop = crops[0];
  EXPECT_EQ(crop.Name, "Poinsettia");
  EXPECT_EQ(crop.OperatingCost, 900);
  EXPECT_EQ(crop.Return, 3500);
  EXPECT_EQ(crop.GrossMargin, 4.5F);
  EXPECT_EQ(crop.Plants, 1000);
  EXPECT_EQ(crop.TurnOver, 23);
  EXPECT_EQ(crop.Area[30], 16);
  EXPECT_EQ(crop.Labour[31], 0.4F);
  EXPECT_EQ(crop.Area[29], 0);
  // The coefficient is the gross margin times the sum of the weekly areas, 16 + 12.5 = 28.5,
  // compared as an exact decimal.
  EXPECT_EQ(ObjectiveCoefficient(crop), *Decimal::Parse("128.25"));  // 4.5 x 28.5
}

// The name starts after the "<" and loses the last character of the line, whatever that is. In "
// <Rose> pot" this is the "t" and not the bracket, so "Rose> po" is left.
TEST(CropFile, TakesTheNameUpToTheLastCharacterOfItsLine) {
  MemoryFolder folder;
  folder.WriteText("A.SCH", Block("<Rose>", "x\n") + Block(" <Rose> pot", "x\n") + "EOF\n");
  const std::vector<Crop> crops = ReadCropFile(folder, "A.SCH");
  ASSERT_EQ(crops.size(), 2);
  EXPECT_EQ(crops[0].Name, "Rose");
  EXPECT_EQ(crops[1].Name, "Rose> po");
}

TEST(CropFile, EndsAtEofOnlyWhereACropCouldBegin) {
  MemoryFolder folder;
  // EOF in a parameter line and in a week line is not seen; after the block it ends the file.
  std::string text =
      Block("<One>", "005 ) EOF  /       2\\       1\nEOF\n") + Block("<Two>", "x\n");
  // The first "RETURN" is the label in block One. With "EOF" put before it, a reader that looked
  // for the mark in each line would stop there and lose the crop.
  text.replace(text.find("RETURN"), 6, "EOF RETURN");
  folder.WriteText("A.SCH", text);
  const std::vector<Crop> crops = ReadCropFile(folder, "A.SCH");
  ASSERT_EQ(crops.size(), 1);
  EXPECT_EQ(crops[0].Area[5], 2);

  folder.WriteText("B.SCH", "EOF\n" + Block("<Two>", "x\n"));
  EXPECT_TRUE(ReadCropFile(folder, "B.SCH").empty());

  // A name may hold the letters: the crop and the ones after it are read.
  folder.WriteText("C.SCH", Block(" <Pot chrysanthemum GEOFFREY>", "x\n") +
                                Block(" <Rose>", "001 ) /  3\\ 1\nEOF\n"));
  const std::vector<Crop> named = ReadCropFile(folder, "C.SCH");
  ASSERT_EQ(named.size(), 2);
  EXPECT_EQ(named[0].Name, "Pot chrysanthemum GEOFFREY");
  EXPECT_EQ(named[1].Area[1], 3);
}

// The header of the next crop follows the parameters directly. The reader must not use it up as
// the line that ends the weeks, as it does with the "x" in other tests, or the second crop would
// be lost.
TEST(CropFile, ABlockWithoutWeeksHasNoAreaAndEarnsNothing) {
  MemoryFolder folder;
  folder.WriteText("A.SCH", Block("<Bare>", "") + Block("<Next>", "001 ) /  3\\ 1\nEOF\n"));
  const std::vector<Crop> crops = ReadCropFile(folder, "A.SCH");
  ASSERT_EQ(crops.size(), 2);
  EXPECT_EQ(crops[0].Area, WeeklyValues{});
  EXPECT_TRUE(ObjectiveCoefficient(crops[0]).IsZero());
  EXPECT_EQ(crops[1].Area[1], 3);
}

TEST(CropFile, RefusesWhatTheTableCannotHold) {
  MemoryFolder folder;
  std::string eleven;
  for (int crop = 0; crop < 11; ++crop) eleven += Block("<C>", "x\n");
  folder.WriteText("ELEVEN.SCH", eleven);
  EXPECT_EQ(FileMessage(folder, "ELEVEN.SCH"),
            "A file holds at most 10 crops: ELEVEN.SCH, line 141");
  folder.WriteText("WEEK.SCH", Block("<C>", "053 ) /  3\\ 1\nEOF\n"));
  EXPECT_EQ(FileMessage(folder, "WEEK.SCH"), "A week must be from 0 to 52: WEEK.SCH, line 14");
  // The weeks are in order but no EOF follows them. Running out of lines is an error of its own,
  // reported without a line number.
  folder.WriteText("SHORT.SCH", Block("<C>", "001 ) /  3\\ 1\n"));
  EXPECT_EQ(FileMessage(folder, "SHORT.SCH"), "Input past end of file: SHORT.SCH");
  folder.WriteText("SHORTER.SCH", "<C>\nlabel\n 5 \n");
  EXPECT_EQ(FileMessage(folder, "SHORTER.SCH"), "Input past end of file: SHORTER.SCH");
}

TEST(CropFile, WhatIsSavedReadsBack) {
  Crop crop{.Name = "Kalanchoe",
            .OperatingCost = 600,
            .Return = 1900,
            .GrossMargin = -8.96F,
            .Plants = 1000,
            .TurnOver = 14};
  crop.Area[2] = 10;
  crop.Area[52] = 0.125F;
  crop.Labour[2] = 2.5F;
  crop.Labour[40] = 1.5F;  // Labour in a week without area is kept.
  MemoryFolder folder;
  // The same crop twice: equal crops stay two entries and are not merged.
  WriteCropFile(folder, "K.SCH", {crop, crop});
  EXPECT_THAT(ReadCropFile(folder, "K.SCH"), ElementsAre(crop, crop));
  // A week line is the number, ")", 22 characters for the period, "/", eight for the area, "\" and
  // eight for the labour. Numbers stand at the right of their fields.
  EXPECT_THAT(folder.ReadText("K.SCH"),
              HasSubstr("\n002 )" + Blanks(22) + "/      10\\     2.5\n"));
}

TEST(CropFile, KeepsEveryDigitThatItsFieldsHold) {
  Crop crop{.Name = "C"};
  // Eight characters fill a field: the blank before the number goes, no digit does.
  crop.Area[1] = 1.234567F;
  crop.Labour[1] = 12345.67F;
  crop.Area[2] = 0.1234567F;
  crop.Labour[2] = 2.5F;
  crop.Area[3] = 0.01234567F;     // ".0123457": seven digits, the most there are
  crop.Labour[3] = 123456789.0F;  // "1.23E+08" is all that fits.
  MemoryFolder folder;
  WriteCropFile(folder, "C.SCH", {crop});
  EXPECT_THAT(folder.ReadText("C.SCH"), HasSubstr("\n001 )" + Blanks(22) +
                                                  "/1.234567\\12345.67\n"
                                                  "002 )" +
                                                  Blanks(22) +
                                                  "/.1234567\\     2.5\n"
                                                  "003 )" +
                                                  Blanks(22) + "/.0123457\\1.23E+08\n"));
  // The first three figures fit their fields and come back as the same floats. The last two were
  // rounded when written, so they are compared with the written figure and not with the one in
  // crop.
  const Crop read = ReadCropFile(folder, "C.SCH").at(0);
  EXPECT_EQ(read.Area[1], 1.234567F);
  EXPECT_EQ(read.Labour[1], 12345.67F);
  EXPECT_EQ(read.Area[2], 0.1234567F);
  EXPECT_EQ(read.Area[3], 0.0123457F);
  EXPECT_EQ(read.Labour[3], 1.23e8F);
}

// The answer is cut at its first dot, so "plan.a.b" loses both endings.
TEST(CropFile, AnAnswerGetsTheExtensionSch) {
  EXPECT_EQ(CropFileName("plan.txt"), "plan.SCH");
  EXPECT_EQ(CropFileName("plan.a.b"), "plan.SCH");
  EXPECT_EQ(CropFileName("plan"), "plan.SCH");
}

TEST(DefaultsFile, TheStarterFileReadsAndWritesBackTheSame) {
  MemoryFolder folder;
  folder.AddStarterFiles();
  const std::string original = folder.ReadText(kDefaultsFile);
  ScheduleData data;
  // The file is written with the number of crops in memory, so five must be there for the text to
  // come out the same. MarketLimits[4] is the limit of the fifth.
  data.Crops.resize(5);
  ReadDefaultsFile(folder, data);
  EXPECT_EQ(data.Planning.GrowingArea, 4000);
  EXPECT_EQ(data.Planning.OvertimeWage, 14.25F);
  EXPECT_EQ(data.Budget.LabourExcluded, 250000);
  EXPECT_EQ(data.MarketLimits[4], 90);
  EXPECT_TRUE(data.Options.UserMode);
  // Without the old file the comparison below can only be met by text that WriteDefaultsFile
  // wrote.
  folder.Remove(kDefaultsFile);
  WriteDefaultsFile(folder, data);
  EXPECT_EQ(folder.ReadText(kDefaultsFile), original);
}

// Both amounts need more digits than single precision has: near 1000000 its steps are 0.0625, so
// the cent would be gone. They must stay double in memory and keep all digits in the text.
TEST(DefaultsFile, KeepsEveryCentOfABudget) {
  MemoryFolder folder;
  ScheduleData data;
  SetSystemDefaults(data);
  data.Budget = {.LabourIncluded = 139999.99, .LabourExcluded = 1000000.01};
  WriteDefaultsFile(folder, data);
  EXPECT_THAT(folder.ReadText(kDefaultsFile), HasSubstr("\n 139999.99     1000000.01 \n"));
  ScheduleData read;
  ReadDefaultsFile(folder, read);
  EXPECT_EQ(read.Budget, data.Budget);
}

// Writing puts the count from memory, 3, on the eighth line. Reading with seven crops in memory
// leaves all seven, so a defaults file never adds or removes crops here.
TEST(DefaultsFile, ItsNumberOfCropsGivesWayToTheCropsInMemory) {
  MemoryFolder folder;
  ScheduleData data;
  SetSystemDefaults(data);
  data.Crops.resize(3);
  WriteDefaultsFile(folder, data);
  EXPECT_EQ(Split(folder.ReadText(kDefaultsFile), '\n')[7], " 3 ");
  data.Crops.resize(7);
  ReadDefaultsFile(folder, data);
  EXPECT_EQ(data.CropCount(), 7);
}

TEST(DefaultsFile, RefusesAnOptionThatIsNeitherOnNorOff) {
  MemoryFolder folder;
  ScheduleData data;
  SetSystemDefaults(data);
  WriteDefaultsFile(folder, data);
  std::string text = folder.ReadText(kDefaultsFile);
  // This relies on the system defaults having an option switched off; otherwise find would return
  // npos and replace would throw.
  text.replace(text.find("OFF"), 3, "MAYBE");
  folder.WriteText(kDefaultsFile, text);
  const ScheduleData before = data;
  EXPECT_THROW(ReadDefaultsFile(folder, data), FileError);
  EXPECT_EQ(data.Planning, before.Planning);
}

// The work description.

TEST(WorkDescription, ListsTheTasksOfEveryWeekThatNeedsLabour) {
  MemoryFolder folder;
  folder.WriteText("CODE.TXT", "0\n12\nPot\nSpace\nPinch\n4\n5\n6\nSpray  \n8\n9\n10\n11\n12\n");
  folder.WriteText("DEFAULT.SCH",
                   " <Lily>\n"
                   "001 ) potting              /      20\\       3 | 01 07\n"
                   "002 ) forcing              /      20\\       0 | 06\n"
                   "003 ) forcing              /      20\\      .4\n"
                   "004 ) spacing              /      36\\     1.5 | 02\n"
                   "EOF\n");
  MakeWorkDescriptionFile(folder);
  EXPECT_THAT(Split(folder.ReadText("CULTURAL.SCH"), '\n'),
              ElementsAre("             Labor Requirement and List of Tasks for selected CROPs", "",
                          "Name of Crop :  <Lily>",
                          "Week 001, Period of 'potting', required 3 hrs/1000 POTs to do",
                          "          01     Pot", "          07     Spray", "",
                          "Week 004, Period of 'spacing', required 1.5 hrs/1000 POTs to do",
                          "          02     Space", ""));
}

TEST(WorkDescription, RefusesATaskCodeAboveForty) {
  MemoryFolder folder;
  folder.WriteText("CODE.TXT", "1\nPot\n");
  folder.WriteText("DEFAULT.SCH", "<L>\n001 ) potting  /  20\\  3 | 41\n");
  try {
    MakeWorkDescriptionFile(folder);
    ADD_FAILURE() << "No error";
  } catch (const FileError& error) {
    EXPECT_STREQ(error.what(), "A task code must be from 1 to 40: DEFAULT.SCH, line 2");
  }
  // The error comes before any output is stored, so a refused file leaves no half-made description
  // behind.
  EXPECT_FALSE(folder.Exists("CULTURAL.SCH"));
}

}  // namespace
}  // namespace greenhouse::scheduling
