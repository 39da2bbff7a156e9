#include "scheduling/search/search.h"

#include <gmock/gmock.h>

#include <cmath>
#include <random>

#include "scheduling/search/exact_model.h"
#include "text/decimal.h"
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
           // 999 x 1000 is the most that 999999 allows; 1000 x 1000 is a real excess.
           Case{ModelOf({{.Coefficients = {1000}, .Limit = 999999}}, {1}), {{990, 1010}}, {999}},
           // .624 x 100 is 62.4 hours: 1.3 workers of 38 and 10 hours.
           Case{ModelOf({{.Coefficients = {.624}, .Limit = 62.4}}, {1}), {{90, 110}}, {100}},
           Case{ModelOf({{.Coefficients = {.624}, .Limit = 62.399999}}, {1}), {{90, 110}}, {99}},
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
  // .3 x1 + .1 x2 under 3 x1 + x2 <= 3: (0, 3) and (1, 0) are both worth .3, and (0, 3) comes
  // first, though the two worths differ in binary.
  best =
      SearchBestPoint(ModelOf({{.Coefficients = {3, 1}, .Limit = 3}}, {.3, .1}), {{0, 3}, {0, 3}});
  ASSERT_TRUE(best);
  EXPECT_THAT(best->Quantities, ElementsAre(0, 3));
}

TEST(Search, NineCropsAlikeAndOneApartEndAtOnce) {
  // 36 m2 for each of nine crops worth 4798.08, 28 m2 for one worth 3199.68, on 4000 m2: the
  // nine fill 111 x 36 = 3996 m2 for 532586.88, more than any plan with the tenth crop (at best
  // 108 x 4798.08 + 4 x 3199.68 = 530991.36 on exactly 4000 m2). The first of the many plans of
  // 111 in all leaves the first five crops at 0.
  std::vector<double> row(10, 36);
  row.back() = 28;
  std::vector<double> objective(10, 4798.08);
  objective.back() = 3199.68;
  const auto best = SearchBestPoint(ModelOf({{.Coefficients = row, .Limit = 4000}}, objective),
                                    std::vector<SearchRange>(10, {0, 30}));
  ASSERT_TRUE(best);
  EXPECT_THAT(best->Quantities, ElementsAre(0, 0, 0, 0, 0, 21, 30, 30, 30, 0));
  EXPECT_EQ(Decimal::OfDouble(best->Objective), *Decimal::Parse("532586.88"));
}

TEST(Search, ABoundWithAFractionKeepsIt) {
  auto best = SearchBestPoint(ModelOf({{.Coefficients = {1}, .Limit = 3}}, {1}), {{2.5F, 4}});
  ASSERT_TRUE(best);
  EXPECT_THAT(best->Quantities, ElementsAre(2.5F));
  best = SearchBestPoint(ModelOf({}, {1}), {{2.5F, 4}});
  ASSERT_TRUE(best);
  EXPECT_THAT(best->Quantities, ElementsAre(3.5F));
}

TEST(Search, AgreesWithTryingEveryPointInExactFigures) {
  std::mt19937 random(20261230);
  const auto pick = [&](long long low, long long high) {
    return std::uniform_int_distribution<long long>(low, high)(random);
  };
  int compared = 0;
  for (int trial = 0; trial < 3000; ++trial) {
    ExactModel model;
    const int crops = static_cast<int>(pick(1, 5));
    // Objectives of cents that tie often, or of no common binary step (.3 and .1).
    const bool large = pick(0, 3) == 0;  // Budgets of millions, costs of thousands.
    for (int crop = 0; crop < crops; ++crop) {
      model.FromHalves.push_back(static_cast<int>(pick(0, 8)));
      model.Steps.push_back(static_cast<int>(pick(0, 6)));
      model.Objective.push_back(pick(0, 2) == 0 ? Exact{pick(-2, 6), 0}
                                                : Exact{pick(-50, 300) * (pick(0, 1) ? 1 : 3), 2});
    }
    const int rows = static_cast<int>(pick(0, 4));
    for (int i = 0; i < rows; ++i) {
      std::vector<Exact> row;
      Int128 at_point = 0;  // The row's sum at a random point, in millionths
      for (int crop = 0; crop < crops; ++crop) {
        const Exact a = pick(0, 3) == 0 ? Exact{0, 0}
                        : large         ? Exact{pick(100000, 999999), 2}
                                        : Exact{pick(-100, 400), 1};
        row.push_back(a);
        at_point += a.At(6) * (model.FromHalves[crop] + 2 * pick(0, model.Steps[crop]));
      }
      model.Rows.push_back(row);
      // A limit met exactly by that point, a hair (a millionth or a cent) below it, or any.
      const long long exact = static_cast<long long>(at_point / 2);
      switch (pick(0, 3)) {
        case 0:
          model.Limits.push_back({exact, 6});
          break;
        case 1:
          model.Limits.push_back({exact - 1, 6});
          break;
        case 2:
          model.Limits.push_back({exact - 10000, 6});
          break;
        default:
          model.Limits.push_back({pick(-50, 2000) * (large ? 100000 : 1), 1});
      }
    }
    const std::optional<SearchPoint> fast = SearchBestPoint(model.Model(), model.Ranges());
    const std::optional<std::vector<float>> plain = TryEveryPoint(model);
    ASSERT_EQ(fast.has_value(), plain.has_value()) << "trial " << trial;
    if (!plain) continue;
    ++compared;
    EXPECT_EQ(fast->Quantities, *plain) << "trial " << trial;
  }
  EXPECT_GT(compared, 1000);
}

