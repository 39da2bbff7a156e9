/*
 * Lets the tree search skip a subtree when an earlier prefix left the same room in the rows. The
 * caller gets a key from StateAt, asks a Holds method before branching, and calls the matching
 * Keep method only after a search that ran to its end. Both tables share one byte count.
 */
#include "scheduling/search/memo.h"

#include <algorithm>
#include <limits>

namespace greenhouse::scheduling {
namespace {

/// Bytes of the states remembered, at most.
constexpr std::size_t kMostRemembered = std::size_t{256} << 20;
/// What a state costs besides its key.
constexpr std::size_t kStateCost = 64;
/// Stands for a row that no later value can break.
constexpr Wide kFree = std::numeric_limits<long>::max();

}  // namespace

std::vector<Wide> Memo::StateAt(int crop) const {
  // Once the bytes are used up no key is made, so states already remembered are no longer looked
  // up either.
  if (!(crop >= 1 && crop + 2 <= model_.Crops && remembered_ < kMostRemembered)) return {};
  std::vector<Wide> key{crop};
  for (const std::vector<std::size_t>& group : model_.Groups[crop]) {
    Wide room = kFree;
    for (const std::size_t i : group) room = std::min(room, model_.Rows[i].Limit - sums_[i]);
    // If later crops add at most 10, rooms of 12 and 50 give the same key.
    key.push_back(room >= model_.Rows[group[0]].MostAfter[crop] ? kFree : room);
  }
  return key;
}

bool Memo::HoldsNoBetter(const std::vector<Wide>& state, Wide objective,
                         const std::optional<Wide>& cutoff) const {
  const auto known = known_.find(state);
  return known != known_.end() &&
         (!known->second.AnyFeasible || (cutoff && known->second.MostGain + objective <= *cutoff));
}

void Memo::KeepNoBetter(const std::vector<Wide>& state, Wide objective,
                        const std::optional<Wide>& cutoff) {
  // Kept relative to the prefix: cutoff 100 at objective 40 gives 60, so objective 30 is skipped
  // under cutoff 95, as 90 <= 95.
  const Wide gain = cutoff.value_or(0) - objective;
  const auto [entry, added] =
      known_.try_emplace(state, Known{.AnyFeasible = cutoff.has_value(), .MostGain = gain});
  if (added) Count(state);
  if (!added && entry->second.AnyFeasible)
    entry->second.MostGain = std::min(entry->second.MostGain, gain);
}

// The key leaves out the worth sought, so one memo serves a single such worth.
bool Memo::HoldsNoneOfWorth(const std::vector<Wide>& state, Wide objective) const {
  const auto failed = failed_.find(state);
  return failed != failed_.end() && objective <= failed->second;
}

void Memo::KeepNoneOfWorth(const std::vector<Wide>& state, Wide objective) {
  // None reaches the worth from this worth, nor from a smaller one.
  const auto [entry, added] = failed_.try_emplace(state, objective);
  if (added) Count(state);
  if (!added) entry->second = std::max(entry->second, objective);
}

void Memo::Count(const std::vector<Wide>& state) {
  remembered_ += state.size() * sizeof(Wide) + kStateCost;
}

}  // namespace greenhouse::scheduling
