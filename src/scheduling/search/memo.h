// The memo of the search: what is known of the points under a state of the rows, so that the
// tree is not searched again under a state that it has been searched under. It keeps no more
// once it has grown large.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "scheduling/search/whole_model.h"

namespace greenhouse::scheduling {

/// Of the nodes of a tree whose row sums over the fixed crops are `sums`.
class Memo {
 public:
  Memo(const WholeModel& model, const std::vector<Wide>& sums) : model_(model), sums_(sums) {}

  /// What decides the points under the crops before `crop`: the room that each group of rows
  /// leaves, where a later value can break it. Empty where the memo keeps nothing at that depth.
  std::vector<Wide> StateAt(int crop) const;

  /// In a search for the best worth above `cutoff` (nothing: for any feasible point), whether
  /// the state is known to hold no feasible point, or none worth more than the cutoff with the
  /// prefix's worth `objective`.
  bool HoldsNoBetter(const std::vector<Wide>& state, Wide objective,
                     const std::optional<Wide>& cutoff) const;
  /// After the state was searched: every point under it is worth no more than `cutoff`, or none
  /// is feasible.
  void KeepNoBetter(const std::vector<Wide>& state, Wide objective,
                    const std::optional<Wide>& cutoff);

  /// In a search for a point of a given worth, whether the state is known to hold none from the
  /// prefix's worth `objective`.
  bool HoldsNoneOfWorth(const std::vector<Wide>& state, Wide objective) const;
  void KeepNoneOfWorth(const std::vector<Wide>& state, Wide objective);

 private:
  struct StateHash {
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

  void Count(const std::vector<Wide>& state);

  const WholeModel& model_;
  const std::vector<Wide>& sums_;
  std::unordered_map<std::vector<Wide>, Known, StateHash> known_;
  std::unordered_map<std::vector<Wide>, Wide, StateHash> failed_;
  std::size_t remembered_ = 0;  ///< Bytes
};

}  // namespace greenhouse::scheduling
