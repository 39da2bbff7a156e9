#include "scheduling/search.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>
#include <unordered_map>

#include "common/near_ties.h"
#include "text/decimal.h"
#include "text/errors.h"
#include "text/numbers.h"

namespace greenhouse::scheduling {
namespace {

using Wide = WideInteger;

constexpr long kNodesBetweenStopRequests = 1 << 16;
/// Bytes of the states remembered, at most.
constexpr std::size_t kMostRemembered = std::size_t{256} << 20;
/// What a state costs besides its key.
constexpr std::size_t kStateCost = 64;
/// Of so many looks at the states, one in so many must save a search for them to be kept.
constexpr long kLooksToJudge = 1 << 16;
constexpr long kLeastSavedPart = 10;
/// Of a bound that is worked in double precision, as a part of the magnitudes of its terms: far
/// above its rounding, and nothing besides, so that a bound that is exactly a worth shows it.
constexpr double kBoundSlack = 1e-9;
/// Beyond this magnitude a bound in double precision is not used.
constexpr double kLargestBound = 1e30;
/// Steps down the slope of the weighted bound, and after how many without a better bound the
/// step is halved; the target of a step, as a part of the bound.
constexpr int kWeightRounds = 300;
constexpr int kIdleRounds = 20;
constexpr double kWeightTarget = 0.05;
/// Of the simplex of the bound with real quantities: its most pivots, and the least magnitude of
/// a pivot and (as a part of the largest margin) of a gain it takes up.
constexpr int kSimplexRounds = 200;
constexpr double kPivotTolerance = 1e-9;
/// Of the narrowing of the crops' values at a node: the most passes over the rows.
constexpr int kNarrowingPasses = 6;
/// The most targets, as steps of worth below the most that the bounds allow, for which a search
/// looks only for points worth at least that much.
constexpr int kMostTargets = 8;
/// The most moves that make the best point worth more, each time one is found.
constexpr int kImprovingRounds = 1000;
/// The most values tried in a search for the best worth in the order of trying, before it is
/// searched for in another order.
constexpr long kNodesInTheOrderOfTrying = 1 << 12;
/// The most values tried in finding the best coarse worth of margins that nearly tie.
constexpr long kNodesForTheCoarseWorth = 1 << 18;
/// Of the order of the crops: a limit of 0 counts as so much.
constexpr double kLeastLimit = 1e-9;
/// Stands for a row that no later value can break.
constexpr Wide kFree = std::numeric_limits<long>::max();

/// The nearest double, quickly where the value has at most 63 bits.
double AsDouble(Wide value) {
  constexpr Wide kSmall = std::numeric_limits<std::int64_t>::max();
  if (value <= kSmall && value >= -kSmall)
    return static_cast<double>(static_cast<std::int64_t>(value));
  return static_cast<double>(value);
}

/// The exponent at which the units of all these decimals are whole, never above `most`.
int CommonExponent(const std::vector<Decimal>& values, int most) {
  int exponent = most;
  for (const Decimal& value : values) {
    if (!value.IsZero()) exponent = std::min(exponent, value.Exponent());
  }
  return exponent;
}

/// The most of Gain x for 0 <= x <= Upper and Terms x <= Room, where Room >= 0, with real x: a
/// dense simplex in double precision that keeps every variable that is not in the basis at one
/// of its bounds. Its prices of the rows are all that is used of it: any prices of at least 0
/// give a sound bound, so that rounding or a stop after the most pivots only makes it less
/// tight.
class Relaxation {
 public:
  void Reset(int variables, std::vector<double> room) {
    variables_ = variables;
    rows_ = static_cast<int>(room.size());
    columns_ = variables + rows_;
    value_ = std::move(room);
    table_.assign(static_cast<std::size_t>(rows_) * columns_, 0);
    upper_.assign(columns_, std::numeric_limits<double>::infinity());
    reduced_.assign(columns_, 0);
    at_upper_.assign(columns_, 0);
    basic_.assign(columns_, 0);
    basis_.resize(rows_);
    for (int i = 0; i < rows_; ++i) {
      basis_[i] = variables + i;
      basic_[variables + i] = 1;
      Term(i, variables + i) = 1;
    }
  }

  void SetVariable(int variable, double gain, double upper) {
    reduced_[variable] = gain;
    upper_[variable] = upper;
  }

  double& Term(int row, int column) {
    return table_[static_cast<std::size_t>(row) * columns_ + column];
  }

  void Solve() {
    double largest = 1;
    for (int j = 0; j < variables_; ++j) largest = std::max(largest, std::abs(reduced_[j]));
    for (int round = 0; round < kSimplexRounds; ++round) {
      const int enter = Entering(kPivotTolerance * largest);
      if (enter < 0 || !Move(enter)) return;
    }
  }

  /// Of a variable at the optimum.
  double Value(int variable) const {
    if (basic_[variable] == 0) return at_upper_[variable] != 0 ? upper_[variable] : 0;
    for (int i = 0; i < rows_; ++i) {
      if (basis_[i] == variable) return value_[i];
    }
    return 0;
  }

  /// Of a row: what a unit more of its room would gain, at least 0.
  double Price(int row) const { return std::max(0.0, -reduced_[variables_ + row]); }

 private:
  /// The column that gains most by leaving its bound; -1 where none gains more than `least`.
  int Entering(double least) const {
    int enter = -1;
    for (int k = 0; k < columns_; ++k) {
      if (basic_[k] != 0 || !(upper_[k] > 0)) continue;
      const double gain = at_upper_[k] != 0 ? -reduced_[k] : reduced_[k];
      if (gain > least) {
        least = gain;
        enter = k;
      }
    }
    return enter;
  }

  /// Moves the column off its bound as far as the basis allows; false where nothing bounds it.
  bool Move(int enter) {
    const double sign = at_upper_[enter] != 0 ? -1 : 1;
    double step = upper_[enter];
    int leave = -1;
    bool leaves_at_upper = false;
    for (int i = 0; i < rows_; ++i) {
      const double alpha = sign * Term(i, enter);
      const double upper = upper_[basis_[i]];
      double limit = std::numeric_limits<double>::infinity();
      if (alpha > kPivotTolerance) {
        limit = std::max(0.0, value_[i]) / alpha;
      } else if (alpha < -kPivotTolerance && std::isfinite(upper)) {
        limit = std::max(0.0, upper - value_[i]) / -alpha;
      }
      if (limit < step) {
        step = limit;
        leave = i;
        leaves_at_upper = alpha < 0;
      }
    }
    if (!std::isfinite(step)) return false;
    for (int i = 0; i < rows_; ++i) value_[i] -= sign * Term(i, enter) * step;
    if (leave < 0) {
      at_upper_[enter] = at_upper_[enter] != 0 ? 0 : 1;  // From one bound to the other.
      return true;
    }
    value_[leave] = at_upper_[enter] != 0 ? upper_[enter] - step : step;
    const int left = basis_[leave];
    basic_[left] = 0;
    at_upper_[left] = leaves_at_upper ? 1 : 0;
    basic_[enter] = 1;
    at_upper_[enter] = 0;
    basis_[leave] = enter;
    Pivot(leave, enter);
    return true;
  }

