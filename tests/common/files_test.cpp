/*
 * Checks the text files the programs share by writing them to an in-memory folder and reading them
 * back. Exact text is compared as well as values, so a change of layout shows even where the
 * reader would still accept it. One comparison of values covers a whole series or data set.
 */
#include <gmock/gmock.h>

#include "common/display_type.h"
#include "common/economic_data.h"
#include "common/monthly_series.h"
#include "support/memory_folder.h"
#include "text/errors.h"
#include "text/strings.h"

namespace greenhouse {
namespace {

TEST(DisplayTypeFile, MatchesPiecesOfTheThreeWords) {
  // Only the first line up to a comma counts. "GA" is a piece of both CGA and EGA, and EGA wins;
  // an empty first line gives EGA too, while a file with no line at all throws.
  const std::pair<std::string_view, std::optional<DisplayKind>> cases[] = {
      {"  Mono\n", DisplayKind::kMonochrome},
      {"ON", DisplayKind::kMonochrome},
      {"\"cga\"\n", DisplayKind::kCga},
      {"ega,mono\n", DisplayKind::kEga},
      {"GA\n", DisplayKind::kEga},
      {"\nMONO\n", DisplayKind::kEga},
      {"VGA\n", std::nullopt},
      {"MONOCHROME\n", std::nullopt}};
  MemoryFolder folder;
  for (const auto& [text, display] : cases) {
    folder.WriteText("crt.drv", text);
    EXPECT_EQ(ReadDisplayTypeFile(folder), display) << text;
  }
  folder.WriteText("crt.drv", "");
  EXPECT_THROW(ReadDisplayTypeFile(folder), FileError);
}

TEST(MonthlySeriesFile, HoldsOneFreeFormNumberALine) {
  MemoryFolder folder;
  const MonthlySeries series = {1234, -0.5F, 2e7F};
  WriteMonthlySeriesFile(folder, "heat.dat", series);
  EXPECT_EQ(folder.ReadText("heat.dat"), " 1234 \n-.5 \n 2E+07 \n" + Repeat(" 0 \n", 9));
  EXPECT_EQ(ReadMonthlySeriesFile(folder, "HEAT.DAT"), series);
  EXPECT_THROW(WriteMonthlySeriesFile(folder, "heat.dat", {1e20F}), ValueError);
}

TEST(EconomicDataFile, ReadsBackInBothFormsEvenWhenANumberIsTooWide) {
  EconomicDataSet data;
  data.Loan = {250000, 9.5F, 15, 12, 28, 10};
  data.Investments[9] = {1e8F, 3, 10, 500, 7, 2};
  data.Costs[8].Amounts[0] = 2500000;
  data.Revenues[1].Inflation = -1.25F;

  MemoryFolder folder;
  WriteDataFile(folder, "A", data);
  const std::vector<std::string> lines = Split(folder.ReadText("A"), '\n');
  // One loan line, ten investments, two lines for each of twelve months and two of inflation
  // rates: 1 + 10 + 24 + 2 = 37.
  ASSERT_EQ(lines.size(), 37);
  EXPECT_EQ(lines[0], "  250000.00     9.50    15.00   12    28.00   10.00 ");
  EXPECT_EQ(lines[12], "%2500000.00 " + Repeat("     0.00 ", 6));
  EXPECT_EQ(lines[36], Repeat("     0.00 ", 6) + "    -1.25 ");
  EXPECT_EQ(ReadDataFile(folder, "A"), data);

  WriteDataFile(folder, "A", data, HeadLineForm::kPrintZones);
  EXPECT_THAT(folder.ReadText("A"), testing::StartsWith(" 250000        9.5           15 "));
  EXPECT_EQ(ReadDataFile(folder, "A"), data);
}

}  // namespace
}  // namespace greenhouse
