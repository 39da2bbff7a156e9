// Everything that the cost-data program remembers while it runs.
#pragma once

#include "common/economic_data.h"
#include "cost_data/capital_model.h"
#include "text/limits.h"

namespace greenhouse::cost_data {

/// The colours of the screens: entry 0 is black, entries 1 to 7 light blue to white, or all white
/// on a monochrome display.
struct Palette {
  bool InColour = false;

  int Entry(int number) const;
};

/// A bank loan is no less than nothing.
inline constexpr Limits kLoanShareRange = kNotNegative;

struct CostData {
  Palette Colours;

  CostParameters Cost;
  OperatingCosts Operating{};
  float Revenue = 0;    ///< of the first year, $
  float LoanShare = 0;  ///< of the total fixed cost, %

  /// Set by every value typed in an editor; decides whether Quit saves the cost defaults.
  bool Changed = false;

  /// The economic evaluation's default data set. The export passes on what this program does not
  /// compute itself.
  EconomicDataSet Kept;

  CapitalInvestment Capital() const { return ComputeCapitalInvestment(Cost, Operating); }

  /// The bank loan, $.
  float LoanAmount(const CapitalInvestment& capital) const {
    return capital.Total * LoanShare / 100;
  }
};

/// Sets the costs, the revenue and the loan share to the built-in values: the example greenhouse
/// of one acre.
void SetBuiltInDefaults(CostData& data);

}  // namespace greenhouse::cost_data
