#include "scheduling/search/search.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

#include "common/near_ties.h"
#include "scheduling/search/tree.h"
#include "scheduling/search/whole_model.h"
#include "text/decimal.h"
#include "text/errors.h"

namespace greenhouse::scheduling {
namespace {

/// The most nodes of a search for the best worth in the order of trying, before it is searched
/// for in another order.
constexpr long kNodesInTheOrderOfTrying = 1 << 12;
/// The most nodes in finding the best coarse worth of margins that nearly tie.
constexpr long kNodesForTheCoarseWorth = 1 << 18;
/// Of the order of the crops: a limit of 0 counts as so much.
constexpr double kLeastLimit = 1e-9;

/// The order of the crops in which the best worth is found soonest, as a rule: first the crops
/// that can take most of the rows, as parts of their limits.
std::vector<int> OrderForBestWorth(const ReducedModel& model,
                                   const std::vector<SearchRange>& ranges) {
  std::vector<double> share(ranges.size(), 0);
  for (const ModelRow& row : model.Rows) {
    if (row.Sense != RowSense::kAtMost) continue;
    const double limit = std::max(std::abs(row.Limit), kLeastLimit);
    for (std::size_t crop = 0; crop < share.size(); ++crop) {
      share[crop] += std::abs(row.Coefficients[crop]) *
                     static_cast<double>(ranges[crop].To - ranges[crop].From) / limit;
    }
  }
  std::vector<int> order(ranges.size());
  std::iota(order.begin(), order.end(), 0);
  std::ranges::stable_sort(order, [&](int a, int b) { return share[a] > share[b]; });
  return order;
}

/// The model and the ranges with the crops in this order.
struct Reordered {
  ReducedModel Model;
  std::vector<SearchRange> Ranges;
};

Reordered InOrder(const ReducedModel& model, const std::vector<SearchRange>& ranges,
                  const std::vector<int>& order) {
  Reordered reordered{.Model = model, .Ranges = {}};
  for (std::size_t k = 0; k < order.size(); ++k) {
    reordered.Ranges.push_back(ranges[order[k]]);
    reordered.Model.Objective[k] = model.Objective[order[k]];
    for (std::size_t i = 0; i < model.Rows.size(); ++i)
      reordered.Model.Rows[i].Coefficients[k] = model.Rows[i].Coefficients[order[k]];
  }
  return reordered;
}

/// A point with its crops in this order, and back.
std::vector<Wide> InOrder(const std::vector<Wide>& point, const std::vector<int>& order) {
  std::vector<Wide> ordered(order.size());
  for (std::size_t k = 0; k < order.size(); ++k) ordered[k] = point[order[k]];
  return ordered;
}

std::vector<Wide> FromOrder(const std::vector<Wide>& ordered, const std::vector<int>& order) {
  std::vector<Wide> point(order.size());
  for (std::size_t k = 0; k < order.size(); ++k) point[order[k]] = ordered[k];
  return point;
}

/// The best worth and a point of it, in whole units of its values, in the tree's order of the
/// crops: in the order of trying where that is quick, else in `order`, which finds it soonest as
/// a rule, from the point `start` where one is known. Not ended where that takes more than
/// `most_nodes` nodes (0: any number).
Outcome BestWorthInEitherOrder(TreeSearch& tree, const ReducedModel& model,
                               const std::vector<SearchRange>& ranges,
                               const std::vector<int>& order, const StopRequest& stop,
                               long most_nodes, const std::optional<std::vector<Wide>>& start) {
  const bool in_order = std::ranges::is_sorted(order);
  Outcome best = tree.Search({.For = Goal::Kind::kBestWorth,
                              .Point = start,
                              .MostNodes = in_order ? most_nodes : kNodesInTheOrderOfTrying});
  if (best.Ended || in_order) return best;
  const long left = most_nodes == 0 ? 0 : most_nodes - best.Nodes;
  if (most_nodes != 0 && left <= 0) return best;
  const Reordered reordered = InOrder(model, ranges, order);
  std::optional<WholeModel> whole = WholeModel::Of(reordered.Model, reordered.Ranges);
  if (!whole) return best;
  TreeSearch other(std::move(*whole), stop);
  const Outcome found =
      other.Search({.For = Goal::Kind::kBestWorth,
                    .Point = start ? std::optional(InOrder(*start, order)) : std::nullopt,
                    .MostNodes = left});
  best.Nodes += found.Nodes;
  best.Ended = found.Ended;
  best.Point.reset();
  if (found.Point) best.Point = FromOrder(*found.Point, order);
  return best;
}

/// Of margins that nearly tie (see NearMultiples), the coarse row "the multiples times the
/// quantities at most K", K the most whole steps that any feasible point takes: every feasible
/// point meets it, so it leaves the search's answer as it is, and it makes the linear relaxation
/// tight; a point of K steps is a good incumbent to start from. K is the best worth of the
/// multiples alone, which nearly all tie and so are quick to search.
struct CoarseRow {
  ModelRow Row;
  std::vector<Wide> Point;  ///< Of K steps, in whole units of its values
};

/// Nothing where the margins do not nearly tie, or where K is not found soon.
std::optional<CoarseRow> CoarseRowOf(const ReducedModel& model,
                                     const std::vector<SearchRange>& ranges,
                                     const StopRequest& stop, long& nodes) {
  std::vector<double> reach;  // Steps of each crop
  for (const SearchRange& range : ranges) {
    const Decimal low = Decimal::OfFigure(range.From);
    const Decimal high = Decimal::OfFigure(range.To);
    if (!(low <= high)) return std::nullopt;
    reach.push_back(AsDouble((high - low).Floor().UnitsAt(0)));
  }
  std::vector<Decimal> margins;
  for (const double margin : model.Objective) margins.push_back(Decimal::OfDouble(margin));
  std::optional<std::vector<double>> multiples = CoarseMultiples(margins, reach);
  if (!multiples) return std::nullopt;
  CoarseRow coarse{.Row = {.Coefficients = *multiples}, .Point = {}};
  ReducedModel coarse_model = model;
  coarse_model.Objective = std::move(*multiples);
  std::optional<WholeModel> whole = WholeModel::Of(coarse_model, ranges);
  if (!whole) return std::nullopt;
  TreeSearch tree(std::move(*whole), stop);
  const Outcome best =
      BestWorthInEitherOrder(tree, coarse_model, ranges, OrderForBestWorth(coarse_model, ranges),
                             stop, kNodesForTheCoarseWorth, std::nullopt);
  nodes += best.Nodes;
  if (!best.Ended || !best.Point) return std::nullopt;
  const Decimal most = tree.Model().WorthOf(*best.Point);
  coarse.Row.Limit = most.ToDouble();
  if (Decimal::OfDouble(coarse.Row.Limit) != most) return std::nullopt;
  coarse.Point = *best.Point;
  return coarse;
}

/// The same; nothing also where its figures would need more digits than the search has, so that
/// it never keeps a model from being searched.
std::optional<CoarseRow> FindCoarseRow(const ReducedModel& model,
                                       const std::vector<SearchRange>& ranges,
                                       const StopRequest& stop, long& nodes) {
  try {
    return CoarseRowOf(model, ranges, stop, nodes);
  } catch (const ValueError&) {
    return std::nullopt;
  }
}

}  // namespace

std::optional<SearchPoint> SearchBestPoint(const ReducedModel& model,
                                           const std::vector<SearchRange>& ranges,
                                           const StopRequest& stop) {
  ReducedModel tightened = model;
  std::optional<std::vector<Wide>> start;
  long nodes = 0;
  if (std::optional<CoarseRow> coarse = FindCoarseRow(model, ranges, stop, nodes)) {
    const auto at_most_end = std::ranges::find_if(
        tightened.Rows, [](const ModelRow& row) { return row.Sense != RowSense::kAtMost; });
    tightened.Rows.insert(at_most_end, std::move(coarse->Row));
    start = std::move(coarse->Point);
  }
  std::optional<WholeModel> whole = WholeModel::Of(tightened, ranges);
  if (!whole) return std::nullopt;
  TreeSearch tree(std::move(*whole), stop);
  const std::vector<int> order = OrderForBestWorth(tightened, ranges);
  const Outcome best = BestWorthInEitherOrder(tree, tightened, ranges, order, stop, 0, start);
  if (!best.Point) return std::nullopt;
  // Then the first point of that worth in the order of trying, which the best point bounds.
  const Outcome first =
      tree.Search({.For = Goal::Kind::kFirstOfWorth, .Point = best.Point, .MostNodes = 0});
  SearchPoint point = tree.Model().ToSearchPoint(first.Point.value_or(*best.Point));
  point.Nodes = nodes + best.Nodes + first.Nodes;
  return point;
}

}  // namespace greenhouse::scheduling
