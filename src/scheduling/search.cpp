#include "scheduling/search.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "text/errors.h"

namespace greenhouse::scheduling {
namespace {

/// Single-precision rounding makes a sum of ten terms differ from the exact one by less than this
/// part of the sum of their magnitudes.
constexpr double kRoundingShare = 1e-5;
constexpr long kNodesBetweenStopRequests = 1 << 16;

/// The values of a range, by number: value k is From + k.
struct Steps {
  float From = 0;
  long Count = 0;

  float operator[](long k) const { return From + static_cast<float>(k); }
};

Steps StepsOf(const SearchRange& range) {
  Steps steps{.From = range.From, .Count = 0};
  if (!(range.From <= range.To)) return steps;
  long count = static_cast<long>(std::floor(static_cast<double>(range.To) - range.From)) + 1;
  while (count > 0 && steps[count - 1] > range.To) --count;
  while (steps[count] <= range.To) ++count;
  steps.Count = count;
  return steps;
}

std::vector<const ModelRow*> AtMostRows(const ReducedModel& model) {
  std::vector<const ModelRow*> rows;
  for (const ModelRow& row : model.Rows) {
    if (row.Sense == RowSense::kAtMost) rows.push_back(&row);
  }
  return rows;
}

/// A row is met by the point.
bool Meets(const ModelRow& row, const std::vector<float>& point) {
  float sum = 0;
  for (std::size_t crop = 0; crop < point.size(); ++crop)
    sum += point[crop] * row.Coefficients[crop];
  return sum <= row.Limit;
}

float ObjectiveOf(const ReducedModel& model, const std::vector<float>& point) {
  float sum = 0;
  for (std::size_t crop = 0; crop < point.size(); ++crop)
    sum += point[crop] * model.Objective[crop];
  return sum;
}

/// What the search knows of one row.
struct RowPlan {
  const ModelRow* Row = nullptr;
  std::vector<int> Crops;          ///< Those with a coefficient other than 0, by gain for the row.
  std::vector<float> Least;        ///< The smallest term of each crop.
  std::vector<double> LeastAfter;  ///< Their exact sum over the crops from each one on.
  std::vector<double> SizeAfter;   ///< The sum of the largest magnitudes likewise.
  std::vector<double> FreeGainAfter;  ///< The largest objective of the crops that it leaves free.
  int LastCrop = -1;                  ///< The last crop that takes part.
};

class BranchAndBound {
 public:
  BranchAndBound(const ReducedModel& model, const std::vector<SearchRange>& ranges,
                 const StopRequest& stop)
      : model_(model), stop_(stop), crops_(model.VariableCount) {
    for (const SearchRange& range : ranges) steps_.push_back(StepsOf(range));
  }

  std::optional<SearchPoint> Run() {
    if (!Prepare()) return std::nullopt;
    point_.assign(crops_, 0);
    Visit(0, std::vector<float>(plans_.size(), 0), 0);
    return best_;
  }

 private:
  float Low(int crop) const { return steps_[crop][0]; }
  float High(int crop) const { return steps_[crop][steps_[crop].Count - 1]; }

  /// A row of one positive coefficient only cuts that crop's range: its sum is that one term.
  /// False when no point can be feasible.
  bool TakeAsLimit(const ModelRow& row) {
    std::vector<int> used;
    for (int crop = 0; crop < crops_; ++crop) {
      if (row.Coefficients[crop] != 0) used.push_back(crop);
    }
    if (used.empty()) {
      if (row.Limit < 0) impossible_ = true;
      return true;
    }
    if (used.size() > 1 || row.Coefficients[used[0]] < 0) return false;
    Steps& steps = steps_[used[0]];
    while (steps.Count > 0 && steps[steps.Count - 1] * row.Coefficients[used[0]] > row.Limit)
      --steps.Count;
    return true;
  }

  bool Prepare() {
    for (const ModelRow& row : model_.Rows) {
      if (row.Sense != RowSense::kAtMost || TakeAsLimit(row)) continue;
      plans_.push_back({.Row = &row});
    }
    if (impossible_ || std::ranges::any_of(steps_, [](const Steps& s) { return s.Count == 0; }))
      return false;

    most_.assign(crops_, 0);
    for (int crop = 0; crop < crops_; ++crop) {
      const float gain = model_.Objective[crop];
      most_[crop] = gain >= 0 ? High(crop) * gain : Low(crop) * gain;
      objective_size_ += std::max(std::abs(Low(crop) * gain), std::abs(High(crop) * gain));
    }
    rows_of_crop_.assign(crops_, {});
    for (std::size_t i = 0; i < plans_.size(); ++i) {
      Plan(plans_[i], i);
      row_order_.push_back(i);
    }
    return true;
  }

