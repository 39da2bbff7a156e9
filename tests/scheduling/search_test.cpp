#include "scheduling/search.h"

#include <gmock/gmock.h>

#include <random>

#include "text/errors.h"

namespace greenhouse::scheduling {
namespace {

using testing::ElementsAre;

ReducedModel ModelOf(std::vector<ModelRow> rows, std::vector<float> objective) {
  return {.VariableCount = static_cast<int>(objective.size()),
          .Rows = std::move(rows),
          .Objective = std::move(objective)};
}

/// Both ways of searching, which must agree.
std::vector<std::optional<SearchPoint>> BothWays(const ReducedModel& model,
                                                 const std::vector<SearchRange>& ranges) {
  return {SearchBestPoint(model, ranges), EnumerateBestPoint(model, ranges)};
}

TEST(Search, FindsTheBestFeasiblePoint) {
  // Max 3x + 2y with x + y <= 4 and x <= 3: (3, 1), worth 11. The row x <= 3 is met with equality.
  const ReducedModel model =
      ModelOf({{.Coefficients = {1, 1}, .Limit = 4}, {.Coefficients = {1, 0}, .Limit = 3}}, {3, 2});
  for (const auto& best : BothWays(model, {{0, 5}, {0, 5}})) {
    ASSERT_TRUE(best);
    EXPECT_THAT(best->Quantities, ElementsAre(3, 1));
    EXPECT_EQ(best->Objective, 11);
  }
}

TEST(Search, OfEqualObjectivesTheFirstInOrderWins) {
  // (0, 2), (1, 1) and (2, 0) are worth 2 each; crop 1 changes slowest.
  const ReducedModel model = ModelOf({{.Coefficients = {1, 1}, .Limit = 2}}, {1, 1});
  for (const auto& best : BothWays(model, {{0, 2}, {0, 2}})) {
    ASSERT_TRUE(best);
    EXPECT_THAT(best->Quantities, ElementsAre(0, 2));
  }
  // With nothing to gain the very first point wins: ranges 2 to 3 and 0 to 1 begin at (2, 0).
  for (const auto& best : BothWays(ModelOf({}, {0, 0}), {{2, 3}, {0, 1}})) {
    ASSERT_TRUE(best);
    EXPECT_THAT(best->Quantities, ElementsAre(2, 0));
  }
}

TEST(Search, ABoundWithAFractionKeepsIt) {
  const ReducedModel model = ModelOf({{.Coefficients = {1}, .Limit = 3}}, {1});
  for (const auto& best : BothWays(model, {{2.5F, 4}})) {
    ASSERT_TRUE(best);
    EXPECT_THAT(best->Quantities, ElementsAre(2.5F));
  }
  for (const auto& best : BothWays(ModelOf({}, {1}), {{2.5F, 4}})) {
    EXPECT_THAT(best->Quantities, ElementsAre(3.5F));
  }
}

TEST(Search, NothingWhenNoPointIsFeasible) {
  const ReducedModel model = ModelOf({{.Coefficients = {1, 1}, .Limit = 1}}, {1, 1});
  for (const auto& best : BothWays(model, {{1, 3}, {1, 3}})) EXPECT_FALSE(best);
}

TEST(Search, AgreesWithTryingEveryPoint) {
  std::mt19937 random(20261229);
  const auto pick = [&](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  // Coefficients with fractions, negative ones among them, so that sums round.
  const auto coefficient = [&] { return static_cast<float>(pick(-30, 90)) / 7.0F; };
  for (int trial = 0; trial < 400; ++trial) {
    const int crops = pick(1, 4);
    std::vector<ModelRow> rows(pick(0, 5));
    for (ModelRow& row : rows) {
      for (int crop = 0; crop < crops; ++crop)
        row.Coefficients.push_back(pick(0, 3) == 0 ? 0 : coefficient());
      row.Limit = static_cast<float>(pick(-5, 200)) / 3.0F;
    }
    std::vector<float> objective;
    std::vector<SearchRange> ranges;
    for (int crop = 0; crop < crops; ++crop) {
      objective.push_back(pick(0, 4) == 0 ? 0 : coefficient());
      const float from = static_cast<float>(pick(0, 8)) / 2.0F;
      ranges.push_back({.From = from, .To = from + static_cast<float>(pick(0, 6))});
    }
    const ReducedModel model = ModelOf(rows, objective);
    const std::optional<SearchPoint> fast = SearchBestPoint(model, ranges);
    const std::optional<SearchPoint> plain = EnumerateBestPoint(model, ranges);
    ASSERT_EQ(fast.has_value(), plain.has_value()) << "trial " << trial;
    if (!plain) continue;
    EXPECT_EQ(fast->Quantities, plain->Quantities) << "trial " << trial;
    EXPECT_EQ(fast->Objective, plain->Objective) << "trial " << trial;
  }
}

TEST(Search, StopsWhenAsked) {
  // Every point ties, so every one must be seen.
  const ReducedModel model =
      ModelOf({{.Coefficients = {1, 1, 1, 1, 1}, .Limit = 1e9F}}, {0, 0, 0, 0, 0});
  const std::vector<SearchRange> ranges(5, {0, 40});
  EXPECT_THROW(SearchBestPoint(model, ranges, [] { return true; }), Error);
}

}  // namespace
}  // namespace greenhouse::scheduling
