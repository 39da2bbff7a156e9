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
/// Of a step: more than the rounding of a bound's count of steps, far less than one.
constexpr double kStepDoubt = 1e-6;
constexpr double kInfinity = std::numeric_limits<double>::infinity();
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
  Binary binary{.Odd = static_cast<std::int64_t>(std::ldexp(fraction, 24)),
                .Exponent = exponent - 24};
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
  /// A crop that gains by taking more of the row than at its end that takes least.
  struct Mover {
    int Crop = 0;
    double Gain = 0;    ///< Of the objective, for a unit of its value
    double Use = 0;     ///< Of the row, likewise
    double PerUse = 0;  ///< 1 / Use
    double Length = 0;  ///< Of its range
  };
  std::vector<Mover> Movers;           ///< By gain for what they take.
  std::vector<double> LeastAfter;      ///< The least sum of the crops from each one on.
  std::vector<double> StartGainAfter;  ///< Their objective at the ends that take least.
  std::vector<double> SizeAfter;       ///< The largest magnitude of their terms, summed.
  std::vector<double> FreeGainAfter;   ///< The most objective of the crops that it leaves free.
  int LastCrop = -1;
};

class Search {
 public:
  Search(const ReducedModel& model, const std::vector<SearchRange>& ranges, const StopRequest& stop)
      : stop_(stop), crops_(model.VariableCount) {
    for (const SearchRange& range : ranges) steps_.push_back(StepsOf(range));
    for (const double c : model.Objective) objective_.push_back(static_cast<float>(c));
    possible_ = Prepare(model);
  }

