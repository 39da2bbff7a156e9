// The two tables of a trial rate, on the screen and in the result report, and the graphs that
// follow them.
#pragma once

#include "economics/economic_analysis.h"
#include "economics/evaluation.h"
#include "platform/console.h"
#include "text/text_output.h"

namespace greenhouse::economics {

/// What the tables of one analysis share.
struct ResultDisplay {
  Console& Screen;
  const ColourSet& Colours;
  TextWriter& Report;
  const AnalysisPlan& Plan;
  int GraphCounter = 1;  ///< Raised after each table; decides which graphs are drawn.
};

/// A line that tells why a basis has no rate of return, or nothing while it may still have one.
std::optional<std::string> NoRateMessage(const BasisOutcome& outcome);

/// Shows the capital table, then the equity table, each followed by its graph when the counter
/// allows it. False when the user chose to go back to the main menu.
bool ShowResultTables(ResultDisplay& display, const RateOfReturnSearch& search);

}  // namespace greenhouse::economics
