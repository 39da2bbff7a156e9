#include "scheduling/search/bounds.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace greenhouse::scheduling {
namespace {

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

ScaledRows ScaleRows(const WholeModel& model, int crop) {
  ScaledRows scaled{.Free = model.Crops - crop};
  for (std::size_t i = 0; i < model.Rows.size(); ++i) {
    const WholeRow& plan = model.Rows[i];
    if (plan.LastCrop < crop) continue;
    double largest = 0;
    double left = AsDouble(plan.Limit);
    for (int j = 0; j < model.Crops; ++j) {
      const double a = AsDouble(plan.Coefficients[j]);
      if (j < crop) {
        left -= a * (AsDouble(model.Low(j)) + AsDouble(model.High(j))) / 2;
      } else {
        largest = std::max(largest, std::abs(a) * model.Reach(j));
      }
    }
    if (!(largest > 0)) continue;
    scaled.Rows.push_back(i);
    scaled.Scale.push_back(largest);
    scaled.Room.push_back(left / largest);
    for (int j = crop; j < model.Crops; ++j)
      scaled.Terms.push_back(AsDouble(plan.Coefficients[j]) / largest);
  }
  for (int j = crop; j < model.Crops; ++j) {
    scaled.Low.push_back(AsDouble(model.Low(j)));
    scaled.High.push_back(AsDouble(model.High(j)));
    scaled.Gain.push_back(AsDouble(model.Objective[j]));
  }
  return scaled;
}

/// Weights of the scaled rows that make their weighted bound small, by steps down its slope.
std::vector<double> DescendWeights(const ScaledRows& scaled) {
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
      value[j] =
          reduced[j] * scaled.High[j] > reduced[j] * scaled.Low[j] ? scaled.High[j] : scaled.Low[j];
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
    for (std::size_t i = 0; i < rows; ++i) weights[i] = std::max(0.0, weights[i] - step * slope[i]);
  }
  return best_weights;
}

}  // namespace

Bounds::Bounds(const WholeModel& model, const std::vector<Wide>& sums)
    : model_(model),
      sums_(sums),
      narrowing_(model, sums),
      weights_(model.Crops + 1),
      gain_after_(model.Crops + 1),
      guide_(model.Crops + 1, -1) {
  for (std::size_t i = 0; i < model.Rows.size(); ++i) row_order_.push_back(i);
  for (int crop = 0; crop <= model.Crops; ++crop) PrepareWeights(crop);
}

/// The sum of the rows, each weighted, bounds what the crops from `crop` on can add together:
/// for weights of at least 0, no values that meet every row are worth more than the weighted
/// room left plus what each crop gains at its better end once charged for what it takes of
/// the rows. Any such weights are sound; these are made to bound tightly.
void Bounds::PrepareWeights(int crop) {
  const ScaledRows scaled = ScaleRows(model_, crop);
  const std::vector<double> best = DescendWeights(scaled);
  // In the rows' own units.
  std::vector<double>& kept = weights_[crop];
  kept.assign(model_.Rows.size(), 0);
  for (std::size_t k = 0; k < scaled.Rows.size(); ++k)
    kept[scaled.Rows[k]] = best[k] / scaled.Scale[k];
  gain_after_[crop] = GainAtWeights(crop, kept, model_.First, model_.Highs);
}

inline Bounds::ChargedGain Bounds::GainAtWeights(int crop, const std::vector<double>& weights,
                                                 const std::vector<Wide>& low,
                                                 const std::vector<Wide>& high) const {
  ChargedGain total;
  for (int j = crop; j < model_.Crops; ++j) {
    double reduced = AsDouble(model_.Objective[j]);
    double charged = std::abs(reduced);
    for (std::size_t i = 0; i < model_.Rows.size(); ++i) {
      if (weights[i] == 0) continue;
      const double a = AsDouble(model_.Rows[i].Coefficients[j]);
      reduced -= weights[i] * a;
      charged += weights[i] * std::abs(a);
    }
    total.Gain += std::max(reduced * AsDouble(low[j]), reduced * AsDouble(high[j]));
    total.Size += charged * model_.Reach(j);
  }
  return total;
}