  void Plan(RowPlan& plan, std::size_t index) {
    const std::vector<float>& coefficients = plan.Row->Coefficients;
    plan.Least.assign(crops_, 0);
    plan.LeastAfter.assign(crops_ + 1, 0);
    plan.SizeAfter.assign(crops_ + 1, 0);
    plan.FreeGainAfter.assign(crops_ + 1, 0);
    for (int crop = crops_ - 1; crop >= 0; --crop) {
      const float a = coefficients[crop];
      const float low = Low(crop) * a;
      const float high = High(crop) * a;
      plan.Least[crop] = a >= 0 ? low : high;
      plan.LeastAfter[crop] = plan.LeastAfter[crop + 1] + plan.Least[crop];
      plan.SizeAfter[crop] = plan.SizeAfter[crop + 1] + std::max(std::abs(low), std::abs(high));
      plan.FreeGainAfter[crop] = plan.FreeGainAfter[crop + 1] + (a == 0 ? most_[crop] : 0);
      if (a != 0) {
        plan.LastCrop = std::max(plan.LastCrop, crop);
        plan.Crops.push_back(crop);
        rows_of_crop_[crop].push_back(index);
      }
    }
    const auto ratio = [&](int crop) {
      return std::abs(static_cast<double>(model_.Objective[crop]) / coefficients[crop]);
    };
    std::ranges::stable_sort(plan.Crops, [&](int a, int b) { return ratio(a) > ratio(b); });
  }

  /// Whether the rows that `crop` takes part in can still be met, whatever the crops after it
  /// take; the other rows are as they were.
  bool CanBeMet(const std::vector<float>& sums, int crop) const {
    for (const std::size_t i : rows_of_crop_[crop]) {
      const RowPlan& plan = plans_[i];
      const double limit = plan.Row->Limit;
      const double estimate = sums[i] + plan.LeastAfter[crop + 1];
      const double doubt = kRoundingShare * (std::abs(sums[i]) + plan.SizeAfter[crop + 1]);
      if (estimate <= limit - doubt) continue;
      if (estimate > limit + doubt) return false;
      float sum = sums[i];  // Close: as the point's own sum would be taken.
      for (int later = crop + 1; later < crops_; ++later) sum += plan.Least[later];
      if (sum > plan.Row->Limit) return false;
    }
    return true;
  }

  /// The largest objective that the crops from `crop` on can bring the partial one to, each on
  /// its own: exact in single precision.
  float SimpleBound(float partial, int crop) const {
    for (int later = crop; later < crops_; ++later) partial += most_[later];
    return partial;
  }

  /// What the crops from `crop` on can add to the objective under one row alone, with real
  /// quantities: the row filled first by the crops that gain most for what they take of it.
  double RowBound(const RowPlan& plan, float sum, int crop) const {
    const std::vector<float>& coefficients = plan.Row->Coefficients;
    double room = static_cast<double>(plan.Row->Limit) - sum +
                  kRoundingShare * (std::abs(sum) + plan.SizeAfter[crop]);
    double gain = plan.FreeGainAfter[crop];
    for (const int later : plan.Crops) {
      if (later < crop) continue;
      const double c = model_.Objective[later];
      const double a = coefficients[later];
      // From the end that takes least of the row.
      const double start = a > 0 ? Low(later) : High(later);
      gain += c * start;
      room -= a * start;
    }
    for (const int later : plan.Crops) {
      if (later < crop) continue;
      const double c = model_.Objective[later];
      const double a = coefficients[later];
      if ((c > 0) != (a > 0) || c == 0) continue;  // Moving on would lose.
      const double length = static_cast<double>(High(later)) - Low(later);
      const double units = std::clamp(room / std::abs(a), 0.0, length);
      gain += std::abs(c) * units;
      room -= std::abs(a) * units;
    }
    return gain;
  }