  void Pivot(int row, int column) {
    const double pivot = Term(row, column);
    for (int k = 0; k < columns_; ++k) Term(row, k) /= pivot;
    for (int i = 0; i < rows_; ++i) {
      const double factor = Term(i, column);
      if (i == row || factor == 0) continue;
      for (int k = 0; k < columns_; ++k) Term(i, k) -= factor * Term(row, k);
    }
    const double factor = reduced_[column];
    for (int k = 0; k < columns_; ++k) reduced_[k] -= factor * Term(row, k);
  }

  int variables_ = 0;
  int rows_ = 0;
  int columns_ = 0;
  std::vector<double> table_;    ///< Row by row, of the variables and then the rows' slacks
  std::vector<double> value_;    ///< Of the variable in the basis of each row
  std::vector<double> upper_;    ///< Of each column; the slacks have none
  std::vector<double> reduced_;  ///< What a unit of each column gains at the basis
  std::vector<char> at_upper_;   ///< Of the columns outside the basis
  std::vector<char> basic_;
  std::vector<int> basis_;
};

/// One "at most" row, in whole units: the coefficient's units times a value's units.
struct RowPlan {
  std::vector<Wide> Coefficients;
  Wide Limit = 0;
  /// A crop that gains by taking more of the row than at its end that takes least; for a step
  /// of its value.
  struct Mover {
    int Crop = 0;
    double Gain = 0;
    double Use = 0;
    double Steps = 0;  ///< Of its range
  };
  std::vector<Mover> Movers;           ///< By gain for what they take.
  std::vector<Wide> LeastAfter;        ///< The least sum of the crops from each one on.
  std::vector<Wide> StepUse;           ///< Of a step of each crop
  std::vector<Wide> LowAfter;          ///< Their sum at their lows.
  std::vector<Wide> MostAfter;         ///< The largest.
  std::vector<double> StartGainAfter;  ///< Their objective at the ends that take least.
  std::vector<double> FreeGainAfter;   ///< The most objective of the crops that it leaves free.
  int LastCrop = -1;
};

struct WideHash {
  std::size_t operator()(const std::vector<Wide>& key) const {
    std::size_t hash = 1469598103934665603U;
    for (const Wide value : key) {
      for (const auto part :
           {static_cast<std::uint64_t>(value), static_cast<std::uint64_t>(value >> 64)}) {
        hash = (hash ^ part) * 1099511628211U;
      }
    }
    return hash;
  }
};

/// What is known of the points under a state: none feasible, or none worth more than so much
/// above the state's worth.
struct Known {
  bool AnyFeasible = false;
  Wide MostGain = 0;
};

class Search {
 public:
  Search(const ReducedModel& model, const std::vector<SearchRange>& ranges, const StopRequest& stop)
      : stop_(stop), crops_(model.VariableCount) {
    possible_ = crops_ > 0 && std::ssize(ranges) == crops_ && Prepare(model, ranges);
  }

  bool Possible() const { return possible_; }
  /// By the last search.
  long NodesTried() const { return nodes_; }

  /// Where it ends within `most_nodes` values tried (0: any number), whether it ended, and a
  /// point of the best worth, in whole units of its values, where any point is feasible. A
  /// feasible point to `start` from, where one is known, spares finding a first one.
  struct BestFound {
    bool Ended = false;
    std::optional<std::vector<Wide>> Point;
  };

  BestFound FindBest(long most_nodes, const std::optional<std::vector<Wide>>& start) {
    Start();
    most_nodes_ = most_nodes;
    nodes_ = 0;
    found_ = ended_ = exhausted_ = false;
    unreached_.reset();
    FindBestWorthByTargets(start);
    if (exhausted_) return {};
    return {.Ended = true, .Point = found_ ? std::optional(best_point_) : std::nullopt};
  }

  /// The first point in the order of trying that is worth as much as this one, which is a
  /// feasible point of the best worth; nothing where it does not end within `most_nodes` values
  /// tried.
  std::optional<SearchPoint> FindFirstOf(const std::vector<Wide>& point, long most_nodes) {
    StartTowards(point, most_nodes);
    target_point_ = point;
    FindFirstOfBestWorth(0, 0, true);
    if (exhausted_) return std::nullopt;
    return ToSearchPoint(best_point_);
  }

  /// The worth of a point in whole units of its values.
  Decimal WorthOf(const std::vector<Wide>& point) const {
    return Decimal::Of(WorthUnits(point), objective_exponent_ + value_exponent_);
  }

  /// A point in whole units of its values, as quantities with their worth.
  SearchPoint ToSearchPoint(const std::vector<Wide>& point) const {
    SearchPoint result{.Quantities = {}, .Objective = WorthOf(point).ToDouble()};
    for (int j = 0; j < crops_; ++j)
      result.Quantities.push_back(ToSingle(Decimal::Of(point[j], value_exponent_).ToDouble()));
    return result;
  }

 private:
  /// The worth of a point in whole units of its values, in the units of the objective's terms.
  Wide WorthUnits(const std::vector<Wide>& point) const {
    Wide worth = 0;
    for (int j = 0; j < crops_; ++j) worth = CheckedSum(worth, objective_[j] * point[j]);
    return worth;
  }

  /// Starts a search for a point worth as much as this one, within so many values tried.
  void StartTowards(const std::vector<Wide>& point, long most_nodes) {
    Start();
    most_nodes_ = most_nodes;
    nodes_ = 0;
    exhausted_ = false;
    target_ = WorthUnits(point);
  }

  void Start() {
    point_.assign(crops_, 0);
    sums_.assign(plans_.size(), 0);
    saved_sums_.clear();
    for (int crop = 0; crop < crops_; ++crop) saved_sums_.emplace_back(rows_of_crop_[crop].size());
  }

  Wide Low(int crop) const { return first_[crop]; }
  Wide High(int crop) const { return first_[crop] + (count_[crop] - 1) * unit_; }

  bool Prepare(const ReducedModel& model, const std::vector<SearchRange>& ranges) {
    std::vector<Decimal> from;
    for (const SearchRange& range : ranges) {
      const Decimal low = Decimal::OfFigure(range.From);
      const Decimal high = Decimal::OfFigure(range.To);
      from.push_back(low);
      if (!(low <= high)) return false;
      const Decimal steps = (high - low).Floor();
      if (steps > Decimal::Of(Wide{1} << 40)) throw ValueError("A range of the search is too long");
      count_.push_back(static_cast<long>(steps.UnitsAt(0)) + 1);
    }
    value_exponent_ = CommonExponent(from, 0);
    unit_ = PowerOfTen(-value_exponent_);
    for (const Decimal& low : from) first_.push_back(low.UnitsAt(value_exponent_));

    std::vector<Decimal> objective;
    for (const double c : model.Objective) objective.push_back(Decimal::OfDouble(c));
    objective_exponent_ = CommonExponent(objective, 0);
    for (const Decimal& c : objective) objective_.push_back(c.UnitsAt(objective_exponent_));

    for (const ModelRow& row : model.Rows) {
      if (row.Sense != RowSense::kAtMost) continue;
      if (!AddRow(row)) return false;
    }
    if (std::ranges::any_of(count_, [](long count) { return count <= 0; })) return false;
    CheckMagnitudes();
    PrepareBounds();
    return true;
  }

