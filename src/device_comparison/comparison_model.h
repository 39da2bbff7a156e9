// Two internal-transport systems of a pot-plant greenhouse weighed against each other: the BASE
// system (a cart on the floor, or one that the user describes) and YOUR system (a device from the
// device database), in hours of labour, labour saving and payoff years.
//
// Distances are m, speeds m/cmin (a cmin is a hundredth of a minute), relocation times cmin per
// pot, capacities pots per transport cycle, production 10 000 pots a year, wages $/hr and money
// per area $/m2.
#pragma once

#include <optional>

namespace greenhouse::device_comparison {

/// The three places that a pot travels through. Both systems share them: YOUR system runs in the
/// same greenhouse.
struct Distances {
  float Shed = 0;
  float Mainpath = 0;
  float Aisle = 0;
};

struct Speeds {
  float ShedLoaded = 0;
  float ShedEmpty = 0;
  float MainpathLoaded = 0;
  float MainpathEmpty = 0;
  float AisleLoaded = 0;
  float AisleEmpty = 0;
};

struct TransportSystem {
  Speeds Speed;
  float RelocationTime = 0;  ///< cmin per pot and cycle, in all.
  float Capacity = 0;        ///< pots per transport cycle
};

struct ComparisonParameters {
  Distances Distance;
  TransportSystem Base;
  TransportSystem Your;
  float Revenue = 0;        ///< $/m2 a year
  float OperatingCost = 0;  ///< $/m2 a year
  float Repair = 0;         ///< extra repair and maintenance of YOUR system, $/m2 a year
  float PotsLow = 0;        ///< 10 000 pots a year
  float PotsHigh = 0;
  float PotsEstimate = 0;
  float WageLow = 0;  ///< $/hr
  float WageHigh = 0;
  float WageEstimate = 0;
  float InvestmentLow = 0;  ///< extra investment in YOUR system, $/m2
  float InvestmentHigh = 0;
  float IncreasedProductionLow = 0;  ///< %
  float IncreasedProductionHigh = 0;
};

struct ComparisonCoefficients {
  float BaseHours = 0;         ///< h of transport work for 10 000 pots
  float YourHours = 0;         ///< h
  float ComparedArea = 0;      ///< m2 that the saving is spread over
  float EstimatedSaving = 0;   ///< $/m2 a year, at the estimated production and wage
  float NetReturn = 0;         ///< $/m2 a year
  float ReturnWithSaving = 0;  ///< $/m2 a year
};

/// Hours of transport work for 10 000 pots: the way there loaded and back empty through the three
/// places, and the relocations.
float HoursPerTenThousandPots(const Distances& distance, const TransportSystem& system);

/// Throws a ValueError naming what makes a coefficient undefined or too large.
ComparisonCoefficients ComputeComparisonCoefficients(const ComparisonParameters& parameters);

enum class ComparisonCurve {
  kLaborSaving,  ///< a: a wage, b: a yearly production; $/m2 a year.
  kPayoffYears,  ///< a: an extra investment, $/m2; b: an increase of production, %; years.
};

/// One point of a result curve, or nothing where it is undefined.
std::optional<float> ComputeComparisonValue(const ComparisonCoefficients& coefficients,
                                            ComparisonCurve curve, float a, float b);

}  // namespace greenhouse::device_comparison
