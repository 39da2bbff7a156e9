/*
 * Finds the quantity of each crop to grow and shows the result tables for it. The LP and ILP run
 * writes the model matrix, reduces it, starts the external solver and reads its answer back from a
 * file. The search starts from the reduced model and the answer that such a run left on disk, so
 * it needs a linear run before it. Both put their answer into the quantities of the schedule data,
 * and the results are computed from there. A run that finds no answer returns before the tables
 * and leaves those quantities alone.
 */
#include "scheduling/optimization_run.h"

#include <string>

#include "common/menus.h"
#include "common/reduced_model.h"
#include "common/value_entry.h"
#include "platform/commands.h"
#include "scheduling/production_model.h"
#include "scheduling/resource_graph.h"
#include "scheduling/result_tables.h"
#include "scheduling/results.h"
#include "scheduling/screens.h"
#include "scheduling/search/search.h"
#include "text/errors.h"
#include "text/mask.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace greenhouse::scheduling {
namespace {

// Negative bounds are accepted here because AskRange raises the lower one to 0 and asks again for
// an upper one below it.
constexpr Limits kSearchValue = Between(-1e9F, kLargestSearchValue);

// Without a chosen technique the model is solved as a linear one.
greenhouse::Technique SolverTechnique(const ScheduleData& data) {
  return data.Options.Method == TechniqueChoice::kInteger ? greenhouse::Technique::kInteger
                                                          : greenhouse::Technique::kLinear;
}

// The results are stored before the tables are shown, as the tables take them from the data, and
// they stay there for the review menu.
void ShowResults(Console& console, ScheduleData& data) {
  data.Result = ComputeResults(data);
  ShowAllTables(console, data);
}

/// Takes the quantities of the answer; false when there are none.
bool TakeSolution(Console& console, const SolverAnswer& answer, ScheduleData& data) {
  if (!answer.Solved()) {
    console.Alert(answer.Failure);
    return false;
  }
  // Checked before the first quantity is copied, so an answer for another number of crops changes
  // nothing.
  if (std::ssize(answer.Values) != data.CropCount()) {
    throw FileError("The answer holds " + std::to_string(answer.Values.size()) +
                        " quantities for " + std::to_string(data.CropCount()) + " crops",
                    kSolutionFile);
  }
  for (int crop = 0; crop < data.CropCount(); ++crop)
    data.Quantities[crop] = ToSingle(answer.Values[crop]);
  return true;
}

void ShowSearchHelp(Console& console) {
  console.Clear();
  console.PrintAt(1, 74, "[Op-7]");
  PrintCentredLineList(console, 2,
                       {"The SEARCH method  ", "",
                        "  is a supplement to the  ILP technique due to the optimum INTEGER",
                        "  value might be  NOT CONVERGE in Gomory's cutting plane algorithm",
                        "  within the given maximum amount of cutting (by default: 30).", "",
                        "  If the situation occurred, please follow the following steps.", "",
                        "     1.  use LP technique to find the real solution, ",
                        "         a file 'aft_sort.dat' is created after this process", "",
                        "     2.  use the solution as the starting point, assign a range ",
                        "         for each unknown variables", "",
                        "     3.  run SEARCH method to find the local optimum"});
}

// An empty line counts as 0. No words are offered, so the answer is taken to be a number and read
// without a test.
float AskBound(Console& console, int row, std::string_view prompt) {
  console.PrintAt(row, 12, prompt);
  return *AskNumberOrWord(console, kSearchValue, {}, {.EmptyLine = 0}).Number;
}

SearchRange AskRange(Console& console, std::string_view name, float real_value) {
  ClearScreenRows(console, 11, 10);
  PrintReversed(console, 11, 12, name);
  console.PrintAt(13, 12, "Real solution from LP technique : ");
  console.PrintAt(14, 12, FormatMask("For this crop :  <x 1000> #######.##  POTS ", real_value));
  // Prints the number again over itself, in reverse. The mask starts at column 12 and has 26
  // characters before its first digit place, so the number starts at column 38.
  PrintReversed(console, 14, 38, FormatMask("#######.##", real_value));
  console.PrintAt(16, 12, "Assign a  range to search for integer solution");
  SearchRange range;
  // A typed -5 becomes 0, as no crop can have a negative quantity.
  range.From = std::max(AskBound(console, 18, "Search from (>= 0)    "), 0.0F);
  range.To = AskBound(console, 19, "Search to   (>= from) ");
  // Only the upper bound is asked again: after 12 and 10 the 12 stays. Both entries share the same
  // maximum, so a fitting upper bound can always be typed. Equal bounds are allowed and leave one
  // value for the crop.
  while (range.From > range.To) {
    console.Beep();
    ClearScreenRows(console, 19, 1);
    range.To = AskBound(console, 19, "Search to   (>= from) ");
  }
  return range;
}

}  // namespace

