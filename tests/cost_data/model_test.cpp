/*
 * Checks the cost model from its built-in figures to the data set it hands to the economic
 * evaluation. The capital tests compare computed items with sums worked by hand. The file tests
 * start from a folder of starter files, write or replace the cost defaults, and read them back.
 * The export tests first load the economic defaults into Kept, because the exported file mixes
 * those terms with the amounts computed here; the tests then read the file as text or as a data
 * set.
 */
#include <gmock/gmock.h>

#include "cost_data/capital_model.h"
#include "cost_data/cost_data.h"
#include "cost_data/cost_defaults_file.h"
#include "cost_data/economic_export.h"
#include "support/memory_folder.h"
#include "text/errors.h"
#include "text/strings.h"

namespace greenhouse::cost_data {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::FloatEq;
using testing::HasSubstr;
using testing::StartsWith;

// Returns a fresh set on each call, so a test can alter its copy and still compare with an
// unaltered one.
CostData BuiltIn() {
  CostData data;
  SetBuiltInDefaults(data);
  return data;
}

TEST(CapitalModel, ComputesTheTenItemsOfTheExampleGreenhouse) {
  const CapitalInvestment capital = BuiltIn().Capital();
  // Worked by hand from one acre of 43 560 ft²; item 10 is 10 % of 645 074.5 plus 50 % of 204 600
  // plus the land.
  EXPECT_THAT(capital.Items,
              ElementsAre(FloatEq(152366), FloatEq(59916), FloatEq(100000), FloatEq(65280),
                          FloatEq(34848), FloatEq(8000), FloatEq(112664.5F), FloatEq(100000),
                          FloatEq(12000), FloatEq(191807.45F)));
  EXPECT_FLOAT_EQ(capital.FixedSum, 645074.5F);
  EXPECT_FLOAT_EQ(capital.OperatingSum, 204600);
  EXPECT_FLOAT_EQ(capital.Total, 836881.95F);
  // Item 7 divided by the growing area: 112 664.5 / 43 560 = 2.5864.
  EXPECT_NEAR(*capital.TransportCostPerSquareFoot, 2.5864F, 0.0001F);
}

TEST(CapitalModel, EveryItemFollowsTheAcres) {
  CostData data = BuiltIn();
  data.Cost.Acres = 2;
  const CapitalInvestment capital = data.Capital();
  EXPECT_FLOAT_EQ(capital.Items[0], 2.35F * 87120 + 50000);
  EXPECT_FLOAT_EQ(capital.Items[1], 1.1F * 87120 + 12000);
  EXPECT_FLOAT_EQ(capital.Items[3], 43500 + 0.5F * 87120);
  EXPECT_FLOAT_EQ(capital.Items[4], 0.8F * 87120);
  EXPECT_FLOAT_EQ(capital.Items[6], 25000 + 1.61F * 1.25F * 87120);
  // Only the tenth of the fixed sum grows with the acres; half the operating sum, 102 300, and the
  // land at 25 000 stay as they were.
  EXPECT_FLOAT_EQ(capital.Items[9], capital.FixedSum / 10 + 102300 + 25000);
}

TEST(CapitalModel, HasNoCostPerSquareFootWithoutGrowingArea) {
  CostData data = BuiltIn();
  data.Cost.Acres = 0;
  const CapitalInvestment capital = data.Capital();
  // There is no area to divide by, so the figure is absent rather than infinite or 0. Item 7
  // itself keeps the 25 000 that does not depend on the area.
  EXPECT_FALSE(capital.TransportCostPerSquareFoot);
  EXPECT_FLOAT_EQ(capital.Items[6], 25000);
}

TEST(CapitalModel, RefusesCostsTooLargeToAddUp) {
  CostData data = BuiltIn();
  // A billion acres is already 4.356E+13 ft², which then multiplies the costs per square foot.
  // Capital() must throw rather than return a total.
  data.Cost.Acres = 1e9F;
  data.Cost.BenchesCost = 1e9F;
  data.Cost.InstallPercent = 1e9F;
  data.Cost.MiscOfFixed = 1e9F;
  EXPECT_THROW(data.Capital(), ValueError);
}

class CostFiles : public testing::Test {
 protected:
  // Runs before each test on a new folder, so what one test overwrites does not reach the next.
  void SetUp() override { folder_.AddStarterFiles(); }

  std::vector<std::string> Lines(std::string_view name) const {
    return Split(folder_.ReadText(name), '\n');
  }

