#include "layout_sizing/bench_search.h"

#include <algorithm>

#include "text/errors.h"

namespace greenhouse::layout_sizing {
namespace {

constexpr float kLengthStep = 0.2F;
constexpr float kSmallestSide = 0.01F;

/// Among equals the one found first stays in front.
template <typename IsWorse>
void Offer(TopSolutionList& list, const LayoutResult& candidate, IsWorse is_worse) {
  const auto place = std::ranges::find_if(list, [&](const LayoutResult& entry) {
    return !entry.BenchSize.Exists() || is_worse(entry);
  });
  if (place == list.end()) return;
  std::shift_right(place, list.end(), 1);
  *place = candidate;
}

}  // namespace

SearchGrid PlanBenchSearch(const GreenhouseRecord& house, const BenchLimits& limits) {
  SearchGrid grid;
  float length = limits.Smallest.Length;
  while (length <= limits.Largest.Length) {
    if (length >= kSmallestSide) grid.Lengths.push_back(length);
    length += kLengthStep;
  }
  if (grid.Lengths.empty()) return grid;

  const float across = SetLayoutTypeFactors(house.LayoutType).BlocksAcross;
  for (int per_row = 1;; ++per_row) {
    const float width =
        (house.Width - house.MainpathWidth) / (across * static_cast<float>(per_row));
    if (width <= limits.Smallest.Width || width < kSmallestSide) return grid;
    if (width <= limits.Largest.Width && width <= house.MainpathWidth) grid.Widths.push_back(width);
    if (grid.Candidates() > kMostCandidates) {
      throw ValueError("Too many bench sizes to try: narrow the limits in items 8 to 11");
    }
  }
}

TopSolutions SearchBenchSizes(const GreenhouseRecord& house, const SearchGrid& grid,
                              const std::function<void(const LayoutResult&)>& on_candidate) {
  TopSolutions top;
  for (const float width : grid.Widths) {
    for (const float length : grid.Lengths) {
      const LayoutResult candidate = EvaluateLayout({.BenchSize = {length, width}, .House = house});
      on_candidate(candidate);
      if (!candidate.HoldsBenches()) continue;  // Its time of 0 would beat every real layout.
      Offer(top.ByUtilisation, candidate, [&](const LayoutResult& entry) {
        return entry.SpaceUtilisation < candidate.SpaceUtilisation;
      });
      Offer(top.ByOperatingTime, candidate, [&](const LayoutResult& entry) {
        return entry.TransportTime + entry.RelocationTime >
               candidate.TransportTime + candidate.RelocationTime;
      });
    }
  }
  return top;
}

PenaltyTable RankSolutions(const TopSolutions& top, const GreenhouseRecord& house,
                           const PenaltyParameters& parameters) {
  PenaltyTable table;
  for (const TopSolutionList& list : {top.ByUtilisation, top.ByOperatingTime}) {
    for (const LayoutResult& layout : list) {
      table.push_back(
          {.Layout = layout,
           .Cost = CandidatePenalty(layout, top.ByUtilisation.front(), house, parameters)});
    }
  }
  return table;
}

int FindOptimum(const PenaltyTable& table) {
  int best = 0;
  for (int i = 1; i < std::ssize(table); ++i) {
    if (table[i].Layout.HoldsBenches() && table[i].Cost.Sum() < table[best].Cost.Sum()) best = i;
  }
  return best;
}

}  // namespace greenhouse::layout_sizing
