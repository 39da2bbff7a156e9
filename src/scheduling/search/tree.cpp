#include "scheduling/search/tree.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "scheduling/search/local_moves.h"
#include "text/errors.h"

namespace greenhouse::scheduling {
namespace {

constexpr long kNodesBetweenStopRequests = 1 << 16;
/// The most targets, as steps of worth below the most that the bounds allow, for which a search
/// looks only for points worth at least that much.
constexpr int kMostTargets = 8;
/// The most nodes of a dive to a first feasible point from the highest values down, before the
/// linear relaxation guides it.
constexpr long kNodesOfAPlainDive = 1 << 12;

}  // namespace

TreeSearch::TreeSearch(WholeModel model, const StopRequest& stop)
    : model_(std::move(model)),
      stop_(stop),
      sums_(model_.Rows.size(), 0),
      bounds_(model_, sums_),
      memo_(model_, sums_) {}

Outcome TreeSearch::Search(const Goal& goal) {
  Start(goal.MostNodes);
  if (goal.For == Goal::Kind::kBestWorth) {
    cutoff_.reset();
    incumbent_.clear();
    ended_ = false;
    unreached_.reset();
    SearchBestWorth(goal.Point);
    if (exhausted_) return {.Ended = false, .Point = std::nullopt, .Nodes = nodes_};
    return {.Ended = true,
            .Point = cutoff_ ? std::optional(incumbent_) : std::nullopt,
            .Nodes = nodes_};
  }
  worth_ = model_.WorthUnits(*goal.Point);
  known_point_ = *goal.Point;
  first_.reset();
  BranchToWorth(0, 0, true);
  if (exhausted_) return {.Ended = false, .Point = std::nullopt, .Nodes = nodes_};
  return {.Ended = true, .Point = first_, .Nodes = nodes_};
}

void TreeSearch::Start(long most_nodes) {
  most_nodes_ = most_nodes;
  nodes_ = 0;
  exhausted_ = false;
  point_.assign(model_.Crops, 0);
  std::ranges::fill(sums_, 0);
  saved_sums_.clear();
  for (int crop = 0; crop < model_.Crops; ++crop)
    saved_sums_.emplace_back(model_.RowsOfCrop[crop].size());
}

/// Where many points are worth nearly the best, a search that has found a point of little worth
/// skips little. So where the first point found is worth little less than the most that the
/// bounds allow, a search first looks only for points worth at least a target, from that most
/// down: one that finds no point shows that none is worth as much as its target, and one that
/// finds a point is a whole search from there on. The search ends once no point can be worth
/// more than the best found and less than a target that was not reached.
void TreeSearch::SearchBestWorth(const std::optional<std::vector<Wide>>& start) {
  if (start) {
    Incumbent(*start, model_.WorthUnits(*start));
  } else {
    // A dive to a first feasible point.
    stop_at_first_ = true;
    BranchForBest(0, 0);
    stop_at_first_ = false;
    ended_ = exhausted_;
    if (!cutoff_ || exhausted_) return;  // Nothing is feasible, or the search was too long.
  }
  const Wide first = *cutoff_;
  const std::vector<Wide> first_point = incumbent_;
  const std::optional<Wide> most = bounds_.MostWorth();
  const Wide step = model_.StepAfter[0];
  if (most && *most <= first) return;  // Nothing is worth more.
  if (most && step > 0 && *most - first <= kMostTargets * step) {
    for (Wide target = *most; target > first; target -= step) {
      cutoff_ = target - 1;
      BranchForBest(0, 0);
      if (*cutoff_ >= target || exhausted_) return;
      unreached_ = target;
    }
    cutoff_ = first;
    incumbent_ = first_point;
    if (*unreached_ == first + step) return;  // The first point is the best.
  }
  BranchForBest(0, 0);
}

/// Takes a feasible point worth more than the cutoff as the incumbent, bettered by local moves.
void TreeSearch::Incumbent(std::vector<Wide> point, Wide worth) {
  ImproveByMoves(model_, point, worth);
  incumbent_ = std::move(point);
  cutoff_ = worth;
}

void TreeSearch::BranchForBest(int crop, Wide objective) {
  const std::vector<Wide> state = memo_.StateAt(crop);
  if (!state.empty() && memo_.HoldsNoBetter(state, objective, cutoff_)) return;
  Save(crop);
  // From the value that the linear relaxation takes down, then up.
  const long count = model_.Count[crop];
  const double guide = bounds_.Guide(crop);
  const long start = !(guide >= 0) ? count - 1 : std::clamp(std::lround(guide), 0L, count - 1);
  for (long k = start; k >= 0 && !ended_ && TryForBest(crop, k, objective, false); --k) {
  }
  for (long k = start + 1; k < count && !ended_ && TryForBest(crop, k, objective, true); ++k) {
  }
  Restore(crop);
  // Every point under the state is now worth no more than the cutoff, or none is feasible.
  if (!state.empty() && !ended_) memo_.KeepNoBetter(state, objective, cutoff_);
}

/// Tries the `k`th value of the crop; false where the values beyond it, going `up` or down,
/// are worth no more than the cutoff.
bool TreeSearch::TryForBest(int crop, long k, Wide objective, bool up) {
  CountNode();
  const Wide c = model_.Objective[crop];
  const Wide value = model_.First[crop] + k * model_.Unit;
  const Wide worth = objective + c * value;
  if (cutoff_ && bounds_.SimplyBelow(worth, crop + 1, *cutoff_, true)) return up ? c > 0 : c < 0;
  Take(crop, value);
  if (!Feasible(crop)) return true;
  if (crop + 1 == model_.Crops) {
    if (!cutoff_ || worth > *cutoff_) {
      Incumbent(point_, worth);
      // No point is worth more than the best and less than a target that was not reached.
      ended_ = stop_at_first_ || (unreached_ && *cutoff_ + model_.StepAfter[0] >= *unreached_);
    }
    return true;
  }
  bounds_.ForgetGuide(crop + 1);
  if (cutoff_ && bounds_.Below(worth, crop + 1, *cutoff_, true)) return true;
  // A dive that has long found no feasible point is guided by the linear relaxation.
  if (!cutoff_ && nodes_ > kNodesOfAPlainDive && !bounds_.GuideOfNode(crop + 1)) return true;
  BranchForBest(crop + 1, worth);
  return true;
}

/// True when found. `on_known` says that the prefix is that of the known point of the worth: no
/// point after it needs trying.
bool TreeSearch::BranchToWorth(int crop, Wide objective, bool on_known) {
  const std::vector<Wide> state = on_known ? std::vector<Wide>() : memo_.StateAt(crop);
  if (!state.empty() && memo_.HoldsNoneOfWorth(state, objective)) return false;
  const Wide c = model_.Objective[crop];
  Save(crop);
  bool found = false;
  for (long k = 0; k < model_.Count[crop] && !found && !exhausted_; ++k) {
    const Wide value = model_.First[crop] + k * model_.Unit;
    if (on_known && value > known_point_[crop]) break;
    CountNode();
    const Wide worth = objective + c * value;
    const TowardWorth step = TryTowardWorth(crop, value, worth);
    if (step == TowardWorth::kNoMore) break;
    if (step == TowardWorth::kReached) {
      first_ = point_;
      found = true;
    } else if (step == TowardWorth::kDeeper) {
      found = BranchToWorth(crop + 1, worth, on_known && value == known_point_[crop]);
    }
  }
  Restore(crop);
  if (!found && !state.empty() && !exhausted_) memo_.KeepNoneOfWorth(state, objective);
  return found;
}

/// Of a value of the crop, worth so much with the crops before it: no value after it can begin a
/// point of the worth; it cannot; it completes one; or the later crops must be searched. The
/// crop takes the value unless it is left at once.
TreeSearch::TowardWorth TreeSearch::TryTowardWorth(int crop, Wide value, Wide worth) {
  if (bounds_.SimplyBelow(worth, crop + 1, worth_, false)) {
    // Larger values are worth no more.
    return model_.Objective[crop] <= 0 ? TowardWorth::kNoMore : TowardWorth::kSkip;
  }
  Take(crop, value);
  if (!Feasible(crop)) return TowardWorth::kSkip;
  if (crop + 1 == model_.Crops) return worth < worth_ ? TowardWorth::kSkip : TowardWorth::kReached;
  return bounds_.Below(worth, crop + 1, worth_, false) ? TowardWorth::kSkip : TowardWorth::kDeeper;
}

/// Whether the rows that `crop` takes part in are met, or can still be met by the crops after
/// it.
bool TreeSearch::Feasible(int crop) const {
  for (const std::size_t i : model_.RowsOfCrop[crop]) {
    const WholeRow& row = model_.Rows[i];
    const Wide least = row.LastCrop == crop ? sums_[i] : sums_[i] + row.LeastAfter[crop + 1];
    if (least > row.Limit) return false;
  }
  return true;
}

/// Keeps the sums of the rows that `crop` takes part in, as they stand before it.
void TreeSearch::Save(int crop) {
  const std::vector<std::size_t>& rows = model_.RowsOfCrop[crop];
  for (std::size_t k = 0; k < rows.size(); ++k) saved_sums_[crop][k] = sums_[rows[k]];
}

void TreeSearch::Restore(int crop) {
  const std::vector<std::size_t>& rows = model_.RowsOfCrop[crop];
  for (std::size_t k = 0; k < rows.size(); ++k) sums_[rows[k]] = saved_sums_[crop][k];
}

void TreeSearch::Take(int crop, Wide value) {
  point_[crop] = value;
  const std::vector<std::size_t>& rows = model_.RowsOfCrop[crop];
  for (std::size_t k = 0; k < rows.size(); ++k)
    sums_[rows[k]] = saved_sums_[crop][k] + model_.Rows[rows[k]].Coefficients[crop] * value;
}

void TreeSearch::CountNode() {
  if (++nodes_ > most_nodes_ && most_nodes_ > 0) ended_ = exhausted_ = true;
  if (stop_ && stop_calls_++ % kNodesBetweenStopRequests == 0 && stop_())
    throw Error("The search was stopped");
}

}  // namespace greenhouse::scheduling
