/*
 * Checks the layout arithmetic and the bench search directly, without screen or keys. Each test
 * starts from the built-in values and changes or combines a few of them. EvaluateLayout turns one
 * bench and house into rows, benches and times. PlanBenchSearch proposes the sizes to try,
 * SearchBenchSizes returns two ranked lists, and RankSolutions and FindOptimum weigh these by
 * cost. The time fields hold hundredths of a minute; the methods ending in Minutes return minutes.
 */
#include <gmock/gmock.h>

#include "layout_sizing/layout_data.h"
#include "text/errors.h"

namespace greenhouse::layout_sizing {
namespace {

LayoutData BuiltIn() {
  LayoutData data;
  SetLayoutDefaults(data);
  return data;
}

TopSolutions Search(const GreenhouseRecord& house, const SearchGrid& grid) {
  return SearchBenchSizes(house, grid, [](const LayoutResult&) {});
}

// Type 5 gets the figures of type 1 from the model; refusing it is left to the editors and the
// file reader.
TEST(LayoutModel, AgreesWithEachLayoutTypeWorkedByHand) {
  struct Case {
    float Type, PerRow, Rows, TransportMinutes;
  };
  // Type 1: (20 + 128 + 64) / .53 x 400; types 2 and 3: (20 + 64 + 64) / .53 x 800;
  // type 4: (20 + 128 + 128) / .53 x 200.
  for (const Case expected : {Case{1, 20, 40, 1600},
                              {5, 20, 40, 1600},
                              {2, 40, 20, 2233.96F},
                              {3, 40, 20, 2233.96F},
                              {4, 20, 40, 1041.51F}}) {
    LayoutInputs inputs = BuiltIn().Working;
    inputs.House.LayoutType = expected.Type;
    const LayoutResult layout = EvaluateLayout(inputs);
    EXPECT_EQ(layout.BenchesPerRow, expected.PerRow);
    EXPECT_EQ(layout.Rows, expected.Rows);
    // 800 benches of 3 x 1.6 m cover 3840 of the 4300.8 m2, whatever the type.
    EXPECT_NEAR(layout.UtilisationPercent(), 89.29, 0.005);
    EXPECT_NEAR(layout.TransportMinutes(), expected.TransportMinutes, 0.005);
    EXPECT_FLOAT_EQ(layout.RelocationMinutes(), 1104);
  }
}

TEST(LayoutModel, ForgivesRoundingNoiseButNoRealShortfall) {
  LayoutInputs inputs = BuiltIn().Working;
  // A bay takes 6.4 m and gives 4 rows. 9.99995 bays count as 10, hence 40 rows; 9.9998 count as
  // 9, hence 36.
  inputs.House.Length = 6.4F * 9.99995F;
  EXPECT_EQ(EvaluateLayout(inputs).Rows, 40);
  inputs.House.Length = 6.4F * 9.9998F;
  EXPECT_EQ(EvaluateLayout(inputs).Rows, 36);
}

TEST(LayoutModel, CountsOnlyWholeRelocationsAndNeverNegativeBenches) {
  LayoutInputs inputs = BuiltIn().Working;
  // Of 2.5 relocations two count: 10 + 20 = 30 for each of the 800 benches.
  inputs.House.Relocation = {.Count = 2.5, .Times = {10, 20, 40}};
  EXPECT_EQ(EvaluateLayout(inputs).RelocationTime, 800 * 30);
  // A main path wider than the house leaves a negative width, which must not become a negative
  // count.
  inputs.House.MainpathWidth = 100;
  EXPECT_EQ(EvaluateLayout(inputs).Benches, 0);
}

TEST(Penalty, OnlyTheSearchDividesByTheBusyRatio) {
  const LayoutData data = BuiltIn();
  const LayoutResult reference = {.SpaceUtilisation = 0.80F, .TransportTime = 100000};
  const LayoutResult other = {.SpaceUtilisation = 0.75F, .TransportTime = 94000};
  const Penalty run = RunPenalty(other, reference, data.Working.House, data.Penalties);
  const Penalty candidate = CandidatePenalty(other, reference, data.Working.House, data.Penalties);
  // Space lost: 0.05 x 4300.8 m2 x 7. Time: 6000 hundredths of a minute are one hour saved, x 5.5
  // x 2 = 11, negative because it is a gain.
  EXPECT_NEAR(run.Space, 1505.28, 0.01);
  EXPECT_NEAR(run.Time, -11, 0.001);
  EXPECT_NEAR(candidate.Space, 1505.28, 0.01);
  EXPECT_NEAR(candidate.Time, -11 / 0.7656, 0.001);
}

TEST(BenchSearch, TriesTheWidthsThatFillARowAndAlwaysEnds) {
  LayoutData data = BuiltIn();
  const GreenhouseRecord& house = data.Working.House;
  const std::vector<float> widths = PlanBenchSearch(house, data.SearchLimits).Widths;
  ASSERT_EQ(widths.size(), 22);  // 10 to 31 benches a row.
  EXPECT_NEAR(widths.front(), 3.2, 1e-5);
  EXPECT_NEAR(widths.back(), 32.0 / 31, 1e-5);

  // With no lower limit the widths still stop, at 0.01 m.
  data.SearchLimits.Smallest = {0, 0};
  EXPECT_NEAR(PlanBenchSearch(house, data.SearchLimits).Widths.back(), 0.01, 1e-5);
  data.SearchLimits.Largest.Length = 1000;
  EXPECT_THROW(PlanBenchSearch(house, data.SearchLimits), ValueError);
}

TEST(BenchSearch, KeepsTheBestFirstAndTheEarlierOfEquals) {
  GreenhouseRecord house = BuiltIn().Working.House;
  house.Width = 66;
  house.MainpathWidth = 2;
  // Length 3 gives 10 bays with 60 m of bench; length 4 gives 7 bays with 56 m.
  const TopSolutions top = Search(house, {.Widths = {2, 1}, .Lengths = {4, 3}});
  const auto sizes = [](const TopSolutionList& list) {
    std::vector<std::pair<float, float>> pairs;
    for (const LayoutResult& entry : list)
      pairs.emplace_back(entry.BenchSize.Length, entry.BenchSize.Width);
    return pairs;
  };
  using Sizes = std::vector<std::pair<float, float>>;
  // Widths 2 and 1 both fill the 32 m block, so they tie and keep their order in the grid.
  EXPECT_EQ(sizes(top.ByUtilisation), (Sizes{{3, 2}, {3, 1}, {4, 2}, {4, 1}, {0, 0}}));
  // The order follows the number of benches to handle: 448, 640, 896 and 1280.
  EXPECT_EQ(sizes(top.ByOperatingTime), (Sizes{{4, 2}, {3, 2}, {4, 1}, {3, 1}, {0, 0}}));

  // When space is worth nothing the quickest real bench wins, and not an empty entry.
  EXPECT_EQ(FindOptimum(RankSolutions(
                top, house, {.NetProfit = 0, .Wages = 5, .Frequency = 2, .BusyRatio = 1})),
            2);
}

TEST(BenchSearch, ListsOnlyCandidatesThatHoldBenches) {
  // Benches of 66 m and more leave no bay in 64 m: no benches, and an operating time of 0.
  const TopSolutions top =
      Search(BuiltIn().Working.House, {.Widths = {1.6F}, .Lengths = {66, 67, 3, 68, 69, 70}});
  // The five lengths that do not fit could fill all five places, and their time of 0 would head
  // the second list.
  for (const TopSolutionList& list : {top.ByUtilisation, top.ByOperatingTime}) {
    EXPECT_EQ(list[0].BenchSize.Length, 3);
    EXPECT_NEAR(list[0].OperatingMinutes(), 2704, 0.01);
    EXPECT_FALSE(list[1].BenchSize.Exists());
  }
}

}  // namespace
}  // namespace greenhouse::layout_sizing