  /// False when the row cannot be met at all.
  bool AddRow(const ModelRow& row) {
    std::vector<Decimal> coefficients;
    for (const double a : row.Coefficients) coefficients.push_back(Decimal::OfDouble(a));
    const Decimal limit = Decimal::OfDouble(row.Limit);
    int exponent = CommonExponent(coefficients, 0);
    if (!limit.IsZero()) exponent = std::min(exponent, limit.Exponent() - value_exponent_);
    RowPlan plan{.Limit = limit.UnitsAt(exponent + value_exponent_)};
    std::vector<int> used;
    for (int crop = 0; crop < crops_; ++crop) {
      plan.Coefficients.push_back(coefficients[crop].UnitsAt(exponent));
      if (plan.Coefficients.back() != 0) used.push_back(crop);
    }
    if (used.empty()) return plan.Limit >= 0;
    if (used.size() == 1 && plan.Coefficients[used[0]] > 0) {
      // It only cuts the range of its crop.
      const int crop = used[0];
      const Wide a = plan.Coefficients[crop];
      const Wide room = plan.Limit - CheckedProduct(a, Low(crop));
      if (room < 0) return false;
      const Wide most_steps = room / CheckedProduct(a, unit_);
      count_[crop] = static_cast<long>(std::min<Wide>(count_[crop], most_steps + 1));
      return true;
    }
    plans_.push_back(std::move(plan));
    return true;
  }

  /// Throws where a sum of the search could need more than its digits.
  void CheckMagnitudes() {
    const auto largest = [&](const std::vector<Wide>& coefficients, Wide start) {
      Wide total = start < 0 ? -start : start;
      for (int crop = 0; crop < crops_; ++crop) {
        const Wide a = coefficients[crop] < 0 ? -coefficients[crop] : coefficients[crop];
        total = CheckedSum(total, CheckedProduct(a, std::max(High(crop), -Low(crop))));
      }
      return total;
    };
    for (const RowPlan& plan : plans_) CheckedSum(largest(plan.Coefficients, plan.Limit), 1);
    size_ = static_cast<double>(largest(objective_, 0));
  }

  void PrepareBounds() {
    node_low_ = first_;
    node_high_ = first_;
    node_up_steps_.assign(crops_, 0);
    guide_.assign(crops_ + 1, -1);
    low_steps_.assign(crops_, 0);
    high_steps_.assign(crops_, 0);
    for (int crop = 0; crop < crops_; ++crop) step_gain_.push_back(objective_[crop] * unit_);
    node_down_steps_.assign(crops_, 0);
    most_gain_after_.assign(crops_ + 1, 0);
    base_after_.assign(crops_ + 1, 0);
    step_after_.assign(crops_ + 1, 0);
    most_.assign(crops_, 0);
    for (int crop = crops_ - 1; crop >= 0; --crop) {
      const Wide c = objective_[crop];
      most_[crop] = std::max(c * Low(crop), c * High(crop));
      most_gain_after_[crop] = most_gain_after_[crop + 1] + most_[crop];
      base_after_[crop] = base_after_[crop + 1] + c * Low(crop);
      step_after_[crop] = CommonDivisor(step_after_[crop + 1], count_[crop] > 1 ? c * unit_ : 0);
    }
    rows_of_crop_.assign(crops_, {});
    for (std::size_t i = 0; i < plans_.size(); ++i) {
      Plan(plans_[i], i);
      row_order_.push_back(i);
    }
    PrepareGroups();
    active_rows_.assign(crops_ + 1, 0);
    for (int crop = 0; crop <= crops_; ++crop) {
      active_rows_[crop] =
          std::ranges::count_if(plans_, [&](const RowPlan& plan) { return plan.LastCrop >= crop; });
    }
    weights_.assign(crops_ + 1, {});
    gain_after_.assign(crops_ + 1, {});
    for (int crop = 0; crop < crops_; ++crop) last_.push_back(High(crop));
    for (int crop = 0; crop <= crops_; ++crop) PrepareWeights(crop);
  }

  /// The rows that the crops from some crop on take part in, each scaled to its largest term,
  /// with the room that they leave where the crops before stand halfway in their ranges.
  struct ScaledRows {
    int Free = 0;  ///< Crops
    std::vector<std::size_t> Rows;
    std::vector<double> Scale;
    std::vector<double> Room;
    std::vector<double> Terms;  ///< Row by row, the scaled coefficients of the free crops
    std::vector<double> Low;
    std::vector<double> High;
    std::vector<double> Gain;
  };

  ScaledRows ScaleRows(int crop) const {
    ScaledRows scaled{.Free = crops_ - crop};
    for (std::size_t i = 0; i < plans_.size(); ++i) {
      const RowPlan& plan = plans_[i];
      if (plan.LastCrop < crop) continue;
      double largest = 0;
      double left = AsDouble(plan.Limit);
      for (int j = 0; j < crops_; ++j) {
        const double a = AsDouble(plan.Coefficients[j]);
        if (j < crop) {
          left -= a * (AsDouble(Low(j)) + AsDouble(High(j))) / 2;
        } else {
          largest = std::max(largest, std::abs(a) * Reach(j));
        }
      }
      if (!(largest > 0)) continue;
      scaled.Rows.push_back(i);
      scaled.Scale.push_back(largest);
      scaled.Room.push_back(left / largest);
      for (int j = crop; j < crops_; ++j)
        scaled.Terms.push_back(AsDouble(plan.Coefficients[j]) / largest);
    }
    for (int j = crop; j < crops_; ++j) {
      scaled.Low.push_back(AsDouble(Low(j)));
      scaled.High.push_back(AsDouble(High(j)));
      scaled.Gain.push_back(AsDouble(objective_[j]));
    }
    return scaled;
  }

  /// Weights of the scaled rows that make their weighted bound small, by steps down its slope.
  static std::vector<double> DescendWeights(const ScaledRows& scaled) {
    const std::size_t rows = scaled.Rows.size();
    const int free = scaled.Free;
    std::vector<double> weights(rows, 0);
    std::vector<double> best_weights = weights;
    std::vector<double> slope(rows, 0);
    std::vector<double> value(free, 0);
    double best = std::numeric_limits<double>::infinity();
    double step_part = 2;
    int idle = 0;
    for (int round = 0; round < kWeightRounds && rows > 0; ++round) {
      double bound = 0;
      std::vector<double> reduced = scaled.Gain;
      for (std::size_t i = 0; i < rows; ++i) {
        bound += weights[i] * scaled.Room[i];
        if (weights[i] == 0) continue;
        for (int j = 0; j < free; ++j) reduced[j] -= weights[i] * scaled.Terms[i * free + j];
      }
      for (int j = 0; j < free; ++j) {
        value[j] = reduced[j] * scaled.High[j] > reduced[j] * scaled.Low[j] ? scaled.High[j]
                                                                            : scaled.Low[j];
        bound += reduced[j] * value[j];
      }
      if (bound < best) {
        best = bound;
        best_weights = weights;
        idle = 0;
      } else if (++idle >= kIdleRounds) {
        step_part /= 2;
        idle = 0;
      }
      double length = 0;
      for (std::size_t i = 0; i < rows; ++i) {
        double s = scaled.Room[i];
        for (int j = 0; j < free; ++j) s -= scaled.Terms[i * free + j] * value[j];
        if (weights[i] <= 0 && s > 0) s = 0;  // A weight cannot go below 0.
        slope[i] = s;
        length += s * s;
      }
      if (length == 0) break;
      const double step = step_part * std::max(std::abs(best) * kWeightTarget, 1.0) / length;
      for (std::size_t i = 0; i < rows; ++i)
        weights[i] = std::max(0.0, weights[i] - step * slope[i]);
    }
    return best_weights;
  }

