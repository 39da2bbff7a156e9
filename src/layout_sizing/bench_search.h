// The search for the bench size that suits a greenhouse best.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "layout_sizing/layout_model.h"
#include "layout_sizing/penalty.h"

namespace greenhouse::layout_sizing {

inline constexpr int kTopSolutions = 5;
inline constexpr int kMostCandidates = 3'000'000;

struct BenchLimits {
  Bench Largest;
  Bench Smallest;
};

/// Every width is tried with every length.
struct SearchGrid {
  std::vector<float> Widths;   ///< m; each fills a row with a whole number of benches.
  std::vector<float> Lengths;  ///< m, in steps of 0.2

  std::size_t Candidates() const { return Widths.size() * Lengths.size(); }
};

/// Best first. An entry that no candidate has filled is all zeros.
using TopSolutionList = std::array<LayoutResult, kTopSolutions>;

struct TopSolutions {
  TopSolutionList ByUtilisation{};
  TopSolutionList ByOperatingTime{};
};

struct RankedSolution {
  LayoutResult Layout;
  Penalty Cost;  ///< Against the best utilisation.
};

/// The five by utilisation, then the five by operating time.
using PenaltyTable = std::vector<RankedSolution>;

/// Throws a ValueError when the limits give more than kMostCandidates.
SearchGrid PlanBenchSearch(const GreenhouseRecord& house, const BenchLimits& limits);

/// Hands each candidate to `on_candidate` as it is tried. Only those that hold benches go into the
/// lists.
TopSolutions SearchBenchSizes(const GreenhouseRecord& house, const SearchGrid& grid,
                              const std::function<void(const LayoutResult&)>& on_candidate);

PenaltyTable RankSolutions(const TopSolutions& top, const GreenhouseRecord& house,
                           const PenaltyParameters& parameters);

/// The index of the first entry with the smallest penalty among those that hold benches.
int FindOptimum(const PenaltyTable& table);

}  // namespace greenhouse::layout_sizing
