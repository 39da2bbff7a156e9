#include "scheduling/search.h"

#include <gmock/gmock.h>

#include <random>

#include "scheduling/row_check.h"
#include "text/errors.h"

namespace greenhouse::scheduling {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

ReducedModel ModelOf(std::vector<ModelRow> rows, std::vector<double> objective) {
  return {.VariableCount = static_cast<int>(objective.size()),
          .Rows = std::move(rows),
          .Objective = std::move(objective)};
}

/// Every point in turn, crop 1 changing slowest, each value counted up from the start of its
/// range in single precision; a point replaces the best only with a larger objective.
std::optional<SearchPoint> TryEveryPoint(const ReducedModel& model,
                                         const std::vector<SearchRange>& ranges) {
  std::optional<SearchPoint> best;
  std::vector<float> point(ranges.size());
  const auto visit = [&](const auto& self, std::size_t crop) -> void {
    if (crop == ranges.size()) {
      for (const ModelRow& row : model.Rows) {
        RowSum sum;
        for (std::size_t j = 0; j < point.size(); ++j)
          sum.Add(static_cast<double>(point[j]) * static_cast<float>(row.Coefficients[j]));
        if (!sum.Within(static_cast<float>(row.Limit))) return;
      }
      double objective = 0;
      for (std::size_t j = 0; j < point.size(); ++j)
        objective += static_cast<double>(point[j]) * static_cast<float>(model.Objective[j]);
      if (!best || objective > best->Objective) best = SearchPoint{point, objective};
      return;
    }
    for (float value = ranges[crop].From; value <= ranges[crop].To; value += 1) {
      point[crop] = value;
      self(self, crop + 1);
    }
  };
  visit(visit, 0);
  return best;
}

TEST(Search, FindsTheBestFeasiblePoint) {
  // Max 3x + 2y with x + y <= 4 and x <= 3: (3, 1), worth 11.
  const ReducedModel model =
      ModelOf({{.Coefficients = {1, 1}, .Limit = 4}, {.Coefficients = {1, 0}, .Limit = 3}}, {3, 2});
  const auto best = SearchBestPoint(model, {{0, 5}, {0, 5}});
  ASSERT_TRUE(best);
  EXPECT_THAT(best->Quantities, ElementsAre(3, 1));
  EXPECT_EQ(best->Objective, 11);
  // Nothing at all is feasible.
  EXPECT_FALSE(
      SearchBestPoint(ModelOf({{.Coefficients = {1, 1}, .Limit = 1}}, {1, 1}), {{1, 3}, {1, 3}}));
}

TEST(Search, ARowMetExactlyInDecimalsHolds) {
  struct Case {
    ReducedModel Model;
    std::vector<SearchRange> Ranges;
    std::vector<float> Best;
  };
  for (const auto& [model, ranges, expected] : {
           // 3 x 4.4 is 13.2; 13.19 is a real excess.
           Case{ModelOf({{.Coefficients = {4.4}, .Limit = 13.2}}, {100}), {{0, 5}}, {3}},
           Case{ModelOf({{.Coefficients = {4.4}, .Limit = 13.19}}, {100}), {{0, 5}}, {2}},
           // A range from 0.5 tries 2.5, and 2.5 x 4.4 is 11.
           Case{ModelOf({{.Coefficients = {4.4}, .Limit = 11}}, {100}), {{0.5F, 5}}, {2.5F}},
           // 64 x 15.7 + 156 x 19.2 is 4000; the first crop earns more for its room.
           Case{ModelOf({{.Coefficients = {15.7, 19.2}, .Limit = 4000},
                         {.Coefficients = {1, 0}, .Limit = 64}},
                        {3768, 3840}),
                {{60, 70}, {150, 160}},
                {64, 156}},
           // 8.44 + 9 x 9.05 + 4 x 4.6 is 108.29.
           Case{ModelOf({{.Coefficients = {8.44, 9.05, 4.6}, .Limit = 108.29}}, {1, 1.01, 1.02}),
                {{0, 1}, {0, 9}, {0, 4}},
                {1, 9, 4}},
       }) {
    const auto best = SearchBestPoint(model, ranges);
    ASSERT_TRUE(best);
    EXPECT_THAT(best->Quantities, ElementsAreArray(expected));
  }
}

TEST(Search, OfEqualObjectivesTheFirstInOrderWins) {
  // (0, 2), (1, 1) and (2, 0) are worth 2 each; crop 1 changes slowest.
  auto best =
      SearchBestPoint(ModelOf({{.Coefficients = {1, 1}, .Limit = 2}}, {1, 1}), {{0, 2}, {0, 2}});
  ASSERT_TRUE(best);
  EXPECT_THAT(best->Quantities, ElementsAre(0, 2));
  // With nothing to gain the very first point wins: ranges 2 to 3 and 0 to 1 begin at (2, 0).
  best = SearchBestPoint(ModelOf({}, {0, 0}), {{2, 3}, {0, 1}});
  ASSERT_TRUE(best);
  EXPECT_THAT(best->Quantities, ElementsAre(2, 0));
  // Ten crops alike, 0 to 10 each, room for 40 in all: of the many ways to fill it, the first
  // puts the last four crops at 10.
  const ReducedModel alike =
      ModelOf({{.Coefficients = std::vector<double>(10, 15.7), .Limit = 628}},
              std::vector<double>(10, 1632.8));
  best = SearchBestPoint(alike, std::vector<SearchRange>(10, {0, 10}));
  ASSERT_TRUE(best);
  EXPECT_THAT(best->Quantities, ElementsAre(0, 0, 0, 0, 0, 0, 10, 10, 10, 10));
}

TEST(Search, ABoundWithAFractionKeepsIt) {
  auto best = SearchBestPoint(ModelOf({{.Coefficients = {1}, .Limit = 3}}, {1}), {{2.5F, 4}});
  ASSERT_TRUE(best);
  EXPECT_THAT(best->Quantities, ElementsAre(2.5F));
  best = SearchBestPoint(ModelOf({}, {1}), {{2.5F, 4}});
  ASSERT_TRUE(best);
  EXPECT_THAT(best->Quantities, ElementsAre(3.5F));
}

TEST(Search, AgreesWithTryingEveryPoint) {
  std::mt19937 random(20261229);
  const auto pick = [&](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  // Figures of one decimal, some negative, and small whole objectives that tie often.
  const auto tenths = [&](int low, int high) { return pick(low, high) / 10.0; };
  for (int trial = 0; trial < 1500; ++trial) {
    const int crops = pick(1, 5);
    std::vector<SearchRange> ranges;
    std::vector<double> objective;
    for (int crop = 0; crop < crops; ++crop) {
      const float from = static_cast<float>(pick(0, 8)) / 2.0F;
      ranges.push_back({.From = from, .To = from + static_cast<float>(pick(0, 6))});
      objective.push_back(pick(0, 2) == 0 ? pick(-2, 6) : tenths(-50, 300));
    }
    std::vector<ModelRow> rows(pick(0, 4));
    for (ModelRow& row : rows) {
      for (int crop = 0; crop < crops; ++crop)
        row.Coefficients.push_back(pick(0, 3) == 0 ? 0 : tenths(-100, 400));
      // Most limits are met exactly by some point of the ranges: a sum in twentieths.
      long twentieths = 0;
      for (int crop = 0; crop < crops; ++crop) {
        const double value = ranges[crop].From + pick(0, 6);
        twentieths += std::lround(row.Coefficients[crop] * 10 * value * 2);
      }
      row.Limit = pick(0, 3) == 0 ? tenths(-50, 2000) : static_cast<double>(twentieths) / 20;
    }
    const ReducedModel model = ModelOf(rows, objective);
    const std::optional<SearchPoint> fast = SearchBestPoint(model, ranges);
    const std::optional<SearchPoint> plain = TryEveryPoint(model, ranges);
    ASSERT_EQ(fast.has_value(), plain.has_value()) << "trial " << trial;
    if (!plain) continue;
    EXPECT_EQ(fast->Quantities, plain->Quantities) << "trial " << trial;
    EXPECT_EQ(fast->Objective, plain->Objective) << "trial " << trial;
  }
}

TEST(Search, StopsWhenAsked) {
  // Objectives of so different magnitudes that equal worths cannot be told apart, so that many
  // points must be seen.
  std::vector<double> objective(7, 1);
  objective.back() = 1e-30;
  const ReducedModel model =
      ModelOf({{.Coefficients = std::vector<double>(7, 1), .Limit = 60}}, objective);
  const std::vector<SearchRange> ranges(7, {0, 20});
  EXPECT_THROW(SearchBestPoint(model, ranges, [] { return true; }), Error);
}

}  // namespace
}  // namespace greenhouse::scheduling