  /// The sum of the rows, each weighted, bounds what the crops from `crop` on can add together:
  /// for weights of at least 0, no values that meet every row are worth more than the weighted
  /// room left plus what each crop gains at its better end once charged for what it takes of
  /// the rows. Any such weights are sound; these are made to bound tightly.
  void PrepareWeights(int crop) {
    const ScaledRows scaled = ScaleRows(crop);
    const std::vector<double> best = DescendWeights(scaled);
    // In the rows' own units.
    std::vector<double>& kept = weights_[crop];
    kept.assign(plans_.size(), 0);
    for (std::size_t k = 0; k < scaled.Rows.size(); ++k)
      kept[scaled.Rows[k]] = best[k] / scaled.Scale[k];
    gain_after_[crop] = GainAtWeights(crop, kept, first_, last_);
  }

  /// What the crops from `crop` on gain at their better ends once charged at these weights for
  /// what they take of the rows, and the magnitude of its terms.
  struct ChargedGain {
    double Gain = 0;
    double Size = 0;
  };

  ChargedGain GainAtWeights(int crop, const std::vector<double>& weights,
                            const std::vector<Wide>& low, const std::vector<Wide>& high) const {
    ChargedGain total;
    for (int j = crop; j < crops_; ++j) {
      double reduced = AsDouble(objective_[j]);
      double charged = std::abs(reduced);
      for (std::size_t i = 0; i < plans_.size(); ++i) {
        if (weights[i] == 0) continue;
        const double a = AsDouble(plans_[i].Coefficients[j]);
        reduced -= weights[i] * a;
        charged += weights[i] * std::abs(a);
      }
      total.Gain += std::max(reduced * AsDouble(low[j]), reduced * AsDouble(high[j]));
      total.Size += charged * Reach(j);
    }
    return total;
  }

  /// The largest magnitude of a value of the crop.
  double Reach(int crop) const {
    return std::max(std::abs(AsDouble(Low(crop))), std::abs(AsDouble(High(crop))));
  }

  /// The most that the crops from `crop` on can add under all rows weighted together, where that
  /// shows every point under the prefix below `worth`.
  bool WeightedBelow(Wide objective, int crop, Wide worth, bool or_equal) const {
    return BelowAtWeights(objective, crop, worth, or_equal, weights_[crop], gain_after_[crop]);
  }

  /// The weighted bound: the weighted room left in the rows plus what the free crops gain once
  /// charged at the weights.
  bool BelowAtWeights(Wide objective, int crop, Wide worth, bool or_equal,
                      const std::vector<double>& weights, const ChargedGain& gain) const {
    const std::optional<Wide> most = MostAtWeights(crop, weights, gain);
    return most && Below(objective, *most, worth, or_equal);
  }

  /// The most that the crops from `crop` on can add by the weighted bound; nothing where it is
  /// too large to be worked in double precision.
  std::optional<Wide> MostAtWeights(int crop, const std::vector<double>& weights,
                                    const ChargedGain& gain) const {
    double bound = gain.Gain;
    double size = gain.Size;
    for (std::size_t i = 0; i < plans_.size(); ++i) {
      if (weights[i] == 0) continue;
      const double term = weights[i] * AsDouble(plans_[i].Limit - sums_[i]);
      bound += term;
      size += std::abs(term);
    }
    if (!(std::abs(bound) + size < kLargestBound)) return std::nullopt;
    return OnSteps(bound, crop, size);
  }

  void Plan(RowPlan& plan, std::size_t index) {
    plan.LeastAfter.assign(crops_ + 1, 0);
    plan.MostAfter.assign(crops_ + 1, 0);
    plan.StepUse.assign(crops_, 0);
    plan.LowAfter.assign(crops_ + 1, 0);
    plan.StartGainAfter.assign(crops_ + 1, 0);
    plan.FreeGainAfter.assign(crops_ + 1, 0);
    for (int crop = crops_ - 1; crop >= 0; --crop) {
      const Wide a = plan.Coefficients[crop];
      const Wide c = objective_[crop];
      const Wide low = a * Low(crop);
      const Wide high = a * High(crop);
      plan.LeastAfter[crop] = plan.LeastAfter[crop + 1] + std::min(low, high);
      plan.MostAfter[crop] = plan.MostAfter[crop + 1] + std::max(low, high);
      plan.StepUse[crop] = a * unit_;
      plan.LowAfter[crop] = plan.LowAfter[crop + 1] + low;
      plan.FreeGainAfter[crop] =
          plan.FreeGainAfter[crop + 1] + (a == 0 ? static_cast<double>(most_[crop]) : 0);
      plan.StartGainAfter[crop] =
          plan.StartGainAfter[crop + 1] +
          (a == 0 ? 0 : static_cast<double>(c * (a > 0 ? Low(crop) : High(crop))));
      if (a == 0) continue;
      plan.LastCrop = std::max(plan.LastCrop, crop);
      rows_of_crop_[crop].push_back(index);
      // Moving off the end that takes least loses where the gain and the use differ in sign.
      if (c != 0 && (c > 0) == (a > 0)) {
        plan.Movers.push_back({.Crop = crop,
                               .Gain = std::abs(static_cast<double>(c * unit_)),
                               .Use = std::abs(static_cast<double>(a * unit_)),
                               .Steps = static_cast<double>(count_[crop] - 1)});
      }
    }
    std::ranges::stable_sort(plan.Movers, [](const RowPlan::Mover& a, const RowPlan::Mover& b) {
      return a.Gain * b.Use > b.Gain * a.Use;
    });
  }

  /// At each depth, the rows that the crops from there on take part in, in groups of rows that
  /// are alike for those crops: of a group only the least room left counts.
  void PrepareGroups() {
    groups_.assign(crops_ + 1, {});
    for (int crop = 1; crop < crops_; ++crop) {
      for (std::size_t i = 0; i < plans_.size(); ++i) {
        if (plans_[i].LastCrop < crop) continue;
        const auto alike = [&](const std::vector<std::size_t>& group) {
          const std::vector<Wide>& a = plans_[group[0]].Coefficients;
          return std::equal(a.begin() + crop, a.end(), plans_[i].Coefficients.begin() + crop);
        };
        const auto group = std::ranges::find_if(groups_[crop], alike);
        if (group == groups_[crop].end()) {
          groups_[crop].push_back({i});
        } else {
          group->push_back(i);
        }
      }
    }
  }

  /// What decides the points under the crops before `crop`: the room that each group of rows
  /// leaves, where a later value can break it.
  std::vector<Wide> StateAt(int crop) const {
    std::vector<Wide> key{crop};
    for (const std::vector<std::size_t>& group : groups_[crop]) {
      Wide room = kFree;
      for (const std::size_t i : group) room = std::min(room, plans_[i].Limit - sums_[i]);
      key.push_back(room >= plans_[group[0]].MostAfter[crop] ? kFree : room);
    }
    return key;
  }

  bool Remembers(int crop) const {
    return crop >= 1 && crop + 2 <= crops_ && remembered_ < kMostRemembered && !pointless_;
  }

  /// Counts a look at the states; where they seldom save a search, they are given up.
  void CountLook(bool saved) {
    ++looks_;
    if (saved) ++saved_;
    if (looks_ % kLooksToJudge != 0) return;
    if (saved_ * kLeastSavedPart < kLooksToJudge) pointless_ = true;
    saved_ = 0;
  }

