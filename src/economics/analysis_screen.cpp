/*
 * Drives the search for the rate of return and shows its progress. Each pass evaluates one rate,
 * shows the result tables if the search asks for them, draws the progress screen and looks for a
 * key before moving on. The report grows in memory meanwhile and is written once, on whichever way
 * out is taken.
 */
#include "economics/analysis_screen.h"

#include "economics/economic_analysis.h"
#include "economics/result_tables.h"
#include "text/numbers.h"

namespace greenhouse::economics {
namespace {

void ShowProgress(Console& console, const ColourSet& colours, float rate, int iteration) {
  console.SetColour(colours.NormalText(), kBlack);
  console.Clear();
  console.SetColour(kYellow + kBlink);
  console.PrintLine("☻☻☻ Please wait! ☺☺☺ Calculating.....");
  console.SetColour(colours.NormalText());
  console.PrintLine();
  console.PrintLine();
  console.Print(FreeForm(rate));
  console.Tab(12);
  console.PrintLine("<----  current Expected Return On Investment");
  console.Print(FreeForm(iteration));
  console.Tab(12);
  console.PrintLine("<----  current number of ITERATION");
  console.PrintLine();
  console.PrintLine();
  console.PrintLine("***  Press ANY KEY to terminate ***");
}

void CloseWithVerdicts(TextWriter& report, const RateOfReturnSearch& search) {
  for (const auto& [basis, name] :
       {std::pair{Basis::kCapital, "CAPITAL BASIS: "}, {Basis::kEquity, "EQUITY BASIS: "}}) {
    // A basis without such a message adds no line, so the report may close with none, one or two
    // verdicts.
    if (const auto message = NoRateMessage(search.Outcome(basis))) {
      report.PrintLine(name + *message);
    }
  }
}

}  // namespace

void RunEconomicAnalysis(Pc& pc, const Evaluation& evaluation) {
  const EconomicDataSet& data = evaluation.Data;
  // Made before the screen is touched or a report exists, so data that cannot be analysed stops
  // here.
  const AnalysisPlan plan = PrepareAnalysis(data);
  Console& console = pc.Console;
  console.SetColour(evaluation.Colours.Foreground(2));
  console.PrintAt(24, 25, "PLEASE WAIT A MOMENT...");

  TextWriter report;
  ResultDisplay display{
      .Screen = console, .Colours = evaluation.Colours, .Report = report, .Plan = plan};
  RateOfReturnSearch search(data, plan);
  const auto finish = [&] { pc.Folder.WriteText(kReportFile, report.Text()); };
  do {
    search.Evaluate();
    // Leaving at a table writes the report as far as it got, without the verdicts.
    if (search.ShowsTables() && !ShowResultTables(display, search)) return finish();
    ShowProgress(console, evaluation.Colours, search.Rate(), search.Iteration());
    // Polls without waiting, so the search runs on by itself until a key is pressed.
    if (console.PollKey()) {
      report.PrintLine("+--------------------------------------+");
      report.PrintLine("| Not finished yet, terminated by user |");
      report.PrintLine("+--------------------------------------+");
      return finish();
    }
  } while (search.Advance());
  CloseWithVerdicts(report, search);
  finish();
}

}  // namespace greenhouse::economics
