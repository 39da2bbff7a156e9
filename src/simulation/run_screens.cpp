/*
 * Runs a simulation for the user and shows its progress and results. RunSimulationItem checks the
 * data, builds the inputs and gives the run an observer; the run calls it back between events, and
 * it draws the box, spools text or asks for a key. The run and the observer share one inputs
 * object, so what the user changes at the prompt reaches the run in progress. Text for the file
 * and the printer gathers in spools, which are sent when they grow large or on Close.
 */
#include "simulation/run_screens.h"

#include <string>
#include <utility>

#include "common/header_box.h"
#include "common/menus.h"
#include "platform/printer.h"
#include "simulation/random_generator_screen.h"
#include "simulation/run_report.h"
#include "text/errors.h"
#include "text/numbers.h"

namespace greenhouse::simulation {
namespace {

constexpr std::size_t kSpoolSize = 1 << 20;

/// Lines for a file or the printer, written a large piece at a time.
class Spool {
 public:
  explicit Spool(std::function<void(const std::string&)> send) : send_(std::move(send)) {}

  void Write(const ReportLines& lines) {
    for (const std::string& line : lines) buffer_.append(line).push_back('\n');
    if (buffer_.size() >= kSpoolSize) Flush();
  }

  void Flush() {
    // The buffer is emptied before send_ runs, so if sending throws, the Close on the error path
    // does not send the same text again.
    if (!buffer_.empty()) send_(std::exchange(buffer_, {}));
  }

 private:
  std::function<void(const std::string&)> send_;
  std::string buffer_;
};

/// In code page 437 with CR LF, as every data file; the trace holds ASCII only.
std::string WithCrLf(const std::string& text) {
  std::string bytes;
  bytes.reserve(text.size() + text.size() / 40);
  for (const char byte : text) {
    if (byte == '\n') bytes += '\r';
    bytes += byte;
  }
  return bytes;
}

class RunScreens : public RunObserver {
 public:
  RunScreens(Pc& pc, SimulationData& data, TransportInputs& inputs, const RunMenus& menus)
      : pc_(pc), data_(data), inputs_(inputs), menus_(menus) {}

  bool ShowStatus(const RunState& state) override;
  void ShowSample(const Sample& sample) override {
    simulation::ShowSample(pc_.Console, sample, data_.GraphMode);
  }

  void OpenTrace();
  void AddResultsToTrace(const RunResults& results);
  void Close();

 private:
  void ShowStatusBox(const RunState& state);
  bool Answer(Key key);