// Edits the stored quantities in place, one crop per screen. Enter goes on to the next crop, V
// shows the graph and returns to the same crop, and another key draws the screen again. Going back
// with B does not undo what was typed so far.
bool EnterUserQuantities(Console& console, ScheduleData& data) {
  const int count = data.CropCount();
  for (int crop = 0; crop < count; ++crop) {
    float& quantity = data.Quantities[crop];
    while (true) {
      DrawMenuScreen(
          console,
          {.Header = ProgramHeader("1. using all the selected crops  (feasibility checking)")});
      ShowCropHeading(console, 10, data.Crops[crop].Name, crop + 1, count);
      // With 80 columns this is 11, the columns 70 to 80.
      console.PrintAt(13, 10, " number of 1000 pots to grow    ");
      // Within the row, which ends at column 80.
      const int width = Screen::kColumns - 69;
      console.PrintAt(13, 70, FreeFormWithin(quantity, width));
      console.Locate(13, 69);
      EditNumber(console, quantity, kAmount);
      // The blank at column 69 and the padding to the full width wipe out what is left of a longer
      // entry.
      console.PrintAt(13, 69, " " + Fit(FreeFormWithin(quantity, width), width));
      console.PrintAt(22, 10, "B)ack to main menu, V)iew resources utilization,");
      const char key = AskKey(console, 23, 10, "or Press <Enter> to continue ").Upper();
      if (key == kEnter) break;
      if (key == 'B') return false;
      if (key == 'V') DrawResourceGraph(console, data, crop + 1);
    }
  }
  return true;
}

// The constraints come from the matrix file and not from the data, so ModelMatrixText has to be
// written before this is called. Only the objective and the technique are taken from the data.
void PrepareOptimizationFiles(Pc& pc, const ScheduleData& data) {
  Console& console = pc.Console;
  const ModelMatrix matrix = ReadModelMatrix(pc.Folder);
  console.Clear();
  console.PrintLine();
  console.PrintLine();
  console.Print("Please wait, preparing the data file for optimization ");
  // Brings the message to the screen before the comparison of the rows begins.
  console.Refresh();
  const std::vector<bool> dominated = DominatedRows(matrix);

  console.Clear();
  for (std::size_t i = 0; i < matrix.Rows.size(); ++i) {
    console.Print(FreeForm(static_cast<double>(i + 1)));
    console.NextZone();
    // The star marks a row that the reduced model leaves out.
    console.Print(dominated[i] ? "*" : "");
    console.NextZone();
    std::string numbers;
    for (const double value : matrix.Rows[i]) numbers += FreeForm(value);
    console.PrintLine(numbers);
  }
  const ReducedModel model = ReduceModel(matrix, dominated, Objective(data), SolverTechnique(data));
  pc.Folder.WriteText(kReducedModelFile, ReducedModelText(model));
  console.PrintLine();
  console.PrintLine();
  pc.Folder.WriteText(CommandFileName(model.Method), CommandFileText(model));
}

