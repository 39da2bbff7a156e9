/*
 * Turns a run's state and its results into lists of text lines; nothing here prints them or writes
 * them to a file. Both status functions fill their worker columns through one helper, which gets
 * the value to show from a small function passed to it. The screen code prints the lists from
 * fixed rows, so the number of lines returned matters to the callers. The trace version of the
 * results is put together from the same worker and queue tables as the second result page.
 */
#include "simulation/run_report.h"

#include "text/mask.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace greenhouse::simulation {
namespace {

// Tied to the masks: each worker row has four number fields, and WorkerColumns passes four values
// by index, so another column needs a change in all of these places.
constexpr int kShownWorkers = 4;

/// One value of each of the first four workers. A worker taken out of use in mid-run is still shown
/// once he has carried a bench.
template <typename Value>
std::string WorkerColumns(std::string_view mask, const RunState& state, int workers,
                          Value (*value_of)(const WorkerState&)) {
  // Zeroed first, so the column of a worker left out below prints 0. With 2 workers in use and
  // worker 4 having taken part earlier, column 3 stays 0.
  std::array<Value, kShownWorkers> values{};
  for (int w = 0; w < kShownWorkers; ++w) {
    if (w < workers || state.Workers[w].TookPart()) values[w] = value_of(state.Workers[w]);
  }
  return FormatMask(mask, values[0], values[1], values[2], values[3]);
}

float FreeAt(const WorkerState& w) { return w.FreeAt; }
float BusyTime(const WorkerState& w) { return w.BusyTime; }
int BusyFlag(const WorkerState& w) { return w.Busy ? 1 : 0; }
int Done(const WorkerState& w) { return w.Done; }

}  // namespace

// The box has 21 lines. ShowStatusBox prints it from row 2, so it ends on row 22, just above the
// prompt on row 23; one more line would run into the prompt.
ReportLines StatusBox(const RunState& state, int workers) {
  const std::string between =
      "║                                ║                                          ║";
  return {
      "╔════════════╦═══════════════════╦══════════════════════════════════════════╗",
      FormatMask("║ clockTime  ║ next arrival time ║ total work load : ########  benches      ║",
                 state.Total),
      "║   cmin     ║      cmin         ║                                          ║",
      "╠════════════╬═══════════════════╬══════════════════════════════════════════╣",
      FormatMask("║########.## ║  ##########.##    ║ worker 1   worker 2   worker 3  worker 4 ║",
                 state.Clock, state.NextArrival),
      "╠════════════╩═══════════════════╬══════════════════════════════════════════╣",
      between,
      WorkerColumns("║ next available time of worker  ║#######.#  #######.#  #######.# #######.# ║",
                    state, workers, FreeAt),
      between,
      WorkerColumns("║ cum.busy time of  worker       ║#######.#  #######.#  #######.# #######.# ║",
                    state, workers, BusyTime),
      between,
      WorkerColumns("║ STATUS of the worker           ║     ##         ##         ##        ##   ║",
                    state, workers, BusyFlag),
      between,
      WorkerColumns("║ No. of bch done by worker      ║ ######     ######     ######    ######   ║",
                    state, workers, Done),
      between,
      "╠════════════════════════════════╬══════════════════════════════════════════╣",
      FormatMask("║ Number of bench arrived        ║         ########                         ║",
                 state.Arrived),
      FormatMask("║ Number of bench Departed       ║         ########                         ║",
                 state.Departed),
      FormatMask("║ current Number of bch in Queue ║         ########                         ║",
                 state.Queued),
      FormatMask("║ maximum Number of bch in Queue ║         ########                         ║",
                 state.MostQueued),
      "╚════════════════════════════════╩══════════════════════════════════════════╝",
  };
}

// The same figures as the box in nine lines, the last a rule of dashes that parts one event from
// the next in a long listing.
ReportLines StatusBlock(const RunState& state, int workers) {
  return {
      FormatMask("clockTime: #######.## , next arrival time: #######.## ", state.Clock,
                 state.NextArrival),
      FormatMask("total work load: ########  benches", state.Total),
      WorkerColumns("next available time of wker 1:#######.#  2:#######.#  3:#######.# 4:#######.#",
                    state, workers, FreeAt),
      WorkerColumns("cum.busy time of wker       1:#######.#  2:#######.#  3:#######.# 4:#######.#",
                    state, workers, BusyTime),
      WorkerColumns("STATUS of the worker        1:#######    2:########   3:########  4:#######  ",
                    state, workers, BusyFlag),
      WorkerColumns("No. of bch done by worker   1:#######    2:########   3:########  4:#######  ",
                    state, workers, Done),
      FormatMask("Number of bench arrived      :########       Departed  :########   ",
                 state.Arrived, state.Departed),
      FormatMask("current No. of bch in Queue  :########    Maximum No.  :########   ",
                 state.Queued, state.MostQueued),
      Repeat("-", 78),
  };
}