  std::optional<SearchPoint> Run() {
    if (!possible_) return std::nullopt;
    point_.assign(crops_, 0);
    sums_.assign(plans_.size(), 0);
    sizes_.assign(plans_.size(), 0);
    for (int crop = 0; crop < crops_; ++crop) {
      saved_sums_.emplace_back(rows_of_crop_[crop].size());
      saved_sizes_.emplace_back(rows_of_crop_[crop].size());
    }
    // First the best worth, trying large values first; then the first point of that worth in
    // the order of trying, among those up to the one found.
    FindBestWorth(0, 0);
    if (!best_) return std::nullopt;
    target_ = *best_;
    FindFirstOfBestWorth(0, 0, true);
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
    most_after_.assign(crops_ + 1, 0);
    worth_at_lows_after_.assign(crops_ + 1, 0);
    for (int crop = crops_ - 1; crop >= 0; --crop) {
      const double c = objective_[crop];
      most_[crop] = std::max(Low(crop) * c, High(crop) * c);
      most_after_[crop] = most_after_[crop + 1] + most_[crop];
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
    plan.StartGainAfter.assign(crops_ + 1, 0);
    for (int crop = crops_ - 1; crop >= 0; --crop) {
      const double a = coefficients[crop];
      const double c = objective_[crop];
      const double low = Low(crop) * a;
      const double high = High(crop) * a;
      plan.LeastAfter[crop] = plan.LeastAfter[crop + 1] + std::min(low, high);
      plan.SizeAfter[crop] = plan.SizeAfter[crop + 1] + std::max(std::abs(low), std::abs(high));
      plan.FreeGainAfter[crop] = plan.FreeGainAfter[crop + 1] + (a == 0 ? most_[crop] : 0);
      plan.StartGainAfter[crop] =
          plan.StartGainAfter[crop + 1] + (a == 0 ? 0 : c * (a > 0 ? Low(crop) : High(crop)));
      if (a == 0) continue;
      plan.LastCrop = std::max(plan.LastCrop, crop);
      rows_of_crop_[crop].push_back(index);
      // Moving off the end that takes least loses where the gain and the use differ in sign.
      if (c != 0 && (c > 0) == (a > 0)) {
        plan.Movers.push_back({.Crop = crop,
                               .Gain = std::abs(c),
                               .Use = std::abs(a),
                               .PerUse = 1 / std::abs(a),
                               .Length = static_cast<double>(High(crop)) - Low(crop)});
      }
    }
    std::ranges::stable_sort(plan.Movers, [](const RowPlan::Mover& a, const RowPlan::Mover& b) {
      return a.Gain * a.PerUse > b.Gain * b.PerUse;
    });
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
      if (std::max(std::abs(Low(crop)), std::abs(High(crop))) >=
          std::ldexp(1.0, 24 + value_exponent))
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
  bool Feasible(int crop) const {
    for (const std::size_t i : rows_of_crop_[crop]) {
      const RowPlan& plan = plans_[i];
      const double sum = sums_[i];
      const double size = sizes_[i];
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
  double RowGain(const RowPlan& plan, std::size_t i, int crop) const {
    const double most_size = sizes_[i] + plan.SizeAfter[crop];
    // What is left of the row with every later crop at its end that takes least of it.
    double room = plan.Limit + RoundingRoom(plan.Limit, most_size) - sums_[i] +
                  kSumMargin * most_size - plan.LeastAfter[crop];
    double gain = plan.FreeGainAfter[crop] + plan.StartGainAfter[crop];
    for (const RowPlan::Mover& mover : plan.Movers) {
      if (room <= 0) break;
      if (mover.Crop < crop) continue;
      const double units = std::min(room * mover.PerUse, mover.Length);
      gain += mover.Gain * units;
      room -= mover.Use * units;
    }
    return gain;
  }

  /// What the crops from `crop` on may at most add to `objective` for no point under the prefix
  /// to be worth more than `worth` (`or_equal`), or as much (otherwise): a gain below `Value`,
  /// or equal to it when `Inclusive`.
  struct GainLimit {
    double Value = 0;
    bool Inclusive = false;

    bool Holds(double gain) const { return gain < Value || (Inclusive && gain == Value); }
  };

  /// Where every objective is exact, the points under a prefix are worth the crops' values at
  /// their lows and a whole number of the crops' common step: a bound between two steps counts
  /// as the lower one, so that points of equal worth are known as such.
  GainLimit LimitOfGain(double objective, int crop, double worth, bool or_equal) const {
    const double margin = kBoundMargin * (std::abs(objective) + size_);
    const GainLimit plain{.Value = worth - objective - margin, .Inclusive = or_equal};
    if (step_after_.empty()) return plain;
    const double base = objective + worth_at_lows_after_[crop];
    const double step = step_after_[crop];
    const auto fits = [&](double steps) {
      const double at = base + step * steps;
      return or_equal ? at <= worth : at < worth;
    };
    if (step == 0) return {.Value = fits(0) ? kInfinity : -kInfinity};
    const double quotient = (worth - base) / step;
    if (std::abs(quotient) > kMostSteps) return plain;
    double most = std::floor(quotient);  // The most steps that the worth allows.
    while (fits(most + 1)) ++most;
    while (!fits(most)) --most;
    return {.Value = (most + 1 - kStepDoubt) * step + base - objective - margin};
  }

  /// Whether each crop from `crop` on at its best leaves the objective below `worth`, or
  /// (`or_equal`) not above it.
  bool SimplyBelow(double objective, int crop, double worth, bool or_equal) const {
    return LimitOfGain(objective, crop, worth, or_equal).Holds(most_after_[crop]);
  }

  /// The same with the rows too.
  bool BelowWorth(double objective, int crop, double worth, bool or_equal) {
    const GainLimit limit = LimitOfGain(objective, crop, worth, or_equal);
    if (limit.Holds(most_after_[crop])) return true;
    for (std::size_t k = 0; k < row_order_.size(); ++k) {
      const std::size_t i = row_order_[k];
      if (plans_[i].LastCrop < crop || !limit.Holds(RowGain(plans_[i], i, crop))) continue;
      // The row that showed it is tried first next time.
      std::rotate(row_order_.begin(), row_order_.begin() + static_cast<long>(k),
                  row_order_.begin() + static_cast<long>(k) + 1);
      return true;
    }
    return false;
  }

  /// Keeps the sums of the rows that `crop` takes part in, as they stand before it.
  void Save(int crop) {
    const std::vector<std::size_t>& rows = rows_of_crop_[crop];
    for (std::size_t k = 0; k < rows.size(); ++k) {
      saved_sums_[crop][k] = sums_[rows[k]];
      saved_sizes_[crop][k] = sizes_[rows[k]];
    }
  }

  void Restore(int crop) {
    const std::vector<std::size_t>& rows = rows_of_crop_[crop];
    for (std::size_t k = 0; k < rows.size(); ++k) {
      sums_[rows[k]] = saved_sums_[crop][k];
      sizes_[rows[k]] = saved_sizes_[crop][k];
    }
  }

  /// The rows' sums with the crop at this value, summed in crop order.
  void Take(int crop, float value) {
    point_[crop] = value;
    const std::vector<std::size_t>& rows = rows_of_crop_[crop];
    for (std::size_t k = 0; k < rows.size(); ++k) {
      const double term = static_cast<double>(value) * plans_[rows[k]].Coefficients[crop];
      sums_[rows[k]] = saved_sums_[crop][k] + term;
      sizes_[rows[k]] = saved_sizes_[crop][k] + std::abs(term);
    }
  }

  void CountNode() {
    if (stop_ && ++nodes_ % kNodesBetweenStopRequests == 0 && stop_())
      throw Error("The search was stopped");
  }

  void FindBestWorth(int crop, double objective) {
    const Steps& steps = steps_[crop];
    Save(crop);
    for (long k = steps.Count - 1; k >= 0; --k) {
      CountNode();
      const float value = steps[k];
      const double worth = objective + static_cast<double>(value) * objective_[crop];
      if (best_ && SimplyBelow(worth, crop + 1, best_->Objective, true)) {
        if (objective_[crop] >= 0) break;  // Smaller values are worth no more.
        continue;
      }
      Take(crop, value);
      if (!Feasible(crop)) continue;
      if (crop + 1 == crops_) {
        if (!best_ || worth > best_->Objective)
          best_ = SearchPoint{.Quantities = point_, .Objective = worth};
        continue;
      }
      if (best_ && BelowWorth(worth, crop + 1, best_->Objective, true)) continue;
      FindBestWorth(crop + 1, worth);
    }
    Restore(crop);
  }

  /// True when found. `on_target` says that the prefix is that of the point found first: no
  /// point after it needs trying.
  bool FindFirstOfBestWorth(int crop, double objective, bool on_target) {
    const Steps& steps = steps_[crop];
    Save(crop);
    bool found = false;
    for (long k = 0; k < steps.Count && !found; ++k) {
      const float value = steps[k];
      const float target = target_.Quantities[crop];
      if (on_target && value > target) break;
      CountNode();
      const double worth = objective + static_cast<double>(value) * objective_[crop];
      if (SimplyBelow(worth, crop + 1, target_.Objective, false)) {
        if (objective_[crop] <= 0) break;  // Larger values are worth no more.
        continue;
      }
      Take(crop, value);
      if (!Feasible(crop)) continue;
      if (crop + 1 == crops_) {
        if (worth < target_.Objective) continue;
        best_ = SearchPoint{.Quantities = point_, .Objective = worth};
        found = true;
      } else if (!BelowWorth(worth, crop + 1, target_.Objective, false)) {
        found = FindFirstOfBestWorth(crop + 1, worth, on_target && value == target);
      }
    }
    Restore(crop);
    return found;
  }

  StopRequest stop_;
  int crops_;
  std::vector<Steps> steps_;
  std::vector<float> objective_;
  std::vector<RowPlan> plans_;
  std::vector<std::vector<std::size_t>> rows_of_crop_;
  std::vector<std::size_t> row_order_;  ///< The order in which bounds are tried.
  std::vector<double> most_;
  std::vector<double> most_after_;  ///< The sum of `most_` over the crops from each one on.
  std::vector<double> worth_at_lows_after_;  ///< Of the crops from each one on, at their lows.
  std::vector<double> step_after_;           ///< Empty where objectives are not exact.
  double size_ = 0;                          ///< The largest magnitude of the objective's terms.
  bool impossible_ = false;
  bool possible_ = false;
  std::vector<double> sums_;                     ///< Of each row, over the crops that have a value.
  std::vector<double> sizes_;                    ///< The magnitudes of their terms, summed.
  std::vector<std::vector<double>> saved_sums_;  ///< At each depth, for the rows of its crop.
  std::vector<std::vector<double>> saved_sizes_;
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