  /// The largest objective that the subtree can reach, or a little more.
  /// Whether no point under the prefix can replace the best one. The row that shows it is tried
  /// first next time.
  bool CannotWin(float partial, const std::vector<float>& sums, int crop) {
    const bool all_later = AllLater(crop - 1);
    const double doubt = kRoundingShare * (std::abs(partial) + objective_size_);
    const auto loses = [&](double bound) {
      bound += doubt;
      return bound < best_->Objective || (all_later && bound <= best_->Objective);
    };
    if (loses(SimpleBound(partial, crop))) return true;
    for (std::size_t k = 0; k < row_order_.size(); ++k) {
      const std::size_t i = row_order_[k];
      if (plans_[i].LastCrop < crop || !loses(partial + RowBound(plans_[i], sums[i], crop)))
        continue;
      std::rotate(row_order_.begin(), row_order_.begin() + static_cast<long>(k),
                  row_order_.begin() + static_cast<long>(k) + 1);
      return true;
    }
    return false;
  }

  /// The points under the current prefix all come after the best one in the order of trying.
  bool AllLater(int depth) const {
    for (int crop = 0; crop <= depth; ++crop) {
      if (point_[crop] != best_->Quantities[crop]) return point_[crop] > best_->Quantities[crop];
    }
    return false;
  }

  void Offer(float objective) {
    if (best_ && objective < best_->Objective) return;
    if (best_ && objective == best_->Objective &&
        !std::ranges::lexicographical_compare(point_, best_->Quantities))
      return;
    best_ = SearchPoint{.Quantities = point_, .Objective = objective};
  }

  // Large values first, so that a good point is found early and bounds the rest.
  void Visit(int crop, const std::vector<float>& sums, float partial) {
    const Steps& steps = steps_[crop];
    std::vector<float> next = sums;
    for (long k = steps.Count - 1; k >= 0; --k) {
      if (stop_ && ++nodes_ % kNodesBetweenStopRequests == 0 && stop_())
        throw Error("The search was stopped");
      const float value = steps[k];
      point_[crop] = value;
      const float objective = partial + value * model_.Objective[crop];
      if (best_ && SimpleBound(objective, crop + 1) < best_->Objective) {
        if (model_.Objective[crop] >= 0) break;  // Smaller values bound no higher.
        continue;
      }
      for (const std::size_t i : rows_of_crop_[crop])
        next[i] = sums[i] + value * plans_[i].Row->Coefficients[crop];
      if (!CanBeMet(next, crop)) continue;
      if (crop + 1 == crops_) {
        Offer(objective);
        continue;
      }
      if (best_ && CannotWin(objective, next, crop + 1)) continue;
      Visit(crop + 1, next, objective);
    }
  }

  const ReducedModel& model_;
  StopRequest stop_;
  int crops_;
  std::vector<Steps> steps_;
  std::vector<RowPlan> plans_;
  std::vector<std::vector<std::size_t>> rows_of_crop_;
  std::vector<std::size_t> row_order_;  ///< The order in which bounds are tried.
  std::vector<float> most_;
  double objective_size_ = 0;
  bool impossible_ = false;
  std::vector<float> point_;
  std::optional<SearchPoint> best_;
  long nodes_ = 0;
};

}  // namespace

std::optional<SearchPoint> SearchBestPoint(const ReducedModel& model,
                                           const std::vector<SearchRange>& ranges,
                                           const StopRequest& stop) {
  return BranchAndBound(model, ranges, stop).Run();
}

std::optional<SearchPoint> EnumerateBestPoint(const ReducedModel& model,
                                              const std::vector<SearchRange>& ranges) {
  const std::vector<const ModelRow*> rows = AtMostRows(model);
  std::vector<Steps> steps;
  steps.reserve(ranges.size());
  for (const SearchRange& range : ranges) steps.push_back(StepsOf(range));
  std::vector<long> index(ranges.size(), 0);
  std::vector<float> point(ranges.size());
  std::optional<SearchPoint> best;
  for (const Steps& s : steps) {
    if (s.Count == 0) return best;
  }
  while (true) {
    for (std::size_t crop = 0; crop < point.size(); ++crop) point[crop] = steps[crop][index[crop]];
    if (std::ranges::all_of(rows, [&](const ModelRow* row) { return Meets(*row, point); })) {
      const float objective = ObjectiveOf(model, point);
      if (!best || objective > best->Objective) best = SearchPoint{point, objective};
    }
    // The last crop changes fastest.
    int crop = static_cast<int>(point.size()) - 1;
    while (crop >= 0 && ++index[crop] == steps[crop].Count) index[crop--] = 0;
    if (crop < 0) return best;
  }
}

}  // namespace greenhouse::scheduling
