/*
 * Turns the distances, speeds and costs of two transport systems into a few coefficients, and
 * those into points of the result curves. Both systems go through the same hours formula with
 * shared distances, so their difference is the labour saved. The coefficients are computed and
 * checked once; each curve point then needs only them and its two variables.
 */
#include "device_comparison/comparison_model.h"

#include <cmath>

#include "text/errors.h"

namespace greenhouse::device_comparison {
namespace {

constexpr float kPotsPerUnit = 10000;  // Production is counted in 10 000 pots.
constexpr float kCminPerMinute = 100;

std::optional<float> Finite(float value) {
  return std::isfinite(value) ? std::optional(value) : std::nullopt;
}

}  // namespace

float HoursPerTenThousandPots(const Distances& distance, const TransportSystem& system) {
  const Speeds& speed = system.Speed;
  float travel = 0;  // cmin for one cycle, loaded there and empty back.
  // A speed of 0 is not caught here: in IEEE arithmetic the quotient becomes infinite, or NaN for
  // 0 / 0, and `ComputeComparisonCoefficients` rejects the resulting hours.
  travel += distance.Shed / speed.ShedLoaded;
  travel += distance.Mainpath / speed.MainpathLoaded;
  travel += distance.Aisle / speed.AisleLoaded;
  travel += distance.Shed / speed.ShedEmpty;
  travel += distance.Mainpath / speed.MainpathEmpty;
  travel += distance.Aisle / speed.AisleEmpty;
  // With 100 pots a cycle and 200 cmin of travel, 100 cycles of 2 minutes make 200 minutes.
  const float travel_minutes = kPotsPerUnit / (system.Capacity * kCminPerMinute) * travel;
  const float relocation_minutes = kPotsPerUnit * system.RelocationTime / kCminPerMinute;
  // 200 minutes of travel and 100 of relocation give 300 * 2 / 60 = 10 hours.
  return (travel_minutes + relocation_minutes) * 2 / 60;
}

ComparisonCoefficients ComputeComparisonCoefficients(const ComparisonParameters& parameters) {
  const ComparisonParameters& p = parameters;
  ComparisonCoefficients c;
  c.BaseHours = HoursPerTenThousandPots(p.Distance, p.Base);
  c.YourHours = HoursPerTenThousandPots(p.Distance, p.Your);
  c.ComparedArea = 4 * p.Distance.Mainpath * p.Distance.Aisle;
  // Hours 10 and 6, 20 units of pots, 10 $/hr and 2000 m2 give 4 * 20 * 10 / 2000 = 0.4 $/m2. It
  // is negative when YOUR system is the slower one.
  c.EstimatedSaving =
      (c.BaseHours - c.YourHours) * p.PotsEstimate * p.WageEstimate / c.ComparedArea;
  c.NetReturn = p.Revenue - p.OperatingCost;
  c.ReturnWithSaving = (p.Revenue - p.OperatingCost) + (c.EstimatedSaving - p.Repair);

  // The hours are tested before the saving, which is computed from them, so the message names the
  // cause and not its consequence.
  if (!std::isfinite(c.BaseHours)) {
    throw ValueError("The hours of the BASE system are undefined: check its speeds and capacity");
  }
  if (!std::isfinite(c.YourHours)) {
    throw ValueError("The hours of YOUR system are undefined: check its speeds and capacity");
  }
  if (c.ComparedArea == 0 || !std::isfinite(c.ComparedArea)) {
    throw ValueError("The distances in the MAINPATH and the AISLE give no growing area");
  }
  if (!std::isfinite(c.EstimatedSaving) || !std::isfinite(c.ReturnWithSaving)) {
    throw ValueError("The estimated production and wage give a saving too large to show");
  }
  return c;
}

std::optional<float> ComputeComparisonValue(const ComparisonCoefficients& coefficients,
                                            ComparisonCurve curve, float a, float b) {
  const ComparisonCoefficients& c = coefficients;
  if (curve == ComparisonCurve::kLaborSaving) {
    // The formula of `EstimatedSaving`, with the wage and the production left free.
    return Finite((c.BaseHours - c.YourHours) * a * b / c.ComparedArea);
  }
  // The yearly gain over the present return. With a net return of 20, 22 with the saving and 10 %
  // more production, it is 1.1 * 22 - 20 = 4.2, so an investment of 42 takes 10 years. A gain of 0
  // has no payoff time.
  const float denominator = (b / 100 + 1) * c.ReturnWithSaving - c.NetReturn;
  if (denominator == 0) return std::nullopt;
  return Finite(a / denominator);
}

}  // namespace greenhouse::device_comparison