// The two options work independently. Without user mode the stored quantities stand, and without
// maximising the solver is skipped and the tables show the quantities as they are. With both, the
// typed quantities are replaced once the solver has an answer.
void RunLpIlpOptimization(Pc& pc, ScheduleData& data) {
  if (data.Options.UserMode && !EnterUserQuantities(pc.Console, data)) return;
  if (data.Options.Maximise) {
    pc.Folder.WriteText(kModelFile, ModelMatrixText(data));
    PrepareOptimizationFiles(pc, data);
    // An answer of an earlier run must never pass for this one's.
    if (pc.Folder.Exists(kSolutionFile)) pc.Folder.Remove(kSolutionFile);
    RunCommand(pc, "ilp");
    // Only the full matrix is deleted. The reduced model stays, because the search method reads it
    // later.
    RunCommand(pc, "del bef_sort.dat");
    pc.Console.SetTextMode();
    // The old answer was removed above, so a file found here comes from this run.
    if (!pc.Folder.Exists(kSolutionFile))
      throw FileError("The solver wrote no answer", kSolutionFile);
    if (!TakeSolution(pc.Console, ReadSolution(pc.Folder), data)) return;
  }
  ShowResults(pc.Console, data);
}

// Checks everything the search depends on before it asks for a range, and each failed check
// returns with the quantities unchanged.
void RunSearchMethod(Pc& pc, ScheduleData& data) {
  Console& console = pc.Console;
  ShowSearchHelp(console);
  if (AskKey(console, 22, 10, "B)ack to main menu or Press <Enter> to continue ").Upper() == 'B')
    return;
  ReducedModel model = ReadReducedModel(pc.Folder);
  // The ranges are set around a real solution, which an integer run does not give.
  if (model.Method == greenhouse::Technique::kInteger) {
    console.PrintAt(20, 10, "!!! use LP to find real solution first !!!");
    console.PrintAt(21, 10, "    Press any key to back to main menu");
    console.ReadKey();
    return;
  }
  const SolverAnswer answer = ReadSolution(pc.Folder);
  if (!answer.Solved()) {
    console.Alert("No real solution to search from: " + answer.Failure);
    return;
  }
  const int count = model.VariableCount;
  // The loops below use one index for the answer, the crops, the ranges and the quantities, so all
  // counts have to agree. If a crop was added after an LP run for 3 crops, the counts are 3 and 4
  // and the search is refused.
  if (std::ssize(answer.Values) != count || count != data.CropCount()) {
    console.Alert("The model files are for " + std::to_string(count) + " crops, not for " +
                  std::to_string(data.CropCount()) + ": run LP again");
    return;
  }
  if (!model.Maximise || std::ranges::any_of(model.Rows, [](const ModelRow& row) {
        return row.Sense != RowSense::kAtMost;
      })) {
    console.Alert("The search takes only a maximisation with <= rows");
    return;
  }
  model.Objective = Objective(data);  // Follows a gross margin edited since the LP run.

  DrawMenuScreen(console, {.Header = ProgramHeader("using  SEARCH  method"), .Tag = "[Op-7]"});
  console.PrintAt(10, 12, "Number of unknown (Type of Crops) : " + FreeForm(count));
  std::vector<SearchRange> ranges;
  ranges.reserve(count);
  for (int crop = 0; crop < count; ++crop)
    ranges.push_back(AskRange(console, data.Crops[crop].Name, ToSingle(answer.Values[crop])));
  console.SetColour(kBlack + kBlink, kLightGrey);
  console.PrintAt(24, 55, "SEARCHING..");
  console.SetColour(kLightGrey, kBlack);
  console.Refresh();

  // Only Escape stops the search; without a key, or with another one, it goes on.
  const auto stop = [&] {
    const std::optional<Key> key = console.PollKey();
    return key && key->Ascii == kEscape;
  };
  const std::optional<SearchPoint> best = SearchBestPoint(model, ranges, stop);
  if (!best) {
    console.Alert("No point of these ranges meets every constraint");
    return;
  }
  for (int crop = 0; crop < count; ++crop) data.Quantities[crop] = best->Quantities[crop];
  ShowResults(console, data);
}

}  // namespace greenhouse::scheduling