  /// Whether the rows that `crop` takes part in are met, or can still be met by the crops after
  /// it.
  bool Feasible(int crop) const {
    for (const std::size_t i : rows_of_crop_[crop]) {
      const RowPlan& plan = plans_[i];
      const Wide least = plan.LastCrop == crop ? sums_[i] : sums_[i] + plan.LeastAfter[crop + 1];
      if (least > plan.Limit) return false;
    }
    return true;
  }

  /// The most that the crops from `crop` on can add under one row alone, with real quantities:
  /// the row filled first by the crops that gain most for what they take of it; in double
  /// precision.
  double RowGain(const RowPlan& plan, std::size_t i, int crop, bool narrowed) const {
    double room = AsDouble(plan.Limit - sums_[i] - plan.LeastAfter[crop]);
    double gain = plan.FreeGainAfter[crop] + plan.StartGainAfter[crop];
    for (const RowPlan::Mover& mover : plan.Movers) {
      if (room <= 0) break;
      if (mover.Crop < crop) continue;
      const double most = !narrowed                           ? mover.Steps
                          : plan.Coefficients[mover.Crop] > 0 ? node_up_steps_[mover.Crop]
                                                              : node_down_steps_[mover.Crop];
      const double steps = std::min(room / mover.Use, most);
      gain += mover.Gain * steps;
      room -= mover.Use * steps;
    }
    return gain;
  }

  /// The most that the crops from `crop` on can add, at most `bound`: a whole number of their
  /// common step above their worth at their lows.
  Wide OnSteps(double bound, int crop, double size) const {
    const double slack = kBoundSlack * (std::abs(bound) + size);
    const Wide most = static_cast<Wide>(std::floor(bound + slack));
    const Wide step = step_after_[crop];
    if (step == 0) return std::min(most, base_after_[crop]);
    return base_after_[crop] + step * FloorDivided(most - base_after_[crop], step);
  }

  /// Whether every point under the prefix is worth less than `worth`, or (`or_equal`) not more.
  static bool Below(Wide objective, Wide gain, Wide worth, bool or_equal) {
    return or_equal ? objective + gain <= worth : objective + gain < worth;
  }

  bool SimplyBelow(Wide objective, int crop, Wide worth, bool or_equal) const {
    return Below(objective, most_gain_after_[crop], worth, or_equal);
  }

  /// Narrows the steps of the crops from `crop` on, `low_steps_` to `high_steps_`, to those that
  /// can still meet every row and, where asked, add at least `need` to the worth together; each
  /// crop where the others take least of a row and gain most, over and over while that narrows
  /// them. False where no values are left. What it leaves out is infeasible or adds less.
  bool Narrow(int crop, std::optional<Wide> need) {
    for (int j = crop; j < crops_; ++j) {
      low_steps_[j] = 0;
      high_steps_[j] = count_[j] - 1;
    }
    for (int pass = 0; pass < kNarrowingPasses; ++pass) {
      bool narrowed = false;
      if (need && !NarrowByWorth(crop, *need, narrowed)) return false;
      if (!NarrowByRows(crop, narrowed)) return false;
      if (!narrowed) break;
    }
    for (int j = crop; j < crops_; ++j) {
      node_low_[j] = first_[j] + low_steps_[j] * unit_;
      node_high_[j] = first_[j] + high_steps_[j] * unit_;
      node_up_steps_[j] = static_cast<double>(high_steps_[j]);
      node_down_steps_[j] = static_cast<double>(count_[j] - 1 - low_steps_[j]);
    }
    return true;
  }

  /// Of Narrow: each crop must add what the others cannot, at their best.
  bool NarrowByWorth(int crop, Wide need, bool& narrowed) {
    Wide most = base_after_[crop];
    for (int j = crop; j < crops_; ++j) {
      const Wide c = step_gain_[j];
      most += c > 0 ? c * high_steps_[j] : c * low_steps_[j];
    }
    const Wide short_by = need - most;
    if (short_by > 0) return false;
    for (int j = crop; j < crops_; ++j) {
      const Wide c = step_gain_[j];
      if (c == 0 || low_steps_[j] == high_steps_[j]) continue;
      // What its steps must add: its best less what the others fall short of theirs.
      const Wide rest = (c > 0 ? c * high_steps_[j] : c * low_steps_[j]) + short_by;
      if (c > 0) {
        const Wide least = CeilDivided(rest, c);
        if (least > high_steps_[j]) return false;
        if (least > low_steps_[j]) {
          low_steps_[j] = static_cast<long>(least);
          narrowed = true;
        }
      } else {
        const Wide highest = FloorDivided(-rest, -c);
        if (highest < low_steps_[j]) return false;
        if (highest < high_steps_[j]) {
          high_steps_[j] = static_cast<long>(highest);
          narrowed = true;
        }
      }
    }
    return true;
  }

  /// Of Narrow: each crop may take of a row only what the others leave at their least.
  bool NarrowByRows(int crop, bool& narrowed) {
    for (std::size_t i = 0; i < plans_.size(); ++i) {
      const RowPlan& plan = plans_[i];
      if (plan.LastCrop < crop) continue;
      Wide room = plan.Limit - sums_[i] - plan.LowAfter[crop];
      for (int j = crop; j < crops_; ++j) {
        const Wide u = plan.StepUse[j];
        room -= u > 0 ? u * low_steps_[j] : u * high_steps_[j];
      }
      if (room < 0) return false;
      for (int j = crop; j < crops_; ++j) {
        const Wide u = plan.StepUse[j];
        const Wide use = u > 0 ? u : -u;
        if (u == 0 || room >= (high_steps_[j] - low_steps_[j]) * use) continue;
        const Wide steps = FloorDivided(room, use);
        if (u > 0) {
          high_steps_[j] = static_cast<long>(low_steps_[j] + steps);
        } else {
          low_steps_[j] = static_cast<long>(high_steps_[j] - steps);
        }
        narrowed = true;
      }
    }
    return true;
  }

  /// The bound of a single row, over the whole ranges of the crops or those `narrowed`.
  bool RowsBelow(Wide objective, int crop, Wide worth, bool or_equal, bool narrowed) {
    for (std::size_t k = 0; k < row_order_.size(); ++k) {
      const std::size_t i = row_order_[k];
      if (plans_[i].LastCrop < crop) continue;
      const double bound = RowGain(plans_[i], i, crop, narrowed);
      if (std::abs(bound) > kLargestBound ||
          !Below(objective, OnSteps(bound, crop, size_), worth, or_equal))
        continue;
      // The row that showed it is tried first next time.
      std::rotate(row_order_.begin(), row_order_.begin() + static_cast<long>(k),
                  row_order_.begin() + static_cast<long>(k) + 1);
      return true;
    }
    return false;
  }

  /// The same with the rows too.
  bool BelowWorth(Wide objective, int crop, Wide worth, bool or_equal) {
    if (SimplyBelow(objective, crop, worth, or_equal)) return true;
    if (RowsBelow(objective, crop, worth, or_equal, false)) return true;
    if (WeightedBelow(objective, crop, worth, or_equal)) return true;
    // Under one row alone the bound of that row is already the best with real quantities.
    if (crops_ - crop < 2 || active_rows_[crop] < 2) return false;
    // Within the values that the rows and the worth still needed leave, the bounds of single
    // rows again, then that with real quantities under all rows.
    if (!Narrow(crop, worth - objective + (or_equal ? 1 : 0))) return true;
    if (RowsBelow(objective, crop, worth, or_equal, true)) return true;
    return RelaxedBelow(objective, crop, worth, or_equal);
  }

