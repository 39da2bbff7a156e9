// Everything that the layout sizing program remembers while it runs.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "layout_sizing/bench_search.h"
#include "layout_sizing/layout_model.h"
#include "layout_sizing/penalty.h"
#include "layout_sizing/reevaluation.h"
#include "text/limits.h"

namespace greenhouse::layout_sizing {

inline constexpr int kMostRuns = 10;
inline constexpr int kMostGreenhouses = 10;
inline constexpr std::string_view kDefaultFileName = "VARN_L1.DFT";

// The data file keeps two decimals, so a smaller divisor would come back from it as 0.
inline constexpr Limits kDivisor = Between(0.01F, 99999);
inline constexpr Limits kAmount = Between(0, 99999);
inline constexpr Limits kLowerLimit = Between(-99999, 99999);  ///< Below 0 counts as 0.
inline constexpr Limits kBusyRatio = Between(0.0001F, 99);
/// Typed whole; a file's count is taken as far as its whole part.
inline constexpr Limits kRelocationCount = WholeNumber(0, kMostRelocations);
inline constexpr Limits kLayoutType = WholeNumber(1, 4);

using SizingRunRecord = LayoutResult;

struct LayoutData {
  bool Monochrome = true;  ///< Chooses the graphics mode of the layout pictures.
  std::string FileName;

  LayoutInputs Working;
  BenchLimits SearchLimits;
  PenaltyParameters Penalties;
  Bench SelectedBench;

  /// The records beyond the counter keep what they held.
  std::array<SizingRunRecord, kMostRuns> Runs{};
  int RunCounter = 0;

  std::array<GreenhouseRecord, kMostGreenhouses> Greenhouses{};
  int GreenhouseCount = 0;

  std::array<ReevaluationRun, kMostRuns> Reevaluations{};
  int ReevaluationCounter = 1;

  std::span<const GreenhouseRecord> GreenhousesInUse() const {
    return std::span(Greenhouses).first(GreenhouseCount);
  }
};

/// Leaves the runs, the selected bench and greenhouses 3 to 10 alone.
void SetLayoutDefaults(LayoutData& data);

/// With ten runs recorded, the new one replaces the tenth.
void RecordRun(LayoutData& data, const SizingRunRecord& run);

}  // namespace greenhouse::layout_sizing