  Pc& pc_;
  SimulationData& data_;
  TransportInputs& inputs_;
  const RunMenus& menus_;
  bool trace_open_ = false;
  // Both lambdas capture this, so a RunScreens must stay where it was built: the spools of a copy
  // would still send through the first object. Destruction sends nothing, so Close must follow the
  // last Write.
  Spool trace_{
      [this](const std::string& text) { pc_.Folder.AppendBytes(kTraceFileName, WithCrLf(text)); }};
  Spool printer_{[this](const std::string& text) { SendToPrinter(pc_.Folder, text); }};
};

void RunScreens::OpenTrace() {
  pc_.Folder.WriteText(kTraceFileName, "");
  trace_open_ = true;
}

void RunScreens::AddResultsToTrace(const RunResults& results) {
  if (data_.OutputTo() != OutputTarget::kFile) return;
  // Needed when the user switched the output to the file at the very last prompt, so that no event
  // has opened it.
  if (!trace_open_) OpenTrace();
  trace_.Write(TraceResults(results));
}

void RunScreens::Close() {
  trace_.Flush();
  printer_.Flush();
}

void RunScreens::ShowStatusBox(const RunState& state) {
  Console& console = pc_.Console;
  console.Clear();
  int row = 2;
  for (const std::string& line : StatusBox(state, inputs_.Work.Workers))
    console.PrintAt(row++, 1, line);
}

/// False for Q. The menus change the data, and the run goes on with what they leave.
bool RunScreens::Answer(Key key) {
  if (key.Upper() == 'Q') return false;
  const std::function<void()>& menu = key.Upper() == 'D'   ? menus_.ChangeData
                                      : key.Upper() == 'U' ? menus_.ChangeSwitches
                                                           : std::function<void()>();
  if (menu) {
    RunMenuAction(pc_.Console, menu);
    // Writes into the very object that the run reads by reference, so its next step uses the new
    // values. Without this the menus would change only data_.
    inputs_ = data_.ForRun();
  }
  return true;
}

bool RunScreens::ShowStatus(const RunState& state) {
  const int workers = inputs_.Work.Workers;
  // Read anew at each event, so a change made at the prompt counts from the next one. File,
  // printer and no output return true without a prompt, so such a run cannot be paused or
  // abandoned here.
  switch (data_.OutputTo()) {
    case OutputTarget::kFile:
      if (!trace_open_) OpenTrace();
      trace_.Write(StatusBlock(state, workers));
      return true;
    case OutputTarget::kPrinter:
      printer_.Write(StatusBlock(state, workers));
      return true;
    case OutputTarget::kNone:
      return true;
    case OutputTarget::kScreen:
      break;
  }
  ShowStatusBox(state);
  constexpr std::string_view kPrompt =
      "<D> change Default, <U> change Utility, <Q>uit, <Enter> continue ";
  if (data_.Switches.StepByStep()) return Answer(AskKey(pc_.Console, 23, 5, kPrompt));
  // In a non-stop run a pressed key only brings up the prompt; the key that AskKey then reads
  // decides what happens.
  while (pc_.Console.PollKey()) {
    if (!Answer(AskKey(pc_.Console, 23, 5, kPrompt))) return false;
  }
  return true;
}

void PrintLines(Console& console, int row, int column, const ReportLines& lines) {
  for (const std::string& line : lines) console.PrintAt(row++, column, line);
  console.Locate(row, 1);
}

void ShowPageHeader(Console& console, int page) {
  DrawHeaderBox(console, {page == 1 ? "RESULT of the SIMULATION - page 1/2"
                                    : "RESULT of the SIMULATION - page 2/2"});
}

void ShowSecondPage(Console& console, const RunResults& results) {
  constexpr int kLastRowBeforePrompt = 21;
  ShowPageHeader(console, 2);
  PrintLines(console, 7, 5, WorkerHeadings());
  PrintLines(console, 10, 5, WorkerLines(results));
  // PrintLines left the cursor below the last worker, and the 1 adds a blank row. Workers start at
  // row 10, so four of them give row 15 and an end at row 21, which fits; five give 16 and 22,
  // which does not.
  int row = console.Row() + 1;
  // Seven rows follow the workers; where they do not fit, they go on a screen of their own.
  if (row + 6 > kLastRowBeforePrompt) {
    WaitForAnyKey(console);
    ShowPageHeader(console, 2);
    row = 7;
  }
  PrintLines(console, row, 5, QueueTable(results));
  row += 5;
  console.PrintAt(row, 5, "Avg Waiting Time -- ALL benches : ");
  console.PrintAt(row, 55, FreeForm(results.AverageWait));
  console.PrintAt(row + 1, 5, "AVG Waiting Time -- UNITs entering QUEUE ");
  console.PrintAt(row + 1, 55, FreeForm(results.AverageWaitQueued));
}

}  // namespace

void CheckRunData(const SimulationData& data) {
  const TransportInputs inputs = data.ForRun();
  // Called for its exceptions alone; the count is not used here.
  BenchesToHandle(inputs);
  const WorkPlan& work = data.Work;
  // Only the steps that the run will handle are checked. With 40 rows, row 41 at index 1 is
  // reported as step 2.
  for (int step = 0; step < work.RowsToHandle; ++step) {
    const int row = work.Sequence[step];
    if (row < 1 || row > data.Layout.RowCount) {
      throw ValueError("Step " + NumberText(step + 1) + " of the work sequence names row " +
                       NumberText(row) + ", and the rows are 1 to " +
                       NumberText(data.Layout.RowCount));
    }
  }
}

void ShowResultPages(Console& console, const RunResults& results) {
  do {
    ShowPageHeader(console, 1);
    PrintLines(console, 8, 15, ResultSummary(results));
    console.ReadKey();
    ShowSecondPage(console, results);
    ClearScreenRows(console, 22, 2);
  } while (
      AskKey(console, 23, 5, "<1> to page 1, <Ctrl+P> to hard dump, others to continue ").Ascii ==
      '1');
}

void RunSimulationItem(Pc& pc, SimulationData& data, RandomSource& random, const RunMenus& menus) {
  CheckRunData(data);
  Console& console = pc.Console;
  TransportInputs inputs = data.ForRun();
  RunScreens screens(pc, data, inputs, menus);
  console.Clear();
  if (data.OutputTo() == OutputTarget::kFile) {
    screens.OpenTrace();
    PrintLines(
        console, 2, 1,
        {"Please Wait,.. ", "detail simulation data will be saved.", "file_name:  'DATA.RUN' "});
    // ShowStatus draws nothing in file mode, so the notice has to be on the screen before the run
    // starts.
    console.Refresh();
  }
  if (data.OutputTo() == OutputTarget::kPrinter) {
    console.PrintAt(2, 1, "Press <Enter> after the PRINTER is ready ");
    console.ReadKey();
  }
  try {
    const std::optional<RunResults> results = RunSimulation(inputs, random, screens);
    // Sends the events out before the result pages wait for keys. The results are spooled after
    // that, so the Close at the end is needed for them.
    screens.Close();
    if (results) {
      ShowResultPages(console, *results);
      screens.AddResultsToTrace(*results);
    }
  } catch (const Error&) {
    screens.Close();  // What the run traced so far is kept.
    throw;
  }
  screens.Close();
}

}  // namespace greenhouse::simulation