  /// Weights of the rows that bound the crops from `crop` on most tightly: the prices of the rows
  /// at the optimum with real quantities of the crops' steps above their lows, each row scaled
  /// to its largest term. False where the lows already break a row.
  bool RelaxedWeights(int crop, std::vector<double>& weights) {
    const int free = crops_ - crop;
    relaxed_rows_.clear();
    relaxed_scale_.clear();
    std::vector<double> room;
    for (std::size_t i = 0; i < plans_.size(); ++i) {
      const RowPlan& plan = plans_[i];
      if (plan.LastCrop < crop) continue;
      Wide left = plan.Limit - sums_[i];
      double largest = 0;
      for (int j = crop; j < crops_; ++j) {
        left -= plan.Coefficients[j] * node_low_[j];
        largest = std::max(largest, std::abs(AsDouble(plan.Coefficients[j])) * Reach(j));
      }
      if (!(largest > 0)) continue;
      if (left < 0) return false;
      relaxed_rows_.push_back(i);
      relaxed_scale_.push_back(largest);
      room.push_back(AsDouble(left) / largest);
    }
    Relaxation& relaxation = relaxation_;
    relaxation.Reset(free, std::move(room));
    for (int j = 0; j < free; ++j) {
      relaxation.SetVariable(j, AsDouble(objective_[crop + j]),
                             AsDouble(node_high_[crop + j] - node_low_[crop + j]));
      for (std::size_t k = 0; k < relaxed_rows_.size(); ++k) {
        relaxation.Term(static_cast<int>(k), j) =
            AsDouble(plans_[relaxed_rows_[k]].Coefficients[crop + j]) / relaxed_scale_[k];
      }
    }
    relaxation.Solve();
    guide_[crop] =
        AsDouble((node_low_[crop] - first_[crop]) / unit_) + relaxation.Value(0) / AsDouble(unit_);
    weights.assign(plans_.size(), 0);
    for (std::size_t k = 0; k < relaxed_rows_.size(); ++k)
      weights[relaxed_rows_[k]] = relaxation.Price(static_cast<int>(k)) / relaxed_scale_[k];
    return true;
  }

  /// The weighted bound with the weights of the problem with real quantities at this node.
  bool RelaxedBelow(Wide objective, int crop, Wide worth, bool or_equal) {
    if (!RelaxedWeights(crop, relaxed_weights_)) return false;
    return BelowAtWeights(objective, crop, worth, or_equal, relaxed_weights_,
                          GainAtWeights(crop, relaxed_weights_, node_low_, node_high_));
  }

  /// Keeps the sums of the rows that `crop` takes part in, as they stand before it.
  void Save(int crop) {
    const std::vector<std::size_t>& rows = rows_of_crop_[crop];
    for (std::size_t k = 0; k < rows.size(); ++k) saved_sums_[crop][k] = sums_[rows[k]];
  }

  void Restore(int crop) {
    const std::vector<std::size_t>& rows = rows_of_crop_[crop];
    for (std::size_t k = 0; k < rows.size(); ++k) sums_[rows[k]] = saved_sums_[crop][k];
  }

  void Take(int crop, Wide value) {
    point_[crop] = value;
    const std::vector<std::size_t>& rows = rows_of_crop_[crop];
    for (std::size_t k = 0; k < rows.size(); ++k)
      sums_[rows[k]] = saved_sums_[crop][k] + plans_[rows[k]].Coefficients[crop] * value;
  }

  void CountNode() {
    if (++nodes_ > most_nodes_ && most_nodes_ > 0) ended_ = exhausted_ = true;
    if (stop_ && stop_calls_++ % kNodesBetweenStopRequests == 0 && stop_())
      throw Error("The search was stopped");
  }

  /// The most that any point can be worth, by the bounds at the start; nothing where no point
  /// can meet the rows.
  std::optional<Wide> MostWorth() {
    if (!Narrow(0, std::nullopt)) return std::nullopt;
    Wide most = most_gain_after_[0];
    const auto lower = [&](const std::optional<Wide>& bound) {
      if (bound) most = std::min(most, *bound);
    };
    lower(MostAtWeights(0, weights_[0], GainAtWeights(0, weights_[0], node_low_, node_high_)));
    if (!plans_.empty() && RelaxedWeights(0, relaxed_weights_)) {
      lower(MostAtWeights(0, relaxed_weights_,
                          GainAtWeights(0, relaxed_weights_, node_low_, node_high_)));
    }
    return most;
  }

  /// The best worth and a point of it. Where many points are worth nearly the best, a search
  /// that has found a point of little worth skips little. So where the first point found is
  /// worth little less than the most that the bounds allow, a search first looks only for
  /// points worth at least a target, from that most down: one that finds no point shows that
  /// none is worth as much as its target, and one that finds a point is a whole search from
  /// there on. The search ends once no point can be worth more than the best found and less
  /// than a target that was not reached.
  void FindBestWorthByTargets(const std::optional<std::vector<Wide>>& start) {
    if (start) {
      found_ = true;
      best_ = WorthUnits(*start);
      best_point_ = *start;
      Improve();
    } else {
      first_only_ = true;
      FindBestWorth(0, 0);
      first_only_ = false;
      ended_ = exhausted_;
      if (!found_ || exhausted_) return;  // Nothing is feasible, or the search was too long.
    }
    const Wide first = best_;
    const std::vector<Wide> first_point = best_point_;
    const std::optional<Wide> most = MostWorth();
    const Wide step = step_after_[0];
    if (most && *most <= first) return;  // Nothing is worth more.
    if (most && step > 0 && *most - first <= kMostTargets * step) {
      for (Wide target = *most; target > first; target -= step) {
        best_ = target - 1;  // As if a point worth just below the target had been found
        FindBestWorth(0, 0);
        if (best_ >= target || exhausted_) return;
        unreached_ = target;
      }
      best_ = first;
      best_point_ = first_point;
      if (*unreached_ == first + step) return;  // The first point is the best.
    }
    FindBestWorth(0, 0);
  }

  /// Tries the `k`th value of the crop; false where the values beyond it, going `up` or down,
  /// are worth no more than the best.
  bool TryForBestWorth(int crop, long k, Wide objective, bool up) {
    CountNode();
    const Wide c = objective_[crop];
    const Wide value = first_[crop] + k * unit_;
    const Wide worth = objective + c * value;
    if (found_ && SimplyBelow(worth, crop + 1, best_, true)) return up ? c > 0 : c < 0;
    Take(crop, value);
    if (!Feasible(crop)) return true;
    if (crop + 1 == crops_) {
      if (!found_ || worth > best_) {
        found_ = true;
        best_ = worth;
        best_point_ = point_;
        Improve();
        // No point is worth more than the best and less than a target that was not reached.
        ended_ = first_only_ || (unreached_ && best_ + step_after_[0] >= *unreached_);
      }
      return true;
    }
    guide_[crop + 1] = -1;
    if (found_ && BelowWorth(worth, crop + 1, best_, true)) return true;
    FindBestWorth(crop + 1, worth);
    return true;
  }