TEST(Search, AgreesWithTryingEveryPointOnTenTiedCrops) {
  // Ten crops under four to eight rows of a few alike terms, with margins that tie or nearly
  // tie: many points are worth the best or a cent less, and the search must still give the
  // first of them in the order of trying.
  std::mt19937 random(20261231);
  const auto pick = [&](long long low, long long high) {
    return std::uniform_int_distribution<long long>(low, high)(random);
  };
  const std::vector<Exact> terms = {{624, 3}, {15, 1}, {1, 0}, {36, 0}, {28, 0}, {192, 1}};
  const std::vector<std::vector<Exact>> margins = {
      {{1, 0}}, {{1, 1}, {3, 1}}, {{479808, 2}, {319968, 2}}, {{10000, 2}, {10001, 2}}};
  for (int trial = 0; trial < 40; ++trial) {
    ExactModel model;
    const std::vector<Exact>& margin = margins[trial % margins.size()];
    for (int crop = 0; crop < 10; ++crop) {
      model.FromHalves.push_back(0);
      model.Steps.push_back(2);
      model.Objective.push_back(margin[pick(0, static_cast<long long>(margin.size()) - 1)]);
    }
    const Exact first = terms[pick(0, 5)];
    const Exact second = terms[pick(0, 5)];
    for (int i = static_cast<int>(pick(4, 8)); i > 0; --i) {
      std::vector<Exact> row;
      Int128 most = 0;  // In millionths, with every crop at 2
      for (int crop = 0; crop < 10; ++crop) {
        const long long kind = pick(0, 2);
        row.push_back(kind == 0 ? Exact{0, 0} : kind == 1 ? first : second);
        most += row.back().At(6) * 2;
      }
      model.Rows.push_back(row);
      // A part of what all could take: a whole multiple of a term, or a millionth below one.
      const Int128 term = first.At(6);
      const Int128 limit = most * pick(25, 60) / 100 / term * term - pick(0, 1);
      model.Limits.push_back({static_cast<long long>(limit), 6});
    }
    const std::optional<SearchPoint> fast = SearchBestPoint(model.Model(), model.Ranges());
    const std::optional<std::vector<float>> plain = TryEveryPoint(model);
    ASSERT_EQ(fast.has_value(), plain.has_value()) << "trial " << trial;
    if (plain) {
      EXPECT_EQ(fast->Quantities, *plain) << "trial " << trial;
    }
  }
}

TEST(Search, FindsTheBestWorthInAnotherOrderWhereTheOrderOfTryingIsSlow) {
  // Ten crops worth 1 each, 0 to 4, under rows of 19.2 m2 a crop with a millionth less than a
  // whole number of crops: in crops, rows 1 and 5 together hold every crop at least once, so at
  // most 5 + 7 = 12 in all. The order of trying needs far more than a few thousand values to
  // show that; trying all 5^10 points gives (0, 0, 4, 0, 0, 3, 0, 3, 0, 2) first of those worth
  // 12.
  constexpr double kA = 19.2;
  const std::vector<std::vector<double>> rows = {
      {0, 0, 0, 0, 0, kA, kA, 0, kA, kA, 115.199999},       // At most 5
      {kA, kA, kA, kA, kA, kA, kA, kA, kA, 0, 287.999999},  // 14
      {0, 0, kA, 0, kA, kA, kA, kA, kA, 0, 211.199999},     // 10
      {kA, kA, kA, kA, kA, 0, kA, kA, 0, kA, 191.999999},   // 9
      {kA, kA, kA, kA, kA, 0, kA, kA, kA, 0, 153.599999},   // 7
      {kA, 0, 0, kA, kA, 0, kA, kA, kA, kA, 230.399999},    // 11
      {0, 0, 0, kA, kA, 0, 0, kA, kA, 0, 76.799999},        // 3
      {kA, kA, 0, kA, kA, 0, 0, kA, kA, kA, 249.599999},    // 12
  };
  std::vector<ModelRow> model_rows;
  for (const std::vector<double>& row : rows) {
    model_rows.push_back(
        {.Coefficients = std::vector<double>(row.begin(), row.end() - 1), .Limit = row.back()});
  }
  const auto best = SearchBestPoint(ModelOf(model_rows, std::vector<double>(10, 1)),
                                    std::vector<SearchRange>(10, {0, 4}));
  ASSERT_TRUE(best);
  EXPECT_THAT(best->Quantities, ElementsAre(0, 0, 4, 0, 0, 3, 0, 3, 0, 2));
  EXPECT_EQ(best->Objective, 12);
}