/// The most that the crops from `crop` on can add under all rows weighted together, where that
/// shows every point under the prefix below `worth`.
inline bool Bounds::WeightedBelow(Wide objective, int crop, Wide worth, bool or_equal) const {
  return BelowAtWeights(objective, crop, worth, or_equal, weights_[crop], gain_after_[crop]);
}

/// The weighted bound: the weighted room left in the rows plus what the free crops gain once
/// charged at the weights.
inline bool Bounds::BelowAtWeights(Wide objective, int crop, Wide worth, bool or_equal,
                                   const std::vector<double>& weights,
                                   const ChargedGain& gain) const {
  const std::optional<Wide> most = MostAtWeights(crop, weights, gain);
  return most && AddsBelow(objective, *most, worth, or_equal);
}

/// The most that the crops from `crop` on can add by the weighted bound; nothing where it is
/// too large to be worked in double precision.
inline std::optional<Wide> Bounds::MostAtWeights(int crop, const std::vector<double>& weights,
                                                 const ChargedGain& gain) const {
  double bound = gain.Gain;
  double size = gain.Size;
  for (std::size_t i = 0; i < model_.Rows.size(); ++i) {
    if (weights[i] == 0) continue;
    const double term = weights[i] * AsDouble(model_.Rows[i].Limit - sums_[i]);
    bound += term;
    size += std::abs(term);
  }
  if (!(std::abs(bound) + size < kLargestBound)) return std::nullopt;
  return OnSteps(bound, crop, size);
}

/// The most that the crops from `crop` on can add under one row alone, with real quantities:
/// the row filled first by the crops that gain most for what they take of it; in double
/// precision.
inline double Bounds::RowGain(const WholeRow& plan, std::size_t i, int crop, bool narrowed) const {
  double room = AsDouble(plan.Limit - sums_[i] - plan.LeastAfter[crop]);
  double gain = plan.FreeGainAfter[crop] + plan.StartGainAfter[crop];
  for (const WholeRow::Mover& mover : plan.Movers) {
    if (room <= 0) break;
    if (mover.Crop < crop) continue;
    const double most = !narrowed                           ? mover.Steps
                        : plan.Coefficients[mover.Crop] > 0 ? narrowing_.UpSteps(mover.Crop)
                                                            : narrowing_.DownSteps(mover.Crop);
    const double steps = std::min(room / mover.Use, most);
    gain += mover.Gain * steps;
    room -= mover.Use * steps;
  }
  return gain;
}

/// The most that the crops from `crop` on can add, at most `bound`: a whole number of their
/// common step above their worth at their lows.
inline Wide Bounds::OnSteps(double bound, int crop, double size) const {
  const double slack = kBoundSlack * (std::abs(bound) + size);
  const Wide most = static_cast<Wide>(std::floor(bound + slack));
  const Wide step = model_.StepAfter[crop];
  if (step == 0) return std::min(most, model_.BaseAfter[crop]);
  return model_.BaseAfter[crop] + step * FloorDivided(most - model_.BaseAfter[crop], step);
}

/// The bound of a single row, over the whole ranges of the crops or those `narrowed`.
inline bool Bounds::RowsBelow(Wide objective, int crop, Wide worth, bool or_equal, bool narrowed) {
  for (std::size_t k = 0; k < row_order_.size(); ++k) {
    const std::size_t i = row_order_[k];
    if (model_.Rows[i].LastCrop < crop) continue;
    const double bound = RowGain(model_.Rows[i], i, crop, narrowed);
    if (std::abs(bound) > kLargestBound ||
        !AddsBelow(objective, OnSteps(bound, crop, model_.Size), worth, or_equal))
      continue;
    // The row that showed it is tried first next time.
    std::rotate(row_order_.begin(), row_order_.begin() + static_cast<long>(k),
                row_order_.begin() + static_cast<long>(k) + 1);
    return true;
  }
  return false;
}

/// The same with the rows too.
bool Bounds::Below(Wide objective, int crop, Wide worth, bool or_equal) {
  if (SimplyBelow(objective, crop, worth, or_equal)) return true;
  if (RowsBelow(objective, crop, worth, or_equal, false)) return true;
  if (WeightedBelow(objective, crop, worth, or_equal)) return true;
  // Under one row alone the bound of that row is already the best with real quantities.
  if (model_.Crops - crop < 2 || model_.ActiveRows[crop] < 2) return false;
  // Within the values that the rows and the worth still needed leave, the bounds of single
  // rows again, then that with real quantities under all rows.
  if (!narrowing_.Narrow(crop, worth - objective + (or_equal ? 1 : 0))) return true;
  if (RowsBelow(objective, crop, worth, or_equal, true)) return true;
  return RelaxedBelow(objective, crop, worth, or_equal);
}