  void FindBestWorth(int crop, Wide objective) {
    std::vector<Wide> state;
    if (Remembers(crop)) {
      state = StateAt(crop);
      const auto known = known_.find(state);
      const bool saved =
          known != known_.end() &&
          (!known->second.AnyFeasible || (found_ && known->second.MostGain + objective <= best_));
      CountLook(saved);
      if (saved) return;
    }
    Save(crop);
    // From the value that the bound with real quantities takes down, then up.
    const long start = !(guide_[crop] >= 0)
                           ? count_[crop] - 1
                           : std::clamp(std::lround(guide_[crop]), 0L, count_[crop] - 1);
    for (long k = start; k >= 0 && !ended_ && TryForBestWorth(crop, k, objective, false); --k) {
    }
    for (long k = start + 1;
         k < count_[crop] && !ended_ && TryForBestWorth(crop, k, objective, true); ++k) {
    }
    Restore(crop);
    if (!state.empty() && !ended_) {
      // Every point under the state is now worth no more than the best, or none is feasible.
      const Wide gain = best_ - objective;
      const auto [entry, added] =
          known_.try_emplace(state, Known{.AnyFeasible = found_, .MostGain = gain});
      if (added) remembered_ += state.size() * sizeof(Wide) + kStateCost;
      if (!added && entry->second.AnyFeasible)
        entry->second.MostGain = std::min(entry->second.MostGain, gain);
    }
  }

  /// Moves the best point while a change of one to three crops by one or two steps makes it
  /// worth more and meets every row: a better point found early lets the search skip more.
  void Improve() {
    std::vector<long> steps(crops_);
    for (int j = 0; j < crops_; ++j)
      steps[j] = static_cast<long>((best_point_[j] - first_[j]) / unit_);
    std::vector<Wide> sums(plans_.size(), 0);
    for (std::size_t i = 0; i < plans_.size(); ++i) {
      for (int j = 0; j < crops_; ++j) sums[i] += plans_[i].Coefficients[j] * best_point_[j];
    }
    struct Change {
      int Crop = -1;
      long By = 0;
    };
    std::array<Change, 3> move{};
    const auto fits = [&] {
      for (std::size_t i = 0; i < plans_.size(); ++i) {
        Wide sum = sums[i];
        for (const Change& change : move) {
          if (change.Crop >= 0) sum += plans_[i].StepUse[change.Crop] * change.By;
        }
        if (sum > plans_[i].Limit) return false;
      }
      return true;
    };
    const auto apply = [&] {
      for (const Change& change : move) {
        if (change.Crop < 0) continue;
        steps[change.Crop] += change.By;
        for (std::size_t i = 0; i < plans_.size(); ++i)
          sums[i] += plans_[i].StepUse[change.Crop] * change.By;
        best_ += step_gain_[change.Crop] * change.By;
      }
      for (int j = 0; j < crops_; ++j) best_point_[j] = first_[j] + steps[j] * unit_;
    };
    constexpr std::array<long, 4> kBy = {-2, -1, 1, 2};
    // Tries every move that changes the crops from `from` on at `depth` and after, with `gain`
    // so far; true when one was made.
    const auto search = [&](const auto& self, int depth, int from, Wide gain) -> bool {
      if (depth > 0 && gain > 0 && fits()) {
        apply();
        return true;
      }
      if (depth == static_cast<int>(move.size())) return false;
      for (int j = from; j < crops_; ++j) {
        for (const long by : kBy) {
          if (steps[j] + by < 0 || steps[j] + by >= count_[j]) continue;
          move[depth] = {.Crop = j, .By = by};
          const bool made = self(self, depth + 1, j + 1, gain + step_gain_[j] * by);
          move[depth] = {};
          if (made) return true;
        }
      }
      return false;
    };
    for (int round = 0; round < kImprovingRounds && search(search, 0, 0, 0); ++round) {
    }
  }

  /// Of a value of the crop, worth so much with the crops before it, in a search for a point of
  /// the target worth: no value after it can begin one; it cannot; it completes one; or the later
  /// crops must be searched. The crop takes the value unless it is left at once.
  enum class TowardTarget { kNoMore, kSkip, kReached, kDeeper };

  TowardTarget TryTowardTarget(int crop, Wide value, Wide worth) {
    if (SimplyBelow(worth, crop + 1, target_, false)) {
      // Larger values are worth no more.
      return objective_[crop] <= 0 ? TowardTarget::kNoMore : TowardTarget::kSkip;
    }
    Take(crop, value);
    if (!Feasible(crop)) return TowardTarget::kSkip;
    if (crop + 1 == crops_) return worth < target_ ? TowardTarget::kSkip : TowardTarget::kReached;
    return BelowWorth(worth, crop + 1, target_, false) ? TowardTarget::kSkip
                                                       : TowardTarget::kDeeper;
  }

  /// True when found. `on_target` says that the prefix is that of the point found first: no
  /// point after it needs trying.
  bool FindFirstOfBestWorth(int crop, Wide objective, bool on_target) {
    std::vector<Wide> state;
    if (!on_target && Remembers(crop)) {
      state = StateAt(crop);
      const auto failed = failed_.find(state);
      const bool saved = failed != failed_.end() && objective <= failed->second;
      CountLook(saved);
      if (saved) return false;
    }
    const Wide c = objective_[crop];
    Save(crop);
    bool found = false;
    for (long k = 0; k < count_[crop] && !found && !exhausted_; ++k) {
      const Wide value = first_[crop] + k * unit_;
      if (on_target && value > target_point_[crop]) break;
      CountNode();
      const Wide worth = objective + c * value;
      const TowardTarget step = TryTowardTarget(crop, value, worth);
      if (step == TowardTarget::kNoMore) break;
      if (step == TowardTarget::kReached) {
        best_ = worth;
        best_point_ = point_;
        found = true;
      } else if (step == TowardTarget::kDeeper) {
        found = FindFirstOfBestWorth(crop + 1, worth, on_target && value == target_point_[crop]);
      }
    }
    Restore(crop);
    if (!found && !state.empty() && !exhausted_) {
      // No point under the state reaches the target from this worth, nor from a smaller one.
      const auto [entry, added] = failed_.try_emplace(state, objective);
      if (added) remembered_ += state.size() * sizeof(Wide) + kStateCost;
      if (!added) entry->second = std::max(entry->second, objective);
    }
    return found;
  }