// The balance is an optional that stays empty when the mean potting time is 0, so it is tested
// before it is read. The mask is a parameter because the result page and the trace use fields of
// different widths.
std::string BalanceText(const RunResults& results, std::string_view mask) {
  // Short enough for its row of the result page.
  if (!results.Balance) return "undefined: no potting time";
  return FormatMask(mask, *results.Balance);
}

// Fifteen lines: printed from row 8, they reach down to row 22. The factor on the last one is, for
// a mean cycle of 900, a mean potting time of 300 and 2 workers, 900 / 300 / 2 = 1.5.
ReportLines ResultSummary(const RunResults& results) {
  return {
      "1.  mean POTTING Time : ",
      FormatMask("    arrival time interval :   #######.##    Cmin  ", results.MeanPotting),
      "",
      "2.  mean CYCLE   Time : ",
      FormatMask("    service time interval :   #######.##    Cmin  ", results.MeanCycle),
      "",
      FormatMask("3.  Number of workers       :       ### ", results.Workers),
      FormatMask("4.  Total number of benches :    ###### ", results.Final.Total),
      FormatMask("5.  Total elapsed Time      :  ########.##  Cmin", results.Final.Clock),
      "",
      "**  BF (Balancing Factor)  =",
      "",
      "    Avg Cycle Time / Avg Potting Time / num of wker",
      "",
      "                            =  " + BalanceText(results, "###.#### "),
  };
}

ReportLines WorkerHeadings() {
  return {" Worker       # of benches    utilization   average op. time of wker",
          " Number     done by the wker   of WKER %      (Tsp+RL+Wait Time)    ",
          "--------- ------------------- ----------- --------------------------"};
}

ReportLines WorkerLines(const RunResults& results) {
  ReportLines lines;
  // Listed can exceed the number of workers in use, as it reaches up to the highest-numbered
  // worker who finished a bench. With 2 in use and worker 4 having finished one earlier, rows 1 to
  // 4 appear, worker 3 among them.
  for (int w = 0; w < results.Listed; ++w) {
    lines.push_back(FormatMask(" ####           ######          ###.###        ####.###         ",
                               w + 1, results.Final.Workers[w].Done,
                               results.PerWorker[w].Utilisation,
                               results.PerWorker[w].AverageOperation));
  }
  return lines;
}

// Three heading lines and one line of figures; ShowSecondPage counts on these four when it places
// the averages below them. Column 4 holds the benches that a worker took on arrival, and the last
// column is their share of column 3: 4 of 10 gives 40.
ReportLines QueueTable(const RunResults& results) {
  const RunState& s = results.Final;
  return {"     SIZE OF QUEUE      Number  of      Benches w/o     (4)/(3)",
          "  Maximum    Average  potted benches  waiting in Queue     %   ",
          "----(1)--- ----(2)-- ------(3)------ ------(4)--------  -------",
          FormatMask(" #####     ######      ########        #######        ###.## ", s.MostQueued,
                     ToInt(results.AverageQueue), s.Arrived, s.TakenAtOnce, results.NoWaitPercent)};
}

ReportLines TraceResults(const RunResults& results) {
  const RunState& s = results.Final;
  ReportLines lines = {
      "RESULTs  : PAGE 1",
      FormatMask("  mean POTTING Time :#######.##  Cmin  ", results.MeanPotting),
      FormatMask("  mean CYCLE   Time :#######.##  Cmin  ", results.MeanCycle),
      FormatMask("  Number of workers :####### ", results.Workers),
      FormatMask("  Total number of benches :  ###### ", s.Total),
      FormatMask("  Total elapsed Time      :  ########.## ", s.Clock),
      "** BF (Balancing Factor)  = " + BalanceText(results, "######.#### "),
      Repeat("-", 68),
      "RESULTs  : PAGE 2",
  };
  for (ReportLines part : {WorkerHeadings(), WorkerLines(results), {""}, QueueTable(results)})
    lines.insert(lines.end(), part.begin(), part.end());
  lines.emplace_back();
  lines.push_back("Avg Waiting Time -- ALL benches :            " + FreeForm(results.AverageWait));
  lines.push_back("AVG Waiting Time -- UNITs entering QUEUE     " +
                  FreeForm(results.AverageWaitQueued));
  lines.emplace_back();
  return lines;
}

}  // namespace greenhouse::simulation
