// The narrowing of a node of the search: the values of the crops not yet fixed that can still
// meet every row and add the worth still needed.
#pragma once

#include <optional>
#include <vector>

#include "scheduling/search/whole_model.h"

namespace greenhouse::scheduling {

/// The steps of the free crops, narrowed at a node of the tree whose row sums over the fixed crops
/// are `sums`.
class Narrowing {
 public:
  Narrowing(const WholeModel& model, const std::vector<Wide>& sums);

  /// Narrows the steps of the crops from `crop` on to those that can still meet every row and,
  /// where asked, add at least `need` to the worth together; each crop where the others take
  /// least of a row and gain most, over and over while that narrows them. False where no values
  /// are left. What it leaves out is infeasible or adds less.
  bool Narrow(int crop, std::optional<Wide> need);

  /// Of each crop, what the last narrowing left it, as values and as steps from its low up to
  /// that high and from its high down to that low.
  const std::vector<Wide>& Lows() const { return node_low_; }
  const std::vector<Wide>& Highs() const { return node_high_; }
  double UpSteps(int crop) const { return node_up_steps_[crop]; }
  double DownSteps(int crop) const { return node_down_steps_[crop]; }

 private:
  bool NarrowByWorth(int crop, Wide need, bool& narrowed);
  bool NarrowByRows(int crop, bool& narrowed);

  const WholeModel& model_;
  const std::vector<Wide>& sums_;
  std::vector<long> low_steps_;  ///< Of each crop, from its low
  std::vector<long> high_steps_;
  std::vector<Wide> node_low_;
  std::vector<Wide> node_high_;
  std::vector<double> node_up_steps_;
  std::vector<double> node_down_steps_;
};

}  // namespace greenhouse::scheduling