/// Weights of the rows that bound the crops from `crop` on most tightly: the prices of the rows
/// at the optimum with real quantities of the crops' steps above their lows, each row scaled
/// to its largest term. False where the lows already break a row.
inline bool Bounds::RelaxedWeights(int crop, std::vector<double>& weights) {
  const int free = model_.Crops - crop;
  relaxed_rows_.clear();
  relaxed_scale_.clear();
  std::vector<double> room;
  for (std::size_t i = 0; i < model_.Rows.size(); ++i) {
    const WholeRow& plan = model_.Rows[i];
    if (plan.LastCrop < crop) continue;
    Wide left = plan.Limit - sums_[i];
    double largest = 0;
    for (int j = crop; j < model_.Crops; ++j) {
      left -= plan.Coefficients[j] * narrowing_.Lows()[j];
      largest = std::max(largest, std::abs(AsDouble(plan.Coefficients[j])) * model_.Reach(j));
    }
    if (!(largest > 0)) continue;
    if (left < 0) return false;
    relaxed_rows_.push_back(i);
    relaxed_scale_.push_back(largest);
    room.push_back(AsDouble(left) / largest);
  }
  DenseSimplex& relaxation = simplex_;
  relaxation.Reset(free, std::move(room));
  for (int j = 0; j < free; ++j) {
    relaxation.SetVariable(j, AsDouble(model_.Objective[crop + j]),
                           AsDouble(narrowing_.Highs()[crop + j] - narrowing_.Lows()[crop + j]));
    for (std::size_t k = 0; k < relaxed_rows_.size(); ++k) {
      relaxation.Term(static_cast<int>(k), j) =
          AsDouble(model_.Rows[relaxed_rows_[k]].Coefficients[crop + j]) / relaxed_scale_[k];
    }
  }
  relaxation.Solve();
  guide_[crop] = AsDouble((narrowing_.Lows()[crop] - model_.First[crop]) / model_.Unit) +
                 relaxation.Value(0) / AsDouble(model_.Unit);
  weights.assign(model_.Rows.size(), 0);
  for (std::size_t k = 0; k < relaxed_rows_.size(); ++k)
    weights[relaxed_rows_[k]] = relaxation.Price(static_cast<int>(k)) / relaxed_scale_[k];
  return true;
}

/// The weighted bound with the weights of the problem with real quantities at this node.
inline bool Bounds::RelaxedBelow(Wide objective, int crop, Wide worth, bool or_equal) {
  if (!RelaxedWeights(crop, relaxed_weights_)) return false;
  return BelowAtWeights(
      objective, crop, worth, or_equal, relaxed_weights_,
      GainAtWeights(crop, relaxed_weights_, narrowing_.Lows(), narrowing_.Highs()));
}

/// The most that any point can be worth, by the bounds at the start; nothing where no point
/// can meet the rows.
std::optional<Wide> Bounds::MostWorth() {
  if (!narrowing_.Narrow(0, std::nullopt)) return std::nullopt;
  Wide most = model_.MostGainAfter[0];
  const auto lower = [&](const std::optional<Wide>& bound) {
    if (bound) most = std::min(most, *bound);
  };
  lower(MostAtWeights(0, weights_[0],
                      GainAtWeights(0, weights_[0], narrowing_.Lows(), narrowing_.Highs())));
  if (!model_.Rows.empty() && RelaxedWeights(0, relaxed_weights_)) {
    lower(MostAtWeights(0, relaxed_weights_,
                        GainAtWeights(0, relaxed_weights_, narrowing_.Lows(), narrowing_.Highs())));
  }
  return most;
}

bool Bounds::GuideOfNode(int crop) {
  if (!narrowing_.Narrow(crop, std::nullopt)) return false;
  RelaxedWeights(crop, relaxed_weights_);  // Its prices are not needed: it bounds nothing here.
  return true;
}

}  // namespace greenhouse::scheduling
