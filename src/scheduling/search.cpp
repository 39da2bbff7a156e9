#include "scheduling/search.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>

#include "scheduling/row_check.h"
#include "text/errors.h"

namespace greenhouse::scheduling {
namespace {

/// What the bounds add for the rounding of their own arithmetic, as a part of the objective's
/// size: far above that rounding, far below any step of the objective that the data can make.
constexpr double kBoundMargin = 1e-9;
constexpr double kSumMargin = 1e-12;
/// A bound is taken down to the steps that the objective can make only while they are few.
constexpr double kMostSteps = 1 << 20;
constexpr long kNodesBetweenStopRequests = 1 << 16;

/// The values of a range, by number: value k is From + k, in single precision.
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

/// A single-precision value as an odd integer times a power of two.
struct Binary {
  std::int64_t Odd = 0;
  int Exponent = 0;
};

Binary BinaryOf(float value) {
  int exponent = 0;
  const float fraction = std::frexp(std::abs(value), &exponent);
  Binary binary{.Odd = static_cast<std::int64_t>(std::ldexp(fraction, 24)), .Exponent = exponent - 24};
  if (binary.Odd == 0) return {};
  while (binary.Odd % 2 == 0) binary.Odd /= 2, ++binary.Exponent;
  return binary;
}

/// The largest value of which every value given is a whole multiple; 0 for none but zeros.
double CommonStep(const std::vector<float>& values) {
  std::int64_t odd = 0;
  int exponent = std::numeric_limits<int>::max();
  for (const float value : values) {
    const Binary binary = BinaryOf(value);
    if (binary.Odd == 0) continue;
    odd = std::gcd(odd, binary.Odd);
    exponent = std::min(exponent, binary.Exponent);
  }
  return odd == 0 ? 0 : std::ldexp(static_cast<double>(odd), exponent);
}

/// One "at most" row as the search weighs it.
struct RowPlan {
  std::vector<float> Coefficients;
  float Limit = 0;
  std::vector<int> Crops;             ///< Those that take part, by gain for what they take.
  std::vector<double> LeastAfter;     ///< The least sum of the crops from each one on.
  std::vector<double> SizeAfter;      ///< The largest magnitude of their terms, summed.
  std::vector<double> FreeGainAfter;  ///< The most objective of the crops that it leaves free.
  int LastCrop = -1;
};

/// A partial point: the sums of the rows so far and the objective so far.
struct Partial {
  std::vector<double> Sums;
  std::vector<double> Sizes;
  double Objective = 0;
};

class Search {
 public:
  Search(const ReducedModel& model, const std::vector<SearchRange>& ranges,
         const StopRequest& stop)
      : stop_(stop), crops_(model.VariableCount) {
    for (const SearchRange& range : ranges) steps_.push_back(StepsOf(range));
    for (const double c : model.Objective) objective_.push_back(static_cast<float>(c));
    possible_ = Prepare(model);
  }

  std::optional<SearchPoint> Run() {
    if (!possible_) return std::nullopt;
    point_.assign(crops_, 0);
    const Partial start{.Sums = std::vector<double>(plans_.size(), 0),
                        .Sizes = std::vector<double>(plans_.size(), 0)};
    levels_.assign(crops_ + 1, start);
    // First the best worth, trying large values first; then the first point of that worth in
    // the order of trying, among those up to the one found.
    FindBestWorth(0, start);
    if (!best_) return std::nullopt;
    target_ = *best_;
    FindFirstOfBestWorth(0, start, true);
    return best_;
  }

 private:
  float Low(int crop) const { return steps_[crop][0]; }
  float High(int crop) const { return steps_[crop][steps_[crop].Count - 1]; }

