/*
 * Tries one bench in a series of greenhouses, keeping an entry for each and sums over those that
 * could be evaluated.
 */
#include "layout_sizing/reevaluation.h"

namespace greenhouse::layout_sizing {
namespace {

bool HasSpeeds(const GreenhouseRecord& house) {
  return house.ShedSpeed > 0 && house.MainpathSpeed > 0 && house.AisleSpeed > 0;
}

}  // namespace

bool HasSize(const GreenhouseRecord& house) {
  return house.Length > 0 && house.Width > 0 && house.MainpathWidth > 0;
}

Reevaluation ReevaluateBench(const Bench& bench, std::span<const GreenhouseRecord> houses) {
  Reevaluation result{.Greenhouses = {}, .Sums = {.BenchSize = bench}};
  for (const GreenhouseRecord& house : houses) {
    // Added before the check below, so entry i belongs to house i even when it stays empty.
    std::optional<GreenhouseResult>& entry = result.Greenhouses.emplace_back();
    // EvaluateLayout needs sizes and speeds above 0. A house without them adds nothing to the
    // sums.
    if (!HasSize(house) || !HasSpeeds(house)) continue;

    const LayoutResult layout = EvaluateLayout({.BenchSize = bench, .House = house});
    // The area that benches leave uncovered: a utilisation of 0.9 in 64 x 67.2 m gives 430.08 m².
    const float loss_area = (1 - layout.SpaceUtilisation) * house.Length * house.Width;
    entry = {.Layout = layout, .LossArea = loss_area};
    result.Sums.LossArea += loss_area;
    result.Sums.TransportMinutes += layout.TransportMinutes();
    result.Sums.RelocationMinutes += layout.RelocationMinutes();
  }
  return result;
}

}  // namespace greenhouse::layout_sizing
