// The search against two answers found apart from it, on random models of every kind that the
// search has a technique for: the solver under the ranges as bounds (the same worth, and where
// the model is too large to try, the same first point of it, crop by crop), and trying every
// point in exact figures (the same point).
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <random>
#include <utility>

#include "scheduling/search/exact_model.h"
#include "scheduling/search/search.h"
#include "text/decimal.h"
#include "tools/ilp/solver.h"

namespace greenhouse::scheduling {
namespace {

/// Margins tied, nearly tied (4798.08 and 3199.68, a cent apart), of no common binary step (.1
/// and .3) or apart; ranges of 1 to 1000 values; 1 to 10 crops under up to eight rows of any
/// coefficients, each limit met exactly by one random point, a millionth or a cent below it, a
/// part of what the crops could take, or any.
ExactModel MakeModel(std::mt19937_64& random) {
  const auto pick = [&](long long low, long long high) {
    return std::uniform_int_distribution<long long>(low, high)(random);
  };
  ExactModel model;
  const int crops = static_cast<int>(pick(1, 10));
  const long long margins = pick(0, 6);
  const long long ranges = pick(0, 5);
  const bool halves = pick(0, 4) == 0;
  for (int crop = 0; crop < crops; ++crop) {
    model.FromHalves.push_back(static_cast<int>(halves ? pick(0, 6) : 2 * pick(0, 3) * pick(0, 1)));
    const std::array<std::pair<long long, long long>, 6> steps = {
        {{0, 3}, {2, 10}, {10, 30}, {30, 100}, {100, 1000}, {0, 20}}};
    const auto [least, most] = ranges == 4 && crops > 6 ? steps[5] : steps.at(ranges);
    model.Steps.push_back(static_cast<int>(pick(least, most)));
    const std::array<Exact, 7> kinds = {
        Exact{1, 0},
        pick(0, 1) != 0 ? Exact{479808, 2} : Exact{319968, 2},
        Exact{10000 + pick(0, 2), 2},
        pick(0, 1) != 0 ? Exact{1, 1} : Exact{3, 1},
        Exact{19623 + pick(0, 2), 2},
        Exact{pick(-500, 99999), 2},
        pick(0, 3) == 0 ? Exact{pick(-3, 8), 0} : Exact{pick(-50, 5000), 2}};
    model.Objective.push_back(kinds.at(margins));
  }
  const long long coefficients = pick(0, 4);
  std::vector<long long> point;  // In halves
  for (int crop = 0; crop < crops; ++crop)
    point.push_back(model.FromHalves[crop] + 2 * pick(0, model.Steps[crop]));
  for (int i = static_cast<int>(pick(0, 8)); i > 0; --i) {
    std::vector<Exact> row;
    Int128 at_point = 0;  // In millionths, doubled
    Int128 most = 0;
    for (int crop = 0; crop < crops; ++crop) {
      constexpr std::array<long long, 6> kAreas = {624, 15000, 1000, 36000, 28000, 19200};
      const std::array<Exact, 5> kinds = {Exact{pick(1, 100), 0}, Exact{pick(-100, 400), 1},
                                          Exact{kAreas.at(pick(0, 5)), 3},
                                          Exact{pick(100000, 999999), 2}, Exact{pick(-5, 50), 0}};
      const Exact a = pick(0, 3) == 0 ? Exact{0, 0} : kinds.at(coefficients);
      row.push_back(a);
      at_point += a.At(6) * point[crop];
      most += a.At(6) * (model.FromHalves[crop] + 2 * model.Steps[crop]);
    }
    model.Rows.push_back(row);
    const auto exact = static_cast<long long>(at_point / 2);
    switch (pick(0, 5)) {
      case 0:
        model.Limits.push_back({exact, 6});
        break;
      case 1:
        model.Limits.push_back({exact - 1, 6});
        break;
      case 2:
        model.Limits.push_back({exact - 10000, 6});
        break;
      case 3:
        model.Limits.push_back({static_cast<long long>(most / 2 * pick(30, 90) / 100), 6});
        break;
      case 4:
        model.Limits.push_back({pick(-50, 2000), 1});
        break;
      default:
        model.Limits.push_back({exact + pick(0, 1000000), 6});
    }
  }
  return model;
}

/// The model for the solver, with whole numbers and the ranges (of whole lows) as rows.
ReducedModel Bounded(const ReducedModel& model, const std::vector<SearchRange>& ranges) {
  ReducedModel bounded = model;
  bounded.Method = Technique::kInteger;
  const std::size_t crops = ranges.size();
  const auto add = [&](std::size_t crop, float limit, RowSense sense) {
    ModelRow row{.Coefficients = std::vector<double>(crops, 0), .Limit = limit, .Sense = sense};
    row.Coefficients[crop] = 1;
    bounded.Rows.push_back(row);
  };
  for (std::size_t j = 0; j < crops; ++j) add(j, ranges[j].To, RowSense::kAtMost);
  for (std::size_t j = 0; j < crops; ++j) {
    if (ranges[j].From > 0) add(j, ranges[j].From, RowSense::kAtLeast);
  }
  return bounded;
}

Decimal WorthOf(const ReducedModel& model, const std::vector<double>& values) {
  Decimal worth;
  for (std::size_t j = 0; j < values.size(); ++j)
    worth += Decimal::OfDouble(model.Objective[j]) * Decimal::OfDouble(values[j]);
  return worth;
}

/// The whole-number optimum of the solver under the ranges; nothing where it finds none.
std::optional<Decimal> SolverWorth(const ReducedModel& model,
                                   const std::vector<SearchRange>& ranges) {
  const SolverAnswer answer = ilp::Solve(Bounded(model, ranges));
  if (!answer.Solved()) return std::nullopt;
  return WorthOf(model, answer.Values);
}

/// The first point of the best worth in the order of trying, by the solver alone: the least
/// value of each crop in turn among the points worth at least the optimum, the crops before it
/// fixed.
std::optional<std::vector<float>> SolverFirstPoint(const ReducedModel& model,
                                                   const std::vector<SearchRange>& ranges) {
  const std::optional<Decimal> best = SolverWorth(model, ranges);
  if (!best) return std::nullopt;
  std::vector<float> first;
  const std::size_t crops = ranges.size();
  for (std::size_t j = 0; j < crops; ++j) {
    std::vector<SearchRange> fixed = ranges;
    for (std::size_t i = 0; i < j; ++i) fixed[i] = {.From = first[i], .To = first[i]};
    ReducedModel least = Bounded(model, fixed);
    least.Rows.push_back(
        {.Coefficients = model.Objective, .Limit = best->ToDouble(), .Sense = RowSense::kAtLeast});
    std::ranges::stable_partition(
        least.Rows, [](const ModelRow& row) { return row.Sense == RowSense::kAtMost; });
    least.Maximise = false;
    least.Objective.assign(crops, 0);
    least.Objective[j] = 1;
    const SolverAnswer answer = ilp::Solve(least);
    if (!answer.Solved()) return std::nullopt;
    first.push_back(static_cast<float>(answer.Values[j]));
  }
  return first;
}

TEST(SearchDifferential, AgreesWithTheSolverAndWithTryingEveryPoint) {
  std::mt19937_64 random(20270105);
  int enumerated = 0;
  int solved = 0;
  for (int trial = 0; trial < 600; ++trial) {
    const ExactModel model = MakeModel(random);
    const std::optional<SearchPoint> found = SearchBestPoint(model.Model(), model.Ranges());
    if (model.Points() <= 200000) {
      ++enumerated;
      const std::optional<std::vector<float>> first = TryEveryPoint(model);
      ASSERT_EQ(found.has_value(), first.has_value()) << "trial " << trial;
      if (first) {
        EXPECT_EQ(found->Quantities, *first) << "trial " << trial;
      }
    }
    if (std::ranges::all_of(model.FromHalves, [](int h) { return h % 2 == 0; })) {
      // Too large to try: the point itself, else the same worth.
      ++solved;
      if (model.Points() > 200000) {
        const std::optional<std::vector<float>> first =
            SolverFirstPoint(model.Model(), model.Ranges());
        ASSERT_EQ(found.has_value(), first.has_value()) << "trial " << trial;
        if (first) {
          EXPECT_EQ(found->Quantities, *first) << "trial " << trial;
        }
        continue;
      }
      const std::optional<Decimal> optimum = SolverWorth(model.Model(), model.Ranges());
      ASSERT_EQ(found.has_value(), optimum.has_value()) << "trial " << trial;
      if (optimum) {
        const std::vector<double> values(found->Quantities.begin(), found->Quantities.end());
        EXPECT_EQ(WorthOf(model.Model(), values), *optimum) << "trial " << trial;
      }
    }
  }
  // Of 600 models, about a half are small enough to try, and four in five have whole lows.
  EXPECT_GT(enumerated, 250);
  EXPECT_GT(solved, 400);
}

TEST(SearchDifferential, DivesToAFirstFeasiblePointByTheRelaxation) {
  // Five crops over wide ranges under five rows, two of which give back a little room for more of
  // the last crop. Before a first feasible point the tree has no cutoff, and so no bound that can
  // leave a node: from the highest values down, the dive tried more than ten million values
  // without meeting every row. Guided by the linear relaxation after a few thousand, it finds one
  // at once, and the search ends before it has asked three times whether to stop (at the start of
  // each tree, then once every 65,536 values). The answer is the solver's, crop by crop.
  const ReducedModel model{
      .VariableCount = 5,
      .Rows = {{.Coefficients = {3.9, 0, 0, 19.1, 39.9}, .Limit = 16247.7},
               {.Coefficients = {22.9, 29.5, 16.4, 0, 4.5}, .Limit = 27679.79},
               {.Coefficients = {29.3, 16.9, 39.6, 0, 38.6}, .Limit = 30633.28},
               {.Coefficients = {0, 0, 27.1, 7.1, -.4}, .Limit = 9157.99},
               {.Coefficients = {26.9, 34.8, 0, 0, -2.6}, .Limit = 29484.528}},
      .Objective = {78.93, 180.63, 218.59, 333.82, 233.16}};
  const std::vector<SearchRange> ranges = {{.From = 0, .To = 576},
                                           {.From = 1, .To = 800},
                                           {.From = 2, .To = 340},
                                           {.From = 2, .To = 748},
                                           {.From = 0, .To = 232}};
  int asks = 0;
  std::optional<SearchPoint> found;
  ASSERT_NO_THROW(found = SearchBestPoint(model, ranges, [&] { return ++asks > 2; }));
  const std::optional<std::vector<float>> first = SolverFirstPoint(model, ranges);
  ASSERT_TRUE(found && first);
  EXPECT_EQ(found->Quantities, *first);
}

}  // namespace
}  // namespace greenhouse::scheduling
