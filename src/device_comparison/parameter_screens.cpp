/*
 * Describes the parameter screens as tables of menu items and runs them through one shared helper.
 * Each item pairs a label with a pointer to a float in `DeviceData`, plus a range or check where
 * one is needed, so accepted entries go straight into the program's data. The helper then marks
 * the data as changed, which leads to the question of saving on Quit.
 */
#include "device_comparison/parameter_screens.h"

#include <array>
#include <optional>
#include <span>
#include <string>

#include "common/value_menu.h"
#include "device_comparison/screens.h"
#include "text/numbers.h"

namespace greenhouse::device_comparison {
namespace {

/// There are no details: "*" is refused like any other text that is no number.
void RunParameterScreen(Console& console, DeviceData& data, std::string_view title,
                        std::span<const ValueMenuItem> items, int first_row = 12,
                        HeaderForm form = HeaderForm::kFull) {
  // The menu refers to the caller's items and to the local title and form without owning them.
  // That holds because it runs to its end before this call returns.
  const ValueMenu menu = {.DrawHeader = [&] { DrawScreenHeader(console, title, form); },
                          .FirstRow = first_row,
                          .Items = items};
  if (RunValueMenu(console, menu)) data.ValueChanged = true;
}

/// A format is 1 or 2.
ValueMenuItem FormatItem(std::string_view label, float& format) {
  // Formats are stored as floats because menu items point to floats. The whole-number range keeps
  // values such as 1.5 out.
  return {.Label = label, .Value = &format, .Range = WholeNumber(1, 2)};
}

}  // namespace

// Neither item names a range, so both take the default one of `ValueMenuItem`.
void EditBaseCostRevenue(Console& console, DeviceData& data) {
  ComparisonParameters& p = data.Parameters;
  const std::array items = {
      ValueMenuItem{"1. estimated ANNUAL REVENUE       , $/m2 ", &p.Revenue},
      ValueMenuItem{"2. estimated ANNUAL OPERATING COST, $/m2 ", &p.OperatingCost},
  };
  RunParameterScreen(console, data, "BASE SYSTEM - about COST/REVENUE", items);
}

// Pots per year are entered in units of 10000, as the labels say: 25 means 250,000 pots. Of these
// values just the capacity belongs to `p.Base`; the pot numbers and wages are held once in the
// shared parameters.
void EditBaseMisc(Console& console, DeviceData& data) {
  ComparisonParameters& p = data.Parameters;
  const std::array items = {
      ValueMenuItem{"1. transp. CAPACITY in each transport cycle,        pots/transp.",
                    &p.Base.Capacity, kDivisor},
      ValueMenuItem{"2. LOwer limit of pots handled per year  (10000),   pots/year", &p.PotsLow,
                    kNotNegative},
      ValueMenuItem{"3. UPper limit of pots handled per year  (10000),   pots/year", &p.PotsHigh,
                    kNotNegative},
      ValueMenuItem{"4. estimated # of pots handled/yr        (10000),   pots/year",
                    &p.PotsEstimate, kNotNegative},
      ValueMenuItem{"5. LOwer Limit of LABOR WAGES,            $/hr", &p.WageLow, kWage},
      ValueMenuItem{"6. UPper Limit of LABOR WAGES,            $/hr", &p.WageHigh, kWage},
      ValueMenuItem{"7. estimated      LABOR WAGES,            $/hr", &p.WageEstimate, kWage},
  };
  RunParameterScreen(console, data, "BASE SYSTEM - MISC.", items);
}

// These are the extra costs of YOUR system, stored beside the base system's figures in the same
// parameters. The investment is a range with a low and a high end, not a single estimate.
void EditYourCostRevenue(Console& console, DeviceData& data) {
  ComparisonParameters& p = data.Parameters;
  const std::array items = {
      ValueMenuItem{"1. extra ANNUAL REPAIR/MAINTENANCE COST,      $/sq m", &p.Repair},
      ValueMenuItem{"2. LOwer Limit of extra INVESTMENT, $/sq m", &p.InvestmentLow},
      ValueMenuItem{"3. UPper Limit of extra INVESTMENT, $/sq m", &p.InvestmentHigh},
  };
  RunParameterScreen(console, data, "YOUR SYSTEM - about COST/REVENUE", items);
}

// The capacity goes into `p.Your`, apart from the base system's. Increased production is a
// percentage, so 5 is typed for 5 %.
void EditYourMisc(Console& console, DeviceData& data) {
  ComparisonParameters& p = data.Parameters;
  const std::array items = {
      ValueMenuItem{"1. transp. CAPACITY in each transport cycle, pots/transp.", &p.Your.Capacity,
                    kDivisor},
      ValueMenuItem{"2. LOwer limit of INCREASED production,     %   ", &p.IncreasedProductionLow},
      ValueMenuItem{"3. UPper limit of INCREASDE production,     %   ", &p.IncreasedProductionHigh},
  };
  RunParameterScreen(console, data, "YOUR SYSTEM - MISC.", items);
}

void EditUtilityRanges(Console& console, DeviceData& data) {
  // The first pair of axes belongs to graph 1, labor saving over pots per year. The second belongs
  // to graph 2, payoff years over increased production. The labels and the pointers below must
  // keep to this order.
  GraphAxes& labour = data.Axes[0];
  GraphAxes& payoff = data.Axes[1];
  // Intervals are held to `kDivisor`, while starting points take the default range. The two curve
  // steps use a check function instead of a range, so their refusal can depend on more than fixed
  // bounds. The line drawn at the end of labels 8, 9, B and C joins up only while it stays the
  // 48th character in all four.
  const std::array items = {
      ValueMenuItem{"1. Pots handled per year   -- start point (10000)", &labour.Horizontal.Start},
      ValueMenuItem{"2.  <X axis of GRAPH 1>    -- interval    (10000)",
                    &labour.Horizontal.Interval, kDivisor},
      ValueMenuItem{"3. Labor Saving, $/sq m    -- start point", &labour.Vertical.Start},
      ValueMenuItem{"4.  <Y axis of GRAPH 1>    -- interval", &labour.Vertical.Interval, kDivisor},
      ValueMenuItem{"5. Increased  production % -- start point", &payoff.Horizontal.Start},
      ValueMenuItem{"6.  <X axis of GRAPH 2>    -- interval", &payoff.Horizontal.Interval,
                    kDivisor},
      ValueMenuItem{"7. Payoff years,           -- start point", &payoff.Vertical.Start},
      ValueMenuItem{"8.  <Y axis of GRAPH 2>    -- interval         │ ", &payoff.Vertical.Interval,
                    kDivisor},
      FormatItem("9. DISPLAY FORMAT  <1.graphic/2.text> <<───────┘ ", data.DisplayFormat),
      ValueMenuItem{.Label = "A. interval of WAGES, $/hr",
                    .Value = &data.WageInterval,
                    .Check = CurveStepObjection},
      ValueMenuItem{.Label = "B. interval of EXTRA INVESTMENT, $/sq m        │",
                    .Value = &data.InvestmentInterval,
                    .Check = CurveStepObjection},
      FormatItem("C. OUTPUT FORMAT <1.screen/2.printer> <<───────┘ ", data.OutputFormat),
  };
  // Twelve items starting on row 9 reach row 20. From the usual row 12 they would run down to row
  // 23, so this screen starts higher and takes the short header.
  RunParameterScreen(console, data, "UTILITY MENU - define range for graphs & more...", items, 9,
                     HeaderForm::kShort);
}

}  // namespace greenhouse::device_comparison
