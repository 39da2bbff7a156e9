#include "economics/result_tables.h"

#include <string>

#include "common/menus.h"
#include "economics/result_graphs.h"
#include "economics/screen_parts.h"
#include "text/mask.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace greenhouse::economics {
namespace {

constexpr std::string_view kHeader =
    "RATE of   year     REVENUE       EXPENSE      RETURN       CUM.P.W. ";
constexpr std::string_view kRule =
    "Return %  ------------------------------------------------------------";
constexpr std::string_view kFirstYearMask =
    "##.####    0       0           ########.##  ########.##  ########.## ";
constexpr std::string_view kYearMask =
    "          ##     ########.##   ########.##  ########.##  ########.## ";

/// Prints the table of a basis on the screen and appends it to the report.
void PrintTable(ResultDisplay& display, Basis basis, const TrialResults& trial) {
  Console& console = display.Screen;
  TextWriter& report = display.Report;
  const CashFlows& flows = trial.Of(basis);
  console.SetColour(display.Colours.NormalText(), kBlack);
  console.Clear();
  report.PrintLine(basis == Basis::kCapital ? "CAPITAL BASIS " : "EQUITY BASIS ");
  report.PrintLine(" ");
  const auto both = [&](const std::string& line) {
    console.PrintLine(line);
    report.PrintLine(line);
  };
  both(std::string(kHeader));
  both(std::string(kRule));
  MaskTable table;
  table.Add(kFirstYearMask, trial.Rate, flows.Expense[0], flows.Return[0], flows.PresentWorth[0]);
  const int horizon = display.Plan.Horizon;
  for (int year = 1; year <= horizon; ++year) {
    table.Add(kYearMask, year, flows.Revenue[year], flows.Expense[year], flows.Return[year],
              flows.PresentWorth[year]);
  }
  for (const std::string& line : table.Lines()) both(line);
  if (basis == Basis::kEquity && display.Plan.FinalRepayment != 0) {
    both(Blanks(10) + "The " +
         std::string(Trim(FormatMask("########.##", display.Plan.FinalRepayment))) +
         " still owed on the loan is paid back in year " + NumberText(horizon) + ".");
  }
  report.PrintLine(" ");
  report.PrintLine(" ");
}

/// False for "B", back to the main menu. A basis without a rate says why on the row below the
/// prompt, which no line of the table takes.
bool AskToGoOn(ResultDisplay& display, int row, const BasisOutcome& outcome, int verdict_colour) {
  Console& console = display.Screen;
  const std::string prompt = "Press <B> to MAIN MENU, " + std::string(kEnterKeySymbol) +
                             " to continue or <Ctrl+P> to PRINT";
  if (const std::optional<std::string> message = NoRateMessage(outcome)) {
    console.SetColour(verdict_colour);
    // Short of the last column, so that row 25 never scrolls.
    console.PrintAt(row + 1, 5, Left(*message, Screen::kColumns - 5));
    console.SetColour(display.Colours.NormalText());
    console.Beep();
  }
  // Last, so that the cursor stays after it: a window of 24 rows then leaves out the verdict,
  // which the graph and the report also give, and not the table's heading.
  console.PrintAt(row, 5, prompt);
  return console.ReadKey().Upper() != 'B';
}

}  // namespace

std::optional<std::string> NoRateMessage(const BasisOutcome& outcome) {
  switch (outcome.Verdict) {
    case SearchVerdict::kTrialLimit:
      return "No change of sign in 600 trials: no rate of return found";
    case SearchVerdict::kBelowLowest:
      return "No change of sign above a rate of 0.001 %: no rate of return found";
    case SearchVerdict::kNotSearched:
      return "Not searched: the 600 trials ended on the capital basis";
    case SearchVerdict::kNotSearchedBelowLowest:
      return "Not searched: the capital search ended below 0.001 %, the lowest rate tried";
    case SearchVerdict::kStartsBelowLowest:
      return "Not searched: the search starts below 0.001 %, the lowest rate tried";
    default:
      return std::nullopt;
  }
}

bool ShowResultTables(ResultDisplay& display, const RateOfReturnSearch& search) {
  Console& console = display.Screen;
  const ColourSet& colours = display.Colours;
  const TrialResults& trial = search.Results();
  const int horizon = display.Plan.Horizon;

  PrintTable(display, Basis::kCapital, trial);
  console.SetColour(colours.Foreground(4));
  console.PrintAt(5, 1, "CAPITAL");
  console.PrintAt(6, 1, "  BASIS");
  console.SetColour(colours.NormalText());
  // A table of 20 years reaches row 23, and its last line must stay in view.
  const int capital_prompt_row = horizon + 3 < 23 ? 23 : 24;
  if (!AskToGoOn(display, capital_prompt_row, search.Outcome(Basis::kCapital),
                 colours.Foreground(4))) {
    return false;
  }
  if (display.GraphCounter != 5) {
    DrawResultGraph(console, colours, Basis::kCapital, search, horizon);
  }
  ++display.GraphCounter;

  PrintTable(display, Basis::kEquity, trial);
  console.SetColour(kLightRed, kBlack);
  console.PrintAt(5, 1, "EQUITY");
  console.PrintAt(6, 1, " BASIS");
  console.SetColour(kYellow, kBlack);
  if (!AskToGoOn(display, 24, search.Outcome(Basis::kEquity), kLightRed)) return false;
  if (display.GraphCounter != 4) {
    DrawResultGraph(console, colours, Basis::kEquity, search, horizon);
  }
  ++display.GraphCounter;
  return true;
}

}  // namespace greenhouse::economics
