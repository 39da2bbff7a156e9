// What a layout costs against a reference layout, in lost growing space and in labour.
#pragma once

#include "layout_sizing/layout_model.h"

namespace greenhouse::layout_sizing {

struct PenaltyParameters {
  float NetProfit = 0;  ///< $/m²
  float Wages = 0;      ///< $/h
  float Frequency = 0;  ///< How often every bench is carried.
  float BusyRatio = 0;  ///< The share of paid time that is worked.
};

/// Dollars; negative where the layout beats the reference.
struct Penalty {
  float Space = 0;
  float Time = 0;

  float Sum() const { return Space + Time; }
};

/// For the candidates of the bench search.
Penalty CandidatePenalty(const LayoutResult& layout, const LayoutResult& reference,
                         const GreenhouseRecord& house, const PenaltyParameters& parameters);

/// For the run summary, which leaves the busy ratio out.
Penalty RunPenalty(const LayoutResult& layout, const LayoutResult& reference,
                   const GreenhouseRecord& house, const PenaltyParameters& parameters);

}  // namespace greenhouse::layout_sizing