  /// A row of one positive coefficient only cuts that crop's range. False for any other row.
  bool TakeAsLimit(const std::vector<float>& coefficients, float limit) {
    std::vector<int> used;
    for (int crop = 0; crop < crops_; ++crop) {
      if (coefficients[crop] != 0) used.push_back(crop);
    }
    if (used.empty()) {
      if (!WithinLimit(0, 0, limit)) impossible_ = true;
      return true;
    }
    if (used.size() > 1 || coefficients[used[0]] < 0) return false;
    Steps& steps = steps_[used[0]];
    const auto fits = [&](long k) {
      const double term = static_cast<double>(steps[k]) * coefficients[used[0]];
      return WithinLimit(term, std::abs(term), limit);
    };
    while (steps.Count > 0 && !fits(steps.Count - 1)) --steps.Count;
    return true;
  }

  bool Prepare(const ReducedModel& model) {
    for (const ModelRow& row : model.Rows) {
      if (row.Sense != RowSense::kAtMost) continue;
      RowPlan plan{.Limit = static_cast<float>(row.Limit)};
      for (const double a : row.Coefficients) plan.Coefficients.push_back(static_cast<float>(a));
      if (!TakeAsLimit(plan.Coefficients, plan.Limit)) plans_.push_back(std::move(plan));
    }
    if (impossible_ || crops_ == 0 ||
        std::ranges::any_of(steps_, [](const Steps& s) { return s.Count == 0; }))
      return false;

    most_.assign(crops_, 0);
    worth_at_lows_after_.assign(crops_ + 1, 0);
    for (int crop = crops_ - 1; crop >= 0; --crop) {
      const double c = objective_[crop];
      most_[crop] = std::max(Low(crop) * c, High(crop) * c);
      size_ += std::max(std::abs(Low(crop) * c), std::abs(High(crop) * c));
      worth_at_lows_after_[crop] = worth_at_lows_after_[crop + 1] + Low(crop) * c;
    }
    rows_of_crop_.assign(crops_, {});
    for (std::size_t i = 0; i < plans_.size(); ++i) {
      Plan(plans_[i], i);
      row_order_.push_back(i);
    }
    PrepareObjectiveSteps();
    return true;
  }

  void Plan(RowPlan& plan, std::size_t index) {
    const std::vector<float>& coefficients = plan.Coefficients;
    plan.LeastAfter.assign(crops_ + 1, 0);
    plan.SizeAfter.assign(crops_ + 1, 0);
    plan.FreeGainAfter.assign(crops_ + 1, 0);
    for (int crop = crops_ - 1; crop >= 0; --crop) {
      const double a = coefficients[crop];
      const double low = Low(crop) * a;
      const double high = High(crop) * a;
      plan.LeastAfter[crop] = plan.LeastAfter[crop + 1] + std::min(low, high);
      plan.SizeAfter[crop] = plan.SizeAfter[crop + 1] + std::max(std::abs(low), std::abs(high));
      plan.FreeGainAfter[crop] = plan.FreeGainAfter[crop + 1] + (a == 0 ? most_[crop] : 0);
      if (a != 0) {
        plan.LastCrop = std::max(plan.LastCrop, crop);
        plan.Crops.push_back(crop);
        rows_of_crop_[crop].push_back(index);
      }
    }
    const auto ratio = [&](int crop) {
      return std::abs(static_cast<double>(objective_[crop]) / coefficients[crop]);
    };
    std::ranges::stable_sort(plan.Crops, [&](int a, int b) { return ratio(a) > ratio(b); });
  }

  /// Where every objective that a point can have is exact in double precision, whatever the
  /// order of its terms, the objective of the points under a prefix moves in whole steps of the
  /// crops' common step: a bound can then be taken down to the last step below it, so that
  /// points of equal worth are known as such.
  void PrepareObjectiveSteps() {
    int lowest = std::numeric_limits<int>::max();
    for (int crop = 0; crop < crops_; ++crop) {
      if (objective_[crop] == 0) continue;
      const Binary from = BinaryOf(Low(crop));
      const int value_exponent = from.Odd == 0 ? 0 : std::min(from.Exponent, 0);
      if (std::max(std::abs(Low(crop)), std::abs(High(crop))) >= std::ldexp(1.0, 24 + value_exponent))
        return;  // Not every value of the range is a whole multiple of that step.
      lowest = std::min(lowest, value_exponent + BinaryOf(objective_[crop]).Exponent);
    }
    if (lowest != std::numeric_limits<int>::max() && size_ >= std::ldexp(1.0, 53 + lowest)) return;
    step_after_.assign(crops_ + 1, 0);
    for (int crop = 0; crop <= crops_; ++crop)
      step_after_[crop] = CommonStep({objective_.begin() + crop, objective_.end()});
  }

