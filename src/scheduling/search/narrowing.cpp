#include "scheduling/search/narrowing.h"

namespace greenhouse::scheduling {
namespace {

/// Of the narrowing of the crops' values at a node: the most passes over the rows.
constexpr int kNarrowingPasses = 6;

}  // namespace

Narrowing::Narrowing(const WholeModel& model, const std::vector<Wide>& sums)
    : model_(model),
      sums_(sums),
      low_steps_(model.Crops, 0),
      high_steps_(model.Crops, 0),
      node_low_(model.First),
      node_high_(model.First),
      node_up_steps_(model.Crops, 0),
      node_down_steps_(model.Crops, 0) {}

bool Narrowing::Narrow(int crop, std::optional<Wide> need) {
  for (int j = crop; j < model_.Crops; ++j) {
    low_steps_[j] = 0;
    high_steps_[j] = model_.Count[j] - 1;
  }
  for (int pass = 0; pass < kNarrowingPasses; ++pass) {
    bool narrowed = false;
    if (need && !NarrowByWorth(crop, *need, narrowed)) return false;
    if (!NarrowByRows(crop, narrowed)) return false;
    if (!narrowed) break;
  }
  for (int j = crop; j < model_.Crops; ++j) {
    node_low_[j] = model_.First[j] + low_steps_[j] * model_.Unit;
    node_high_[j] = model_.First[j] + high_steps_[j] * model_.Unit;
    node_up_steps_[j] = static_cast<double>(high_steps_[j]);
    node_down_steps_[j] = static_cast<double>(model_.Count[j] - 1 - low_steps_[j]);
  }
  return true;
}

/// Of Narrow: each crop must add what the others cannot, at their best.
inline bool Narrowing::NarrowByWorth(int crop, Wide need, bool& narrowed) {
  Wide most = model_.BaseAfter[crop];
  for (int j = crop; j < model_.Crops; ++j) {
    const Wide c = model_.StepGain[j];
    most += c > 0 ? c * high_steps_[j] : c * low_steps_[j];
  }
  const Wide short_by = need - most;
  if (short_by > 0) return false;
  for (int j = crop; j < model_.Crops; ++j) {
    const Wide c = model_.StepGain[j];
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
inline bool Narrowing::NarrowByRows(int crop, bool& narrowed) {
  for (std::size_t i = 0; i < model_.Rows.size(); ++i) {
    const WholeRow& plan = model_.Rows[i];
    if (plan.LastCrop < crop) continue;
    Wide room = plan.Limit - sums_[i] - plan.LowAfter[crop];
    for (int j = crop; j < model_.Crops; ++j) {
      const Wide u = plan.StepUse[j];
      room -= u > 0 ? u * low_steps_[j] : u * high_steps_[j];
    }
    if (room < 0) return false;
    for (int j = crop; j < model_.Crops; ++j) {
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

}  // namespace greenhouse::scheduling
