// The integer search: every point of a box of quantities, tried against the rows of the reduced
// model, for the feasible point with the largest objective.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "common/reduced_model.h"

namespace greenhouse::scheduling {

/// The values of one crop: from `From` up in steps of 1 while not above `To`.
struct SearchRange {
  float From = 0;
  float To = 0;
};

struct SearchPoint {
  std::vector<float> Quantities;
  float Objective = 0;
};

/// Asked now and then; true stops the search with an Error.
using StopRequest = std::function<bool()>;

/// The point that trying them all would give: crop 1 changing slowest, a row met when its sum is
/// not above its right-hand side, sums taken crop by crop, and of equal objectives the first in
/// that order. Nothing when no point is feasible. Only "at most" rows count.
///
/// It skips what cannot be feasible or better, with bounds that hold in single precision.
std::optional<SearchPoint> SearchBestPoint(const ReducedModel& model,
                                           const std::vector<SearchRange>& ranges,
                                           const StopRequest& stop = {});

/// The same by trying every point, for comparison.
std::optional<SearchPoint> EnumerateBestPoint(const ReducedModel& model,
                                              const std::vector<SearchRange>& ranges);

}  // namespace greenhouse::scheduling