  // Values: crop j takes first_[j] + k unit_ for k from 0 to count_[j] - 1, in units of
  // 10^value_exponent_. The objective is in units of 10^objective_exponent_ for a unit of value.
  Wide unit_ = 1;
  Wide best_ = 0;
  Wide target_ = 0;
  StopRequest stop_;
  std::vector<Wide> first_;
  std::vector<long> count_;
  std::vector<Wide> objective_;
  double size_ = 0;  ///< The largest magnitude of the objective's terms, summed.
  std::vector<Wide> most_;
  std::vector<Wide> node_low_;  ///< Of each crop, what the rows leave it at a node
  std::vector<Wide> node_high_;
  std::vector<double> guide_;  ///< Of each crop, the step that the bound with real quantities takes
  std::vector<Wide> step_gain_;  ///< Of a step of each crop
  std::vector<long> low_steps_;  ///< Of each crop at a node, from its low: see Narrow
  std::vector<long> high_steps_;
  std::vector<double> node_up_steps_;    ///< From the low to `node_high_`
  std::vector<double> node_down_steps_;  ///< From the high to `node_low_`
  std::vector<Wide> most_gain_after_;    ///< The sum of `most_` over the crops from each one on.
  std::vector<Wide> base_after_;         ///< Their worth at their lows.
  std::vector<Wide> step_after_;         ///< The step of their worth: the divisor of their steps.
  std::vector<RowPlan> plans_;
  std::vector<std::vector<std::size_t>> rows_of_crop_;
  std::vector<std::size_t> row_order_;  ///< The order in which bounds are tried.
  std::vector<std::vector<std::vector<std::size_t>>> groups_;
  std::vector<std::vector<double>> weights_;  ///< Of the rows, for the crops from each one on
  std::vector<ChargedGain> gain_after_;       ///< Of the crops from each one on, at those weights
  std::vector<Wide> last_;                    ///< The highest value of each crop
  std::vector<long> active_rows_;  ///< How many rows the crops from each one on take part in
  // Of the bound with real quantities at a node.
  Relaxation relaxation_;
  std::vector<std::size_t> relaxed_rows_;
  std::vector<double> relaxed_scale_;
  std::vector<double> relaxed_weights_;
  std::unordered_map<std::vector<Wide>, Known, WideHash> known_;
  std::unordered_map<std::vector<Wide>, Wide, WideHash> failed_;
  std::size_t remembered_ = 0;  ///< Bytes
  long looks_ = 0;
  long saved_ = 0;
  long nodes_ = 0;
  long most_nodes_ = 0;  ///< Of a search for the best worth; 0: any number
  long stop_calls_ = 0;
  std::vector<Wide> sums_;                     ///< Of each row, over the crops that have a value.
  std::vector<std::vector<Wide>> saved_sums_;  ///< At each depth, for the rows of its crop.
  std::vector<Wide> point_;
  std::vector<Wide> best_point_;
  std::vector<Wide> target_point_;
  int crops_;
  int value_exponent_ = 0;
  int objective_exponent_ = 0;
  bool possible_ = false;
  bool pointless_ = false;
  bool ended_ = false;             ///< The best worth is known, or a first point found.
  bool first_only_ = false;        ///< The search ends at the first feasible point.
  bool exhausted_ = false;         ///< The search tried more values than it may.
  std::optional<Wide> unreached_;  ///< No point is worth so much.
  bool found_ = false;
};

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

/// The best worth and a point of it, in whole units of its values, in the search's order of the
/// crops: in the order of trying where that is quick, else in `order`, which finds it soonest as a
/// rule, from the point `start` where one is known. Not ended where that takes more than
/// `most_nodes` values tried (0: any number).
struct BestWorth {
  bool Ended = false;
  std::optional<std::vector<Wide>> Point;
  long Tried = 0;
};

BestWorth BestWorthInEitherOrder(Search& search, const ReducedModel& model,
                                 const std::vector<SearchRange>& ranges,
                                 const std::vector<int>& order, const StopRequest& stop,
                                 long most_nodes, const std::optional<std::vector<Wide>>& start) {
  const bool in_order = std::ranges::is_sorted(order);
  const Search::BestFound found =
      search.FindBest(in_order ? most_nodes : kNodesInTheOrderOfTrying, start);
  BestWorth best{.Ended = found.Ended, .Point = found.Point, .Tried = search.NodesTried()};
  if (best.Ended || in_order) return best;
  const long left = most_nodes == 0 ? 0 : most_nodes - best.Tried;
  if (most_nodes != 0 && left <= 0) return best;
  const Reordered reordered = InOrder(model, ranges, order);
  Search other(reordered.Model, reordered.Ranges, stop);
  const Search::BestFound other_found =
      other.FindBest(left, start ? std::optional(InOrder(*start, order)) : std::nullopt);
  best.Tried += other.NodesTried();
  best.Ended = other_found.Ended;
  best.Point.reset();
  if (other_found.Point) best.Point = FromOrder(*other_found.Point, order);
  return best;
}

/// Of margins that nearly tie (see NearMultiples), the row "the multiples times the quantities
/// at most K", K the most whole steps that any feasible point takes: every feasible point meets
/// it, so it leaves the search's answer as it is, and it makes the bounds with real quantities
/// tight; a point of K steps is a good point to start from. K is the best worth of the multiples
/// alone, which nearly all tie and so are quick to search.
struct CoarseWorth {
  ModelRow Row;
  std::vector<Wide> Point;  ///< Of K steps, in whole units of its values
};

/// Nothing where the margins do not nearly tie, or where K is not found soon.
std::optional<CoarseWorth> CoarseWorthOf(const ReducedModel& model,
                                         const std::vector<SearchRange>& ranges,
                                         const StopRequest& stop) {
  std::vector<Decimal> margins;
  std::vector<double> reach;  // Steps of each crop
  for (std::size_t crop = 0; crop < ranges.size(); ++crop) {
    const Decimal low = Decimal::OfFigure(ranges[crop].From);
    const Decimal high = Decimal::OfFigure(ranges[crop].To);
    if (!(low <= high)) return std::nullopt;
    margins.push_back(Decimal::OfDouble(model.Objective[crop]));
    reach.push_back(AsDouble((high - low).Floor().UnitsAt(0)));
  }
  const int exponent = CommonExponent(margins, 0);
  std::vector<Wide> units(margins.size());
  std::ranges::transform(margins, units.begin(),
                         [&](const Decimal& margin) { return margin.UnitsAt(exponent); });
  const std::optional<std::vector<Wide>> near = NearMultiples(units, reach);
  if (!near) return std::nullopt;
  CoarseWorth coarse;
  for (const Wide multiple : *near) {
    if (!(multiple < (Wide{1} << 53) && -multiple < (Wide{1} << 53))) return std::nullopt;
    coarse.Row.Coefficients.push_back(AsDouble(multiple));
  }
  ReducedModel multiples = model;
  multiples.Objective = coarse.Row.Coefficients;
  Search search(multiples, ranges, stop);
  if (!search.Possible()) return std::nullopt;
  const BestWorth best =
      BestWorthInEitherOrder(search, multiples, ranges, OrderForBestWorth(multiples, ranges), stop,
                             kNodesForTheCoarseWorth, std::nullopt);
  if (!best.Ended || !best.Point) return std::nullopt;
  const Decimal most = search.WorthOf(*best.Point);
  coarse.Row.Limit = most.ToDouble();
  if (Decimal::OfDouble(coarse.Row.Limit) != most) return std::nullopt;
  coarse.Point = *best.Point;
  return coarse;
}

/// The same; nothing also where its figures would need more digits than the search has, so that
/// it never keeps a model from being searched.
std::optional<CoarseWorth> FindCoarseWorth(const ReducedModel& model,
                                           const std::vector<SearchRange>& ranges,
                                           const StopRequest& stop) {
  try {
    return CoarseWorthOf(model, ranges, stop);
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
  if (std::optional<CoarseWorth> coarse = FindCoarseWorth(model, ranges, stop)) {
    const auto at_most_end = std::ranges::find_if(
        tightened.Rows, [](const ModelRow& row) { return row.Sense != RowSense::kAtMost; });
    tightened.Rows.insert(at_most_end, std::move(coarse->Row));
    start = std::move(coarse->Point);
  }
  Search search(tightened, ranges, stop);
  if (!search.Possible()) return std::nullopt;
  const std::vector<int> order = OrderForBestWorth(tightened, ranges);
  const BestWorth best = BestWorthInEitherOrder(search, tightened, ranges, order, stop, 0, start);
  if (!best.Point) return std::nullopt;
  // Then the first point of that worth in the order of trying.
  if (std::optional<SearchPoint> first = search.FindFirstOf(*best.Point, 0)) return first;
  throw Error("The search did not find the first point of the best worth");
}

}  // namespace greenhouse::scheduling
