// The tree search: a depth-first branch and bound over the crops' values, one crop a level,
// for the best worth or for the first point of a given worth in the order of trying.
#pragma once

#include <optional>
#include <vector>

#include "scheduling/search/bounds.h"
#include "scheduling/search/memo.h"
#include "scheduling/search/search.h"
#include "scheduling/search/whole_model.h"

namespace greenhouse::scheduling {

/// What a search of the tree is for, within a budget of nodes (values tried; 0: any number).
struct Goal {
  enum class Kind {
    /// The best worth and a point of it: from `Point`, a feasible point, where one is known.
    kBestWorth,
    /// The first point in the order of trying that is worth as much as `Point`, which is a
    /// feasible point of the best worth.
    kFirstOfWorth,
  };
  Kind For = Kind::kBestWorth;
  std::optional<std::vector<Wide>> Point;
  long MostNodes = 0;
};

struct Outcome {
  bool Ended = false;  ///< Within the budget of nodes
  /// In whole units of its values; nothing where no point is feasible or the search did not end.
  std::optional<std::vector<Wide>> Point;
  long Nodes = 0;
};

/// The crops are branched on in their order, crop 1 first, each value at a node of its own. A
/// node is left where the bounds show that no point under it is worth more than the incumbent
/// (or, for the first point of a worth, as much as that worth), and not searched again under a
/// state of the rows that the memo knows.
class TreeSearch {
 public:
  TreeSearch(WholeModel model, const StopRequest& stop);
  TreeSearch(const TreeSearch&) = delete;
  TreeSearch& operator=(const TreeSearch&) = delete;

  const WholeModel& Model() const { return model_; }

  Outcome Search(const Goal& goal);

 private:
  /// The values of the crop from its low up towards the worth, and which way the search goes on.
  enum class TowardWorth { kNoMore, kSkip, kReached, kDeeper };

  void SearchBestWorth(const std::optional<std::vector<Wide>>& start);
  void BranchForBest(int crop, Wide objective);
  bool TryForBest(int crop, long k, Wide objective, bool up);
  void Incumbent(std::vector<Wide> point, Wide worth);
  bool BranchToWorth(int crop, Wide objective, bool on_known);
  TowardWorth TryTowardWorth(int crop, Wide value, Wide worth);

  void Start(long most_nodes);
  bool Feasible(int crop) const;
  void Save(int crop);
  void Restore(int crop);
  void Take(int crop, Wide value);
  void CountNode();

  const WholeModel model_;
  StopRequest stop_;
  std::vector<Wide> sums_;  ///< Of each row, over the crops that have a value.
  Bounds bounds_;
  Memo memo_;
  std::vector<std::vector<Wide>> saved_sums_;  ///< At each depth, for the rows of its crop.
  std::vector<Wide> point_;
  long nodes_ = 0;
  long most_nodes_ = 0;  ///< 0: any number
  long stop_calls_ = 0;
  bool exhausted_ = false;  ///< The search tried more values than it may.

  // Of a search for the best worth.
  /// Only points worth more are sought: the incumbent's worth, or just below a target worth.
  std::optional<Wide> cutoff_;
  std::vector<Wide> incumbent_;
  bool stop_at_first_ = false;     ///< The search ends at the first feasible point.
  bool ended_ = false;             ///< The best worth is known, or a first point found.
  std::optional<Wide> unreached_;  ///< No point is worth so much.

  // Of a search for the first point of a worth.
  Wide worth_ = 0;
  std::vector<Wide> known_point_;  ///< Of that worth: no point after it is tried.
  std::optional<std::vector<Wide>> first_;
};

}  // namespace greenhouse::scheduling
