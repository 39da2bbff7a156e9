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
  double Objective = 0;
};

/// Asked now and then; true stops the search with an Error.
using StopRequest = std::function<bool()>;

/// The point that trying them all would give: crop 1 changing slowest, the last crop fastest; a
/// point feasible when it meets every "at most" row (WithinLimit, sums taken crop by crop in
/// double precision of the single-precision figures); of equal objectives the first in that
/// order. Nothing when no point is feasible.
///
/// It skips what cannot be feasible, cannot beat the best point, or can only equal it later in
/// that order, so that many points of equal worth take no longer than one.
std::optional<SearchPoint> SearchBestPoint(const ReducedModel& model,
                                           const std::vector<SearchRange>& ranges,
                                           const StopRequest& stop = {});

}  // namespace greenhouse::scheduling