TEST(Search, FindsTheFirstPointOfTheBestWorthOverWideRanges) {
  // Ten crops worth 1 each, 0 to 100. The first row takes 28 of crops 1, 4 and 5 and 36 of the
  // others: with S of the three, at most S + (14448 - 28 S) / 36 in all, which grows with S, so
  // the best is S = 300 and 168 of the others, 468, and it fills the row. The second row leaves
  // 7475.999999 - 3600 - 2800 = 1075.999999 for 36 of crop 6 and 28 of crops 9 and 10: at most
  // 38 of the two last with none of crop 6. The first such point in the order of trying keeps
  // crops 2, 3, 6 and 9 at 0, and crop 7 takes what crops 8 (100) and 10 (38) leave, 30.
  const ReducedModel model =
      ModelOf({{.Coefficients = {28, 36, 36, 28, 28, 36, 36, 36, 36, 36}, .Limit = 14448},
               {.Coefficients = {36, 0, 0, 28, 0, 36, 0, 0, 28, 28}, .Limit = 7475.999999}},
              std::vector<double>(10, 1));
  const auto best = SearchBestPoint(model, std::vector<SearchRange>(10, {0, 100}));
  ASSERT_TRUE(best);
  EXPECT_THAT(best->Quantities, ElementsAre(100, 0, 0, 100, 100, 0, 30, 100, 0, 38));
  EXPECT_EQ(best->Objective, 468);
}

TEST(Search, TiedAndNearlyTiedMarginsUnderTwoRowsEndSoon) {
  // Ten crops of 0 to 30 under two rows, where very many points are worth the best or nearly:
  // margins of 1, where the bound with real quantities is often exactly the best worth; margins a
  // cent or two apart; margins of 4798.08 and 3199.68, nearly 3 and 2 steps of 1599.84. Each
  // answer is the first point of the best worth in the order of trying, found apart from the
  // program by exact branch and bound in fractions: the best worth, then each crop's least
  // value among the points of that worth, the crops before it fixed. The search must end
  // before it has asked five times whether to stop (once every 65,536 values tried).
  struct Case {
    std::vector<std::vector<double>> Rows;  // Coefficients, then the limit
    std::vector<double> Objective;
    std::vector<float> First;
  };
  const std::vector<Case> cases = {
      {.Rows = {{57, 59, 74, 75, 82, 88, 91, 57, 98, 9, 10982},
                {92, 31, 92, 84, 61, 89, 61, 78, 19, 16, 10990}},
       .Objective = std::vector<double>(10, 1),
       .First = {30, 30, 0, 29, 29, 0, 2, 30, 8, 30}},
      {.Rows = {{67, 29, 87, 95, 20, 54, 44, 86, 46, 18, 10181},
                {95, 96, 98, 61, 35, 81, 91, 81, 91, 17, 10053}},
       .Objective = {100.02, 100, 100.01, 100.01, 100.02, 100.02, 100, 100.01, 100.01, 100.02},
       .First = {18, 0, 0, 30, 30, 30, 0, 30, 1, 30}},
      {.Rows = {{95, 17, 74, 39, 82, 40, 2, 6, 28, 43, 5511},
                {13, 67, 66, 26, 62, 97, 92, 54, 15, 55, 9506}},
       .Objective = {3199.68, 3199.68, 4798.08, 3199.68, 3199.68, 4798.08, 4798.08, 3199.68,
                     4798.08, 3199.68},
       .First = {10, 30, 22, 30, 0, 2, 30, 30, 30, 2}},
  };
  for (const Case& test : cases) {
    std::vector<ModelRow> rows;
    for (const std::vector<double>& row : test.Rows) {
      rows.push_back(
          {.Coefficients = std::vector<double>(row.begin(), row.end() - 1), .Limit = row.back()});
    }
    int asks = 0;
    std::optional<SearchPoint> best;
    ASSERT_NO_THROW(best = SearchBestPoint(ModelOf(rows, test.Objective),
                                           std::vector<SearchRange>(10, {0, 30}),
                                           [&] { return ++asks > 4; }))
        << "margins " << test.Objective[0];
    ASSERT_TRUE(best);
    EXPECT_THAT(best->Quantities, ElementsAreArray(test.First));
  }
}

TEST(Search, StopsWhenAsked) {
  const ReducedModel model = ModelOf({{.Coefficients = std::vector<double>(7, 1.7), .Limit = 60}},
                                     std::vector<double>(7, 1));
  const std::vector<SearchRange> ranges(7, {0, 20});
  EXPECT_THROW(SearchBestPoint(model, ranges, [] { return true; }), Error);
  EXPECT_TRUE(SearchBestPoint(model, ranges, [] { return false; }));
}

}  // namespace
}  // namespace greenhouse::scheduling
