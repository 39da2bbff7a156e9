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
  long Nodes = 0;  ///< Values tried in all, to find it
};

/// Asked now and then; true stops the search with an Error.
using StopRequest = std::function<bool()>;

/// The point that trying them all would give: crop 1 changing slowest, the last crop fastest; a
/// point feasible when it meets every "at most" row exactly in the decimals of the model's
/// figures and of the ranges; of equal objectives in those decimals the first in that order.
/// Nothing when no point is feasible. Throws a ValueError where a sum would need more than 38
/// digits.
///
/// It skips what cannot be feasible, cannot beat the best point, or can only equal it later in
/// that order, and does not search again under a state of the rows that it has searched
/// under, so that many points of equal worth take no longer than one.
std::optional<SearchPoint> SearchBestPoint(const ReducedModel& model,
                                           const std::vector<SearchRange>& ranges,
                                           const StopRequest& stop = {});

}  // namespace greenhouse::scheduling
