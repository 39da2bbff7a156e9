// One bench size tried in all of a grower's greenhouses.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "layout_sizing/layout_model.h"

namespace greenhouse::layout_sizing {

/// The sums over the greenhouses.
struct ReevaluationRun {
  Bench BenchSize;
  float LossArea = 0;  ///< m² of growing area without benches
  float TransportMinutes = 0;
  float RelocationMinutes = 0;
};

struct GreenhouseResult {
  LayoutResult Layout;
  float LossArea = 0;  ///< m²
};

struct Reevaluation {
  /// Nothing for a greenhouse that has no size or no speeds yet.
  std::vector<std::optional<GreenhouseResult>> Greenhouses;
  ReevaluationRun Sums;
};

bool HasSize(const GreenhouseRecord& house);

Reevaluation ReevaluateBench(const Bench& bench, std::span<const GreenhouseRecord> houses);

}  // namespace greenhouse::layout_sizing