  /// Whether the rows that `crop` takes part in are met, or can still be met by the crops after
  /// it.
  bool Feasible(const Partial& partial, int crop) const {
    for (const std::size_t i : rows_of_crop_[crop]) {
      const RowPlan& plan = plans_[i];
      const double sum = partial.Sums[i];
      const double size = partial.Sizes[i];
      if (plan.LastCrop == crop) {
        if (!WithinLimit(sum, size, plan.Limit)) return false;
        continue;
      }
      const double most_size = size + plan.SizeAfter[crop + 1];
      const double least = sum + plan.LeastAfter[crop + 1] - kSumMargin * most_size;
      if (least > plan.Limit + RoundingRoom(plan.Limit, most_size)) return false;
    }
    return true;
  }

  /// What the crops from `crop` on can add under one row alone, with real quantities: the row
  /// filled first by the crops that gain most for what they take of it.
  double RowGain(const RowPlan& plan, const Partial& partial, std::size_t i, int crop) const {
    const std::vector<float>& coefficients = plan.Coefficients;
    const double most_size = partial.Sizes[i] + plan.SizeAfter[crop];
    double room = plan.Limit + RoundingRoom(plan.Limit, most_size) - partial.Sums[i] +
                  kSumMargin * most_size;
    double gain = plan.FreeGainAfter[crop];
    for (const int later : plan.Crops) {
      if (later < crop) continue;
      const double a = coefficients[later];
      const double start = a > 0 ? Low(later) : High(later);  // The end that takes least.
      gain += objective_[later] * start;
      room -= a * start;
    }
    for (const int later : plan.Crops) {
      if (later < crop) continue;
      const double c = objective_[later];
      const double a = coefficients[later];
      if (c == 0 || (c > 0) != (a > 0)) continue;  // Moving off that end would lose.
      const double length = static_cast<double>(High(later)) - Low(later);
      const double units = std::clamp(room / std::abs(a), 0.0, length);
      gain += std::abs(c) * units;
      room -= std::abs(a) * units;
    }
    return gain;
  }

  /// No more than the bound, in the steps that the objective can take under the prefix.
  double InSteps(double bound, double objective, int crop) const {
    bound += kBoundMargin * (std::abs(objective) + size_);
    if (step_after_.empty()) return bound;
    // Every point under the prefix is worth this and a whole number of steps.
    const double base = objective + worth_at_lows_after_[crop];
    const double step = step_after_[crop];
    if (step == 0) return base;
    const double steps = (bound - base) / step;
    if (std::abs(steps) > kMostSteps) return bound;
    return base + step * std::floor(steps + 1e-6);
  }

  /// Whether every point under the prefix is worth less than `worth`, or (`or_equal`) no more.
  bool BelowWorth(const Partial& partial, int crop, double worth, bool or_equal) {
    const auto below = [&](double gain) {
      const double bound = InSteps(partial.Objective + gain, partial.Objective, crop);
      return or_equal ? bound <= worth : bound < worth;
    };
    double simple = 0;
    for (int later = crop; later < crops_; ++later) simple += most_[later];
    if (below(simple)) return true;
    for (std::size_t k = 0; k < row_order_.size(); ++k) {
      const std::size_t i = row_order_[k];
      if (plans_[i].LastCrop < crop || !below(RowGain(plans_[i], partial, i, crop))) continue;
      // The row that showed it is tried first next time.
      std::rotate(row_order_.begin(), row_order_.begin() + static_cast<long>(k),
                  row_order_.begin() + static_cast<long>(k) + 1);
      return true;
    }
    return false;
  }

