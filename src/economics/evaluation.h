// Everything that the economic evaluation remembers while it runs.
#pragma once

#include <array>
#include <string_view>

#include "common/economic_data.h"
#include "platform/graphics.h"
#include "platform/pc.h"
#include "text/limits.h"

namespace greenhouse::economics {

inline constexpr std::string_view kDefaultDataFile = "RUVI.DFT";
inline constexpr std::string_view kReportFile = "ODRE.rlt";

// What the editors take. Each keeps the numbers within what the data file and the analysis can
// carry: a rate of growth of 1000 % over 20 years still leaves room in a single real.
inline constexpr Limits kAmount = kAnyValue;
inline constexpr Limits kLoanAmount = kNotNegative;
inline constexpr Limits kInflation = Between(-100, 1000);
inline constexpr Limits kInterest = Between(0, 1000);
inline constexpr Limits kTaxRate = Between(0, 100);
inline constexpr Limits kExpectedReturn = Between(-50, 1000);
inline constexpr Limits kYears = Between(0, 1000);
inline constexpr Limits kSchedule = WholeNumber(0, 2);
/// Amount, interest, life, payments a year, tax rate and expected return. The payments a year are
/// further held to the schedules of `PaymentsObjection`.
inline constexpr std::array<Limits, 6> kLoanLimits = {kLoanAmount, kInterest, kYears,
                                                      kAnyValue,   kTaxRate,  kExpectedReturn};
/// Cost, inflation rate, service life, salvage value, depreciation life and schedule.
inline constexpr std::array<Limits, 6> kInvestmentLimits = {kAmount, kInflation, kYears,
                                                            kAmount, kYears,     kSchedule};

/// The colours and the graphics of a display.
struct ColourSet {
  DisplayKind Display = DisplayKind::kEga;

  /// Colour 1 to 7: light blue to white, or all white on a monochrome display.
  int Foreground(int number) const;
  int NormalText() const { return Foreground(6); }
  GraphicsMode GraphMode() const;
  Point GraphExtent() const;  ///< Width and height, in pixels.
};

/// The month names of the monthly editor, as wide as they are shown.
inline constexpr std::array<std::string_view, kMonths> kMonthNames = {
    "JANUARY",  "FEBRUARY",  "MARCH",       "APRIL",    "MAY    ",   "JUNE    ",
    "JULY    ", "AUGUST   ", "SEPTEMBER  ", "OCTOBER ", "NOVEMBER ", "DECEMBER "};

struct Evaluation {
  EconomicDataSet Data;
  ColourSet Colours;
};

}  // namespace greenhouse::economics
