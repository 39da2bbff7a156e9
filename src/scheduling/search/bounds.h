// The bounds of the search: the most that the crops not yet fixed at a node of the tree can add
// to the worth, each a sound bound on every point under the node, and the tightest where they
// cost most.
#pragma once

#include <optional>
#include <vector>

#include "scheduling/search/dense_simplex.h"
#include "scheduling/search/narrowing.h"
#include "scheduling/search/whole_model.h"

namespace greenhouse::scheduling {

/// Of a node of the tree whose row sums over the fixed crops are `sums`: the crops before
/// `crop` are fixed and worth `objective` together.
class Bounds {
 public:
  Bounds(const WholeModel& model, const std::vector<Wide>& sums);

  /// Whether every point under the node is worth less than `worth`, or (`or_equal`) not more, by
  /// the bound that takes no row.
  bool SimplyBelow(Wide objective, int crop, Wide worth, bool or_equal) const {
    return AddsBelow(objective, model_.MostGainAfter[crop], worth, or_equal);
  }
  /// The same by every bound in turn, the cheapest first: none, each row alone, the rows weighted
  /// together, then within the values that narrowing leaves each row alone again and the linear
  /// relaxation.
  bool Below(Wide objective, int crop, Wide worth, bool or_equal);
  /// The most that any point can be worth, by the bounds at the root; nothing where no point can
  /// meet the rows.
  std::optional<Wide> MostWorth();

  /// Of the crop: the step that the linear relaxation of the last node at its depth takes, where
  /// the search should try first; below 0 where there is none.
  double Guide(int crop) const { return guide_[crop]; }
  void ForgetGuide(int crop) { guide_[crop] = -1; }
  /// Where no cutoff is known yet, so that no bound can leave a node: narrows the node's values by
  /// the rows alone, and finds the guide of its crop in the linear relaxation over them. False
  /// where the rows leave no values, so that no point under the node is feasible.
  bool GuideOfNode(int crop);

 private:
  /// What the crops from `crop` on gain at their better ends once charged at these weights for
  /// what they take of the rows, and the magnitude of its terms.
  struct ChargedGain {
    double Gain = 0;
    double Size = 0;
  };

  void PrepareWeights(int crop);
  ChargedGain GainAtWeights(int crop, const std::vector<double>& weights,
                            const std::vector<Wide>& low, const std::vector<Wide>& high) const;
  bool WeightedBelow(Wide objective, int crop, Wide worth, bool or_equal) const;
  bool BelowAtWeights(Wide objective, int crop, Wide worth, bool or_equal,
                      const std::vector<double>& weights, const ChargedGain& gain) const;
  std::optional<Wide> MostAtWeights(int crop, const std::vector<double>& weights,
                                    const ChargedGain& gain) const;
  double RowGain(const WholeRow& plan, std::size_t i, int crop, bool narrowed) const;
  Wide OnSteps(double bound, int crop, double size) const;
  /// Whether the prefix's worth and at most `gain` more is below `worth` (or not above it).
  static bool AddsBelow(Wide objective, Wide gain, Wide worth, bool or_equal) {
    return or_equal ? objective + gain <= worth : objective + gain < worth;
  }
  bool RowsBelow(Wide objective, int crop, Wide worth, bool or_equal, bool narrowed);
  bool RelaxedWeights(int crop, std::vector<double>& weights);
  bool RelaxedBelow(Wide objective, int crop, Wide worth, bool or_equal);

  const WholeModel& model_;
  const std::vector<Wide>& sums_;
  Narrowing narrowing_;
  std::vector<std::size_t> row_order_;        ///< The order in which bounds are tried.
  std::vector<std::vector<double>> weights_;  ///< Of the rows, for the crops from each one on
  std::vector<ChargedGain> gain_after_;       ///< Of the crops from each one on, at those weights
  std::vector<double> guide_;
  // Of the linear relaxation at a node.
  DenseSimplex simplex_;
  std::vector<std::size_t> relaxed_rows_;
  std::vector<double> relaxed_scale_;
  std::vector<double> relaxed_weights_;
};

}  // namespace greenhouse::scheduling
