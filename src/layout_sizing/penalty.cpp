/*
 * Prices the difference between a layout and a reference in dollars of space and of labour, with
 * one function for each way of counting labour time.
 */
#include "layout_sizing/penalty.h"

namespace greenhouse::layout_sizing {

Penalty CandidatePenalty(const LayoutResult& layout, const LayoutResult& reference,
                         const GreenhouseRecord& house, const PenaltyParameters& parameters) {
  const float lost_share = reference.SpaceUtilisation - layout.SpaceUtilisation;
  const float extra_minutes = layout.OperatingMinutes() - reference.OperatingMinutes();
  // Dividing by the busy ratio turns worked time into paid time: 60 extra minutes at 0.7656 are
  // 1.306 hours, which at wages of 5.5 and a frequency of 2 cost 14.37.
  return {.Space = lost_share * house.Length * house.Width * parameters.NetProfit,
          .Time = extra_minutes / (parameters.BusyRatio * 60) * parameters.Wages *
                  parameters.Frequency};
}

Penalty RunPenalty(const LayoutResult& layout, const LayoutResult& reference,
                   const GreenhouseRecord& house, const PenaltyParameters& parameters) {
  const float lost_percent = reference.UtilisationPercent() - layout.UtilisationPercent();
  const float extra_minutes = layout.OperatingMinutes() - reference.OperatingMinutes();
  // The same 60 minutes cost 11 here. The space share is in percent, hence the division by 100.
  return {.Space = lost_percent * house.Length * house.Width * parameters.NetProfit / 100,
          .Time = extra_minutes * parameters.Wages * parameters.Frequency / 60};
}

}  // namespace greenhouse::layout_sizing