  MemoryFolder folder_;
};

TEST_F(CostFiles, WritesTheCostDefaultsInTheirColumns) {
  WriteCostDefaultsFile(folder_, BuiltIn());
  const std::vector<std::string> lines = Lines(kCostDefaultsFile);
  ASSERT_EQ(lines.size(), 25);
  EXPECT_EQ(lines[0], "      1.65        1.00        0.70       10.00     5000.00 ");
  EXPECT_EQ(lines[6], "     30.00      500.00        2.00     5000.00 ");
  EXPECT_EQ(lines[11], " 20111 ");
  EXPECT_EQ(lines[20], " 0 ");
  EXPECT_EQ(lines[24], " 126400.00       33.33 ");
  // File names match in any capitals: the file written is found under both spellings.
  EXPECT_EQ(folder_.ReadBytes("palix.dft"), folder_.ReadBytes("PALIX.DFT"));
}

TEST_F(CostFiles, TheStarterFileHoldsTheBuiltInValues) {
  // The same defaults exist twice, in the starter file and in SetBuiltInDefaults. A change to one
  // has to be made in the other as well, or this test fails.
  const CostData read = ReadCostDefaultsFile(folder_, {});
  const CostData built_in = BuiltIn();
  EXPECT_EQ(read.Cost, built_in.Cost);
  EXPECT_EQ(read.Operating, built_in.Operating);
  EXPECT_EQ(read.Revenue, built_in.Revenue);
  EXPECT_EQ(read.LoanShare, built_in.LoanShare);
}

TEST_F(CostFiles, ReadsBackToTwoDecimalsInMasksAndWhollyElsewhere) {
  CostData data = BuiltIn();
  // Acres are written through a mask with two decimals and come back as 1.23, while the operating
  // cost below is written with all its digits and comes back as 1.23456.
  data.Cost.Acres = 1.23456F;
  data.Cost.OtherCost = 12345678.9F;  // Too wide for its field.
  data.Cost.LandCost = -25;
  data.Operating[0] = 1.23456F;
  data.LoanShare = 7.5F;
  WriteCostDefaultsFile(folder_, data);
  // At this size single precision holds whole numbers only, so 12345678.9 is already 12345679
  // before it is written. The % marks a number wider than its field, and the reader must skip it.
  EXPECT_THAT(Lines(kCostDefaultsFile)[10], HasSubstr("%12345679.00"));

  const CostData read = ReadCostDefaultsFile(folder_, {});
  EXPECT_FLOAT_EQ(read.Cost.Acres, 1.23F);
  EXPECT_FLOAT_EQ(read.Cost.OtherCost, 12345679);
  EXPECT_FLOAT_EQ(read.Cost.LandCost, -25);
  EXPECT_FLOAT_EQ(read.Operating[0], 1.23456F);
  EXPECT_FLOAT_EQ(read.LoanShare, 7.5F);
}

TEST_F(CostFiles, TakesTheNumbersHoweverTheyAreSpread) {
  std::string one_line;
  // The reader goes by the count of numbers and not by lines; the blank that ends each written
  // line keeps neighbours apart once they are joined.
  for (const std::string& line : Lines(kCostDefaultsFile)) one_line += line;
  folder_.WriteText("palix.dft", one_line);
  EXPECT_EQ(ReadCostDefaultsFile(folder_, {}).Cost, BuiltIn().Cost);

  // Cuts the text just before its last number, the loan share, which leaves the reader one number
  // short.
  folder_.WriteText("palix.dft", one_line.substr(0, one_line.rfind("33.33")));
  EXPECT_THAT([&] { ReadCostDefaultsFile(folder_, {}); },
              testing::ThrowsMessage<FileError>("Input past end of file: palix.dft"));
}

TEST_F(CostFiles, RefusesDefaultsTooLargeToAddUp) {
  // The file holds 46 numbers. Each can be read by itself, but the costs they make cannot be added
  // up, and the error has to name the file they came from.
  folder_.WriteText("palix.dft", Repeat("1e9 ", 46));
  EXPECT_THAT([&] { ReadCostDefaultsFile(folder_, {}); },
              testing::ThrowsMessage<FileError>(HasSubstr("palix.dft")));
}

TEST_F(CostFiles, RefusesDefaultsThatTheDataSetCannotHold) {
  // Ones everywhere but the loan share: the total is 31 x 43 560 + 53 at most, so that a share of
  // 1e9 % gives a loan above 1e9 $, and the next start of the program would leave it unexported.
  struct Case {
    std::string_view LoanShare;
    std::string_view Reason;
  };
  for (const Case& test :
       {Case{"1e9", "palix.DAT cannot hold a bank loan of "}, Case{"-1", "Must not be negative"}}) {
    folder_.WriteText("palix.dft", Repeat("1 ", 45) + std::string(test.LoanShare));
    EXPECT_THAT(
        [&] { ReadCostDefaultsFile(folder_, {}); },
        testing::ThrowsMessage<FileError>(AllOf(HasSubstr(test.Reason), HasSubstr("palix.dft"))))
        << test.LoanShare;
  }
  // The upper side of the same check: a share of 100 % makes the loan equal to the total, at most
  // about 1.35 million dollars, which the data set can hold.
  folder_.WriteText("palix.dft", Repeat("1 ", 45) + "100");
  EXPECT_EQ(ReadCostDefaultsFile(folder_, {}).LoanShare, 100);
}

TEST_F(CostFiles, AnExportThatFailsNamesTheAmount) {
  CostData data = BuiltIn();
  data.Kept = LoadEconomicDefaults(folder_);
  data.Cost.Acres = 1e9F;
  // Buildings: 2.35 $/ft² x 4.356e13 ft² + 50 000 $, in single precision 1.0236599E+14.
  EXPECT_THAT(
      [&] { ExportEconomicDataFile(folder_, data); },
      testing::ThrowsMessage<ValueError>("palix.DAT cannot hold Buildings of 1.0236599E+14 $"));
  // The refusal has to come before anything is written, so that a failed export leaves no partial
  // file behind.
  EXPECT_FALSE(folder_.Exists(kExportFile));
}

/// The terms that the export keeps from the economic defaults, in the data set's own layout.
std::string KeptTermsDataSet() {
  // The loan line: amount, interest, life, payments a year, tax rate and expected return. The
  // export replaces the amount and keeps the other five.
  std::string text = "  278932.75    11.50    10.00   12    30.00   12.00 \r\n";
  text += " 152366.00       4.00      25.00    15237.00       20.00  1\r\n";
  // Items 2 to 10 share one set of terms; item 1 above has its own, so that its line in the export
  // can be recognised.
  for (int item = 2; item <= 10; ++item) text += " 1000.00  3.00  10.00  0.00  7.00  1\r\n";
  for (int month = 1; month <= 12; ++month) {
    // Each month has thirteen costs and two revenues, eight numbers on the first line and seven on
    // the second. The ones are placeholders that the computed costs replace.
    text += " 1 1 1 1 1 1 1 1\r\n 1 1 1 1 1 10533.33 0\r\n";
  }
  // Yearly inflation in the same order as a month's columns, thirteen costs and then two revenues.
  return text + " 4 5 4 3 3 3 3 3\r\n 3 3 3 3 3 2 2\r\n";
}

TEST_F(CostFiles, ExportsTheBuiltInValuesInPrintZones) {
  folder_.WriteText("RUVI.DFT", KeptTermsDataSet());
  CostData data = BuiltIn();
  data.Kept = LoadEconomicDefaults(folder_);
  ExportEconomicDataFile(folder_, data);
  const std::vector<std::string> lines = Lines("PALIX.DAT");
  ASSERT_EQ(lines.size(), 37);
  // 836 881.95 x 33.33 / 100 = 278 932.75, every digit; then the loan terms of the example.
  EXPECT_EQ(lines[0], " 278932.75     11.5          10            12            30            12 ");
  EXPECT_EQ(lines[1], " 152366        4             25            15237         20            1 ");
  EXPECT_THAT(lines[10], StartsWith(" 191807.45 "));
  // Yearly operating costs spread over twelve months: 20 111 / 12 = 1675.92. The revenue on the
  // next line is 126 400 / 12 = 10 533.33.
  EXPECT_THAT(lines[11], StartsWith("  1675.92   1897.50   6025.00 "));
  EXPECT_THAT(lines[12], testing::EndsWith(" 10533.33      0.00 "));
  EXPECT_EQ(lines[35],
            "     4.00      5.00      4.00      3.00      3.00      3.00      3.00      3.00 ");
}

TEST_F(CostFiles, PassesOnWhatItDoesNotComputeAndNothingElse) {
  CostData data = BuiltIn();
  data.Kept = LoadEconomicDefaults(folder_);
  // The figures set here differ from the defaults on purpose. The amount of 1, the cost of 5, 777
  // and 888 must be replaced by computed figures; the others must come through unchanged.
  data.Kept.Loan = {.Amount = 1,
                    .Interest = 9,
                    .Life = 7,
                    .PaymentsPerYear = 4,
                    .TaxRate = 21,
                    .ExpectedReturn = 8};
  data.Kept.Investments[3] = {.Cost = 5,
                              .Inflation = 2,
                              .ServiceLife = 12,
                              .SalvageValue = 300,
                              .DepreciationLife = 6,
                              .DepreciationSchedule = 2};
  data.Kept.Costs[0].Amounts[5] = 777;
  data.Kept.Costs[2].Inflation = 6.5F;
  data.Kept.Revenues[0].Amounts[1] = 888;
  data.Kept.Revenues[1].Amounts[1] = 99.5F;
  // 1200 a year makes 100 a month in column 9 of the costs, counted from 0, and half of it goes
  // into the miscellaneous item.
  data.Operating[9] = 1200;

  ExportEconomicDataFile(folder_, data);
  const EconomicDataSet exported = ReadDataFile(folder_, kExportFile);
  // Marketing adds 600 to the miscellaneous item: 837 481.95 x 33.33 % is 279 132.75.
  EXPECT_EQ(exported.Loan, (LoanTerms{.Amount = 279132.75F,
                                      .Interest = 9,
                                      .Life = 7,
                                      .PaymentsPerYear = 4,
                                      .TaxRate = 21,
                                      .ExpectedReturn = 8}));
  EXPECT_EQ(exported.Investments[3], (Investment{.Cost = 65280,
                                                 .Inflation = 2,
                                                 .ServiceLife = 12,
                                                 .SalvageValue = 300,
                                                 .DepreciationLife = 6,
                                                 .DepreciationSchedule = 2}));
  EXPECT_FLOAT_EQ(exported.Costs[0].Amounts[5], 1675.92F);
  EXPECT_FLOAT_EQ(exported.Costs[2].Inflation, 6.5F);
  EXPECT_FLOAT_EQ(exported.Costs[9].Amounts[11], 100);  // Marketing.
  EXPECT_FLOAT_EQ(exported.Revenues[0].Amounts[1], 10533.33F);
  // The second revenue is not computed here, so its amount is passed on, unlike the 888 in the
  // first.
  EXPECT_FLOAT_EQ(exported.Revenues[1].Amounts[1], 99.5F);
}

TEST_F(CostFiles, TheDataSetNeverCarriesANegativeInvestment) {
  // 1.89 acres, 22 % of an operating cost with 560682 $ of labour, and land that nearly cancels
  // the rest. Worked in single precision as the program adds it up, the items of the middle case
  // come to 243471.734, 102561.242, 100000, 84664.203, 65862.719, 8000, 190685.906, 100000, 12000
  // and -907245.75: 0 in all; spelled to seven digits, as the data set holds them, -.0625. The
  // economic evaluation adds up what it reads: whatever is exported must not come to less than 0
  // there.
  CostData data = BuiltIn();
  data.Kept = LoadEconomicDefaults(folder_);
  data.Cost.Acres = 1.89F;
  data.Cost.MiscOfOperating = 22;
  data.Operating[2] = 560682;
  // The first three values are neighbours in single precision, .125 apart at this size, so they
  // step across the point where the total changes sign.
  for (const float land : {-1150426.5F, -1150426.38F, -1150426.25F, -1150425.0F}) {
    data.Cost.LandCost = land;
    // Either outcome is accepted for a given land cost: an objection that gives the negative total
    // as its reason, or an export whose sum is not negative.
    if (const auto objection = ExportObjection(data)) {
      EXPECT_THAT(*objection, HasSubstr("cannot be negative")) << land;
      continue;
    }
    ExportEconomicDataFile(folder_, data);
    const EconomicDataSet exported = ReadDataFile(folder_, kExportFile);
    // Added up in single precision and in file order, since rounding at each step decides the sign
    // of a total this close to 0.
    float total = 0;
    for (const Investment& item : exported.Investments) total += item.Cost;
    EXPECT_GE(total, 0) << land;
    EXPECT_GE(exported.Loan.Amount, 0) << land;
  }
  // -.125 $ in all in single precision; the items as the screen shows them, 243471.73, 102561.24,
  // 100000, 84664.2, 65862.72, 8000, 190685.9, 100000, 12000 and -907245.9, add up to -.11 $.
  data.Cost.LandCost = -1150426.5F;
  EXPECT_EQ(ExportObjection(data),
            "The total capital investment would be -.11 $: it cannot be negative");
}

TEST_F(CostFiles, AMonthlyAmountTooWideForItsFieldStillReadsBack) {
  CostData data = BuiltIn();
  data.Kept = LoadEconomicDefaults(folder_);
  // 24 000 000 a year is 2 000 000.00 a month, ten characters for a field of nine. The opposite
  // amount in the next cost cancels it in the operating sum, so the capital total stays moderate
  // and the export is not refused for it.
  data.Operating[2] = 24'000'000;
  data.Operating[3] = -24'000'000;
  ExportEconomicDataFile(folder_, data);
  EXPECT_THAT(Lines(kExportFile)[11], HasSubstr("%2000000.00 %-2000000.00 "));
  const EconomicDataSet exported = ReadDataFile(folder_, kExportFile);
  EXPECT_FLOAT_EQ(exported.Costs[2].Amounts[0], 2e6F);
  EXPECT_FLOAT_EQ(exported.Costs[3].Amounts[0], -2e6F);
  // The cost after the two wide ones must still land in its own column; a reader that stumbled
  // over % would shift or lose it.
  EXPECT_FLOAT_EQ(exported.Costs[4].Amounts[0], 1833);
}

}  // namespace
}  // namespace greenhouse::cost_data