  /// The partial point one crop further on, in the room kept for that depth.
  Partial& Deeper(const Partial& partial, int crop) {
    Partial& next = levels_[crop + 1];
    next = partial;
    return next;
  }

  void Take(const Partial& partial, Partial& next, int crop, float value) const {
    next.Objective = partial.Objective + static_cast<double>(value) * objective_[crop];
    for (const std::size_t i : rows_of_crop_[crop]) {
      const double term = static_cast<double>(value) * plans_[i].Coefficients[crop];
      next.Sums[i] = partial.Sums[i] + term;
      next.Sizes[i] = partial.Sizes[i] + std::abs(term);
    }
  }

  void CountNode() {
    if (stop_ && ++nodes_ % kNodesBetweenStopRequests == 0 && stop_())
      throw Error("The search was stopped");
  }

  void FindBestWorth(int crop, const Partial& partial) {
    const Steps& steps = steps_[crop];
    Partial& next = Deeper(partial, crop);
    for (long k = steps.Count - 1; k >= 0; --k) {
      CountNode();
      point_[crop] = steps[k];
      Take(partial, next, crop, steps[k]);
      if (!Feasible(next, crop)) continue;
      if (crop + 1 == crops_) {
        if (!best_ || next.Objective > best_->Objective)
          best_ = SearchPoint{.Quantities = point_, .Objective = next.Objective};
        continue;
      }
      if (best_ && BelowWorth(next, crop + 1, best_->Objective, true)) continue;
      FindBestWorth(crop + 1, next);
    }
  }

  /// True when found. `on_target` says that the prefix is that of the point found first: no
  /// point after it needs trying.
  bool FindFirstOfBestWorth(int crop, const Partial& partial, bool on_target) {
    const Steps& steps = steps_[crop];
    Partial& next = Deeper(partial, crop);
    for (long k = 0; k < steps.Count; ++k) {
      const float value = steps[k];
      const float target = target_.Quantities[crop];
      if (on_target && value > target) break;
      CountNode();
      point_[crop] = value;
      Take(partial, next, crop, value);
      if (!Feasible(next, crop)) continue;
      if (crop + 1 == crops_) {
        if (next.Objective < target_.Objective) continue;
        best_ = SearchPoint{.Quantities = point_, .Objective = next.Objective};
        return true;
      }
      if (BelowWorth(next, crop + 1, target_.Objective, false)) continue;
      if (FindFirstOfBestWorth(crop + 1, next, on_target && value == target)) return true;
    }
    return false;
  }

  StopRequest stop_;
  int crops_;
  std::vector<Steps> steps_;
  std::vector<float> objective_;
  std::vector<RowPlan> plans_;
  std::vector<std::vector<std::size_t>> rows_of_crop_;
  std::vector<std::size_t> row_order_;  ///< The order in which bounds are tried.
  std::vector<double> most_;
  std::vector<double> worth_at_lows_after_;  ///< Of the crops from each one on, at their lows.
  std::vector<double> step_after_;         ///< Empty where objectives are not exact.
  double size_ = 0;                        ///< The largest magnitude of the objective's terms.
  bool impossible_ = false;
  bool possible_ = false;
  std::vector<Partial> levels_;  ///< The partial point at each depth.
  std::vector<float> point_;
  std::optional<SearchPoint> best_;
  SearchPoint target_;
  long nodes_ = 0;
};

}  // namespace

std::optional<SearchPoint> SearchBestPoint(const ReducedModel& model,
                                           const std::vector<SearchRange>& ranges,
                                           const StopRequest& stop) {
  return Search(model, ranges, stop).Run();
}

}  // namespace greenhouse::scheduling
