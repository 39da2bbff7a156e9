/*
 * Runs the screens on which the layout, potting machine, operation time and worker data are
 * edited, and writes the matching data file where there is one and something changed. The menu
 * works on floats, so its items point straight at the floats in the data, or at float copies of
 * the integer counts, which callbacks round and store. Lists with a value for each row go through
 * `RowPages`, and the work sequence through a grid addressed by X and Y. The edits change the data
 * itself, and the flag passed up from the nested editors decides whether a file is written.
 */
#include "simulation/editors.h"

#include <array>
#include <string>

#include "common/header_box.h"
#include "common/menus.h"
#include "common/value_entry.h"
#include "common/value_menu.h"
#include "simulation/data_files.h"
#include "simulation/menu_screens.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace greenhouse::simulation {
namespace {

// Two columns of `kRowsInColumn`; the row formulas below rely on that.
constexpr int kRowsOnPage = 20;
constexpr int kRowsInColumn = 10;
constexpr int kStepsOnGridLine = 5;

/// An integer in the data, typed as a real into its copy and rounded back.
class CountCopy {
 public:
  explicit CountCopy(int& count) : count_(count), copy_(static_cast<float>(count)) {}
  // The menu's items keep this pointer, so the object must stay where it is until the menu ends.
  float* Value() { return &copy_; }
  // Puts the rounded figure into the copy as well, so that the two agree: 3.6 typed gives 4 in
  // both.
  void StoreRounded() {
    count_ = ToInt(copy_);
    copy_ = static_cast<float>(count_);
  }

 private:
  int& count_;
  float copy_;
};

bool RunEditor(Console& console, MenuScreen menu, std::span<const ValueMenuItem> items) {
  return RunValueMenu(console, {.DrawHeader = [&] { DrawMenuHeader(console, menu); },
                                .FirstRow = FirstOptionRow(menu),
                                .Items = items});
}

struct RowPageTexts {
  TitleLines Title;
  std::string_view Question;
  std::string_view RowLabel;
  Limits Range;
  bool Distances = false;  ///< Asks to check them against the bench length and aisle width.
  bool WholeNumbers = false;
};

/// One value for each row, shown twenty to a page and edited a column at a time.
class RowPages {
 public:
  // `texts` is kept by reference, which holds as the callers keep it in a local variable until
  // `Edit` returns.
  RowPages(Console& console, int row_count, const RowPageTexts& texts)
      : console_(console), row_count_(row_count), texts_(texts) {}

  // `value_of` is called with rows from 1 up to the row count and must return a reference to
  // storage that lasts, since the edit is made through it.
  bool Edit(const std::function<float&(int row)>& value_of);

 private:
  void ShowPage(int page, const std::function<float&(int row)>& value_of);
  Key AskToEdit();
  void EditColumn(int page, int column, const std::function<float&(int row)>& value_of);

  Console& console_;
  int row_count_;
  const RowPageTexts& texts_;
  bool changed_ = false;
};

int LabelColumn(int column) { return column == 0 ? 15 : 40; }
int ValueColumn(int column) { return column == 0 ? 30 : 55; }

/// A value up to the next column's label, or to the end of the row.
std::string ValueField(float value, int column) {
  // For the left column this is 40 - 30 = 10 characters, so that a long figure does not run into
  // the label at column 40.
  const int width =
      column == 0 ? LabelColumn(1) - ValueColumn(0) : Screen::kColumns + 1 - ValueColumn(1);
  return FreeFormWithin(value, width);
}

void RowPages::ShowPage(int page, const std::function<float&(int row)>& value_of) {
  for (int line = 1; line <= kRowsInColumn; ++line) {
    for (int column = 0; column < 2; ++column) {
      const int row = kRowsOnPage * page + kRowsInColumn * column + line;
      const int screen_row = 9 + line;
      if (row > row_count_) {
        // Blanks out what the page before left here, as the last page may be partly filled; 25
        // characters from column 15 end just before the right label.
        console_.PrintAt(screen_row, LabelColumn(column), Blanks(column == 0 ? 25 : 39));
        continue;
      }
      console_.PrintAt(screen_row, LabelColumn(column),
                       Fit(std::string(texts_.RowLabel) + FreeForm(row), 15));
      console_.PrintAt(screen_row, ValueColumn(column), ValueField(value_of(row), column));
    }
  }
}

Key RowPages::AskToEdit() {
  ClearScreenRows(console_, 20, 4);
  if (!texts_.Distances)
    return AskKey(console_, 23, 10,
                  "about No. of benches in each row: <E>dit, <Enter> to continue ");
  console_.PrintAt(21, 10, "To keep it consistant, you should check with the Bench Length ");
  console_.PrintAt(22, 10, "and Aisle Width  before you make any changes.");
  return AskKey(console_, 24, 10, "*** about Distance in mainpath : <E>dit, <Enter> to continue ");
}

void RowPages::EditColumn(int page, int column, const std::function<float&(int row)>& value_of) {
  for (int line = 1; line <= kRowsInColumn; ++line) {
    const int row = kRowsOnPage * page + kRowsInColumn * column + line;
    if (row > row_count_) return;
    float& value = value_of(row);
    console_.Locate(9 + line, ValueColumn(column) - 1);
    // `|=` calls the editor whatever the flag already holds; `||` would skip it after the first
    // change.
    changed_ |= EditNumber(console_, value, texts_.Range);
    if (texts_.WholeNumbers) value = static_cast<float>(ToInt(value));
    // Clears the typed text before the figure is shown again: from column 29, 11 characters reach
    // column 39 and leave the right label alone.
    console_.PrintAt(9 + line, ValueColumn(column) - 1, Blanks(column == 0 ? 11 : 26));
    console_.PrintAt(9 + line, ValueColumn(column) - 1, " " + ValueField(value, column));
  }
}

bool RowPages::Edit(const std::function<float&(int row)>& value_of) {
  DrawHeaderBox(console_, texts_.Title);
  console_.PrintAt(8, 1, texts_.Question);
  // Rounds up: 21 rows give 40 / 20 = 2 pages, 20 rows give 1, and 0 rows give none.
  const int pages = (row_count_ + kRowsOnPage - 1) / kRowsOnPage;
  for (int page = 0; page < pages; ++page) {
    ShowPage(page, value_of);
    if (AskToEdit().Upper() != 'E') continue;
    EditColumn(page, 0, value_of);
    EditColumn(page, 1, value_of);
  }
  WaitForAnyKey(console_);
  return changed_;
}

/// The layout list: the counts are edited as reals and rounded.
struct LayoutCopies {
  explicit LayoutCopies(SectionLayout& layout)
      : BenchLength(layout.BenchLength),
        PerRow(layout.BenchesPerRow),
        Rows(static_cast<float>(layout.RowCount)) {}
  CountCopy BenchLength;
  CountCopy PerRow;
  float Rows;
};

int GridLines(const WorkPlan& work) {
  return (work.RowsToHandle + kStepsOnGridLine - 1) / kStepsOnGridLine;
}

void ShowGridCell(Console& console, const WorkPlan& work, int step) {
  const int line = step / kStepsOnGridLine + 1;
  const int place = step % kStepsOnGridLine;
  console.PrintAt(line + 5, 13 * place + 10, Fit("row " + SignedText(work.Sequence[step]), 13));
}

void ShowGrid(Console& console, const WorkPlan& work) {
  console.Clear();
  console.PrintAt(2, 1, "Edit the sequence of the row number for worker to work on");
  for (int place = 0; place < kStepsOnGridLine; ++place) {
    console.PrintAt(4, 13 * place + 10, "Y=" + FreeForm(place));
    console.PrintAt(5, 13 * place + 10, "------------");
  }
  // X counts from 1 and Y from 0, so the cell 2-0 is step 5.
  for (int line = 1; line <= GridLines(work); ++line)
    console.PrintAt(line + 5, 1, "X=" + FreeForm(line) + "->");
  for (int step = 0; step < work.RowsToHandle; ++step) ShowGridCell(console, work, step);
}

bool EditGridCell(Console& console, WorkPlan& work, int step) {
  auto row = static_cast<float>(work.Sequence[step]);
  // The cursor goes to the blank after the word "row" in the cell that `ShowGridCell` draws;
  // drawing the cell again afterwards replaces the typed text with the rounded number.
  console.Locate(step / kStepsOnGridLine + 6, 13 * (step % kStepsOnGridLine) + 13);
  const bool typed = EditNumber(console, row, kRowNumber);
  work.Sequence[step] = ToInt(row);
  ShowGridCell(console, work, step);
  return typed;
}

/// The questions under the grid, a row lower where the grid reaches row 21.
int PromptRow(const WorkPlan& work, int row) { return GridLines(work) + 5 < row ? row : row + 1; }

bool EditSelectedCells(Console& console, WorkPlan& work) {
  const int lines = GridLines(work);
  const int row = PromptRow(work, 21);
  bool changed = false;
  while (true) {
    ClearScreenRows(console, row + 1, 2);
    console.PrintAt(row + 1, 10, "Enter the X sequence number to EDIT, <0> to exit ");
    // Starts at 0, so an entry that leaves it as it is ends the editing too.
    float line = 0;
    EditNumber(console, line, WholeNumber(0, lines));
    if (line == 0) return changed;
    const int first = kStepsOnGridLine * (ToInt(line) - 1);
    console.PrintAt(row + 2, 10, "Enter the Y sequence number to EDIT ");
    float place = 0;
    // The last line may be short: with 12 steps and X = 3, 2 steps are left, so Y goes from 0 to 1
    // and the index stays within the steps in use.
    EditNumber(console, place,
               WholeNumber(0, std::min(kStepsOnGridLine, work.RowsToHandle - first) - 1));
    changed |= EditGridCell(console, work, first + ToInt(place));
  }
}

}  // namespace

bool EditMainpathDistances(Console& console, SectionLayout& layout) {
  const RowPageTexts texts = {
      .Title = {"Transport Distance (in meter)", "    measured along the MAINPATH     "},
      .Question = "   What's the distance  from the entrance of mainpath to each row ",
      .RowLabel = "|TO row",
      .Range = kNotNegative,
      .Distances = true};
  return RowPages(console, layout.RowCount, texts).Edit([&](int row) -> float& {
    return layout.RowDistance[row - 1];
  });
}

bool EditBenchesPerRow(Console& console, SectionLayout& layout) {
  const RowPageTexts texts = {.Title = {"Number of benches (integer)", "in each ROW"},
                              .Question = "How many benches are there in each ROW ?",
                              .RowLabel = "|in row",
                              .Range = kRowBenchCount,
                              .WholeNumbers = true};
  // The editor needs float references and the benches are integers, so they are edited in this
  // array and put back afterwards. The whole array is filled and put back, not just the rows in
  // use, so the rows beyond the row count keep their benches.
  std::array<float, kMostRows> counts{};
  for (int row = 0; row < kMostRows; ++row)
    counts[row] = static_cast<float>(layout.RowBenches[row]);
  const bool changed = RowPages(console, layout.RowCount, texts).Edit([&](int row) -> float& {
    return counts[row - 1];
  });
  for (int row = 0; row < kMostRows; ++row) layout.RowBenches[row] = ToInt(counts[row]);
  return changed;
}

void EditLayoutData(Pc& pc, SimulationData& data) {
  SectionLayout& layout = data.Layout;
  // Must outlive the menu, whose items point into it and whose callbacks use it.
  LayoutCopies copies(layout);
  bool changed = false;
  const std::array items = {
      ValueMenuItem{"1. transp. distance in SHED,      m", &layout.ShedDistance, kNotNegative},
      ValueMenuItem{.Label = "2. Length of bench,               m",
                    .Value = copies.BenchLength.Value(),
                    .Range = kBenchLength,
                    .OnChange = [&] { copies.BenchLength.StoreRounded(); }},
      ValueMenuItem{"3. Width  of bench,               m", &layout.BenchWidth, kNotNegative},
      ValueMenuItem{"4. Width  of aisle between rows,  m", &layout.AisleWidth, kNotNegative},
      ValueMenuItem{.Label = "5. number of Benches/row  <*  detail> ",
                    .Value = copies.PerRow.Value(),
                    .Range = kBenchCount,
                    .Detail = [&] { changed |= EditBenchesPerRow(pc.Console, layout); },
                    .OnChange = [&] { copies.PerRow.StoreRounded(); }},
      ValueMenuItem{.Label = "6. total number of Rows   <*  detail> ",
                    .Value = &copies.Rows,
                    .Range = kRowCount,
                    .Detail = [&] { changed |= EditMainpathDistances(pc.Console, layout); },
                    .OnChange =
                        [&] {
                          SetRowCount(layout, ToInt(copies.Rows));
                          // Read back from the layout, so that the menu holds the count that was
                          // in fact set.
                          copies.Rows = static_cast<float>(layout.RowCount);
                        }},
  };
  // The detail editors set the flag while the menu runs, and `|=` reads it after the call, so a
  // change made in a detail screen alone still gets the file written.
  changed |= RunEditor(pc.Console, MenuScreen::kLayout, items);
  if (changed) WriteLayoutFile(pc.Folder, data);
}

void EditPottingMachineData(Console& console, SimulationData& data) {
  PottingMachine& potting = data.Potting;
  const std::array items = {
      ValueMenuItem{"1. MEAN speed of Potting Machine,    cmin/bench  ", &potting.Mean,
                    kNotNegative},
      ValueMenuItem{"2. STD. DEV. of Potting Machine,     cmin/bench  ", &potting.StdDev,
                    kNotNegative},
      ValueMenuItem{"3. probability of machine's failure, (out of 1000)", &potting.FailureChance,
                    kChance},
      ValueMenuItem{"4. required MEAN Repair Time,        cmin   ", &potting.RepairMean,
                    kNotNegative},
      ValueMenuItem{"5. STD. DEV. of Repair Rime,         cmin   ", &potting.RepairStdDev,
                    kNotNegative},
  };
  // The result is not used: there is no data file for these figures among the three, so they stay
  // in `data`.
  RunEditor(console, MenuScreen::kPottingMachine, items);
}

void EditOperationTimeData(Pc& pc, SimulationData& data) {
  OperationTimes& times = data.Operation;
  const std::array items = {
      ValueMenuItem{"1. transp. speed in SHED w/   LOADed CART, m/cmin", &times.Speed[kShedLoaded],
                    kSpeed},
      ValueMenuItem{"2. transp. speed in SHED w/ unLOADed CART, m/cmin",
                    &times.Speed[kShedUnloaded], kSpeed},
      ValueMenuItem{"3. transp. speed in MAINPATH w/   LOADed CART", &times.Speed[kMainpathLoaded],
                    kSpeed},
      ValueMenuItem{"4. transp. speed in MAINPATH w/ unLOADed CART",
                    &times.Speed[kMainpathUnloaded], kSpeed},
      ValueMenuItem{"5. transp. speed in AISLE    w/   BENCH", &times.Speed[kAisleLoaded], kSpeed},
      ValueMenuItem{"6. transp. speed in AISLE    w/o  BENCH", &times.Speed[kAisleEmpty], kSpeed},
      ValueMenuItem{"7. time required for 1st RELOCATION,      cmin ", &times.RelocationMean[0],
                    kNotNegative},
      ValueMenuItem{"8. time required for 2nd RELOCATION,      cmin ", &times.RelocationMean[1],
                    kNotNegative},
      ValueMenuItem{"9. STD. DEV. for  1st RELOCATION time,    cmin ", &times.RelocationStdDev[0],
                    kNotNegative},
      ValueMenuItem{"A. STD. DEV. for  2nd RELOCATION time,    cmin ", &times.RelocationStdDev[1],
                    kNotNegative},
  };
  if (RunEditor(pc.Console, MenuScreen::kOperationTime, items)) WriteTimeDataFile(pc.Folder, data);
}

void EditWorkerData(Pc& pc, SimulationData& data) {
  CountCopy workers(data.Work.Workers);
  CountCopy per_row(data.Layout.BenchesPerRow);
  auto rows = static_cast<float>(data.Work.RowsToHandle);
  bool changed = false;
  // Shared by two items: it runs after an answer to the number of rows, when the sequence may have
  // a new length, and as the detail of item 4.
  const auto edit_sequence = [&] { changed |= EditWorkSequence(pc.Console, data.Work); };
  const std::array items = {
      ValueMenuItem{.Label = "1. number of WORKERs",
                    .Value = workers.Value(),
                    .Range = kWorkerCount,
                    .OnChange = [&] { workers.StoreRounded(); }},
      ValueMenuItem{.Label = "2. number of BENCHes/ROW",
                    .Value = per_row.Value(),
                    .Range = kBenchCount,
                    .OnChange =
                        [&] {
                          per_row.StoreRounded();
                          // Comes after the rounded count is stored, since it works from the
                          // layout that the count is stored in.
                          RecomputeRowDefaults(data.Layout);
                        }},
      ValueMenuItem{.Label = "3. number of ROWS of BENCHes to handle ",
                    .Value = &rows,
                    .Range = kRowCount,
                    .OnChange =
                        [&] {
                          SetStepCount(data.Work, ToInt(rows));
                          rows = static_cast<float>(data.Work.RowsToHandle);
                        },
                    .AfterAnswer = edit_sequence},
      ValueMenuItem{.Label = "4. about WORK SEQUENCE   <*  detail>", .Detail = edit_sequence},
  };
  changed |= RunEditor(pc.Console, MenuScreen::kWorkers, items);
  if (changed) WriteSequenceFile(pc.Folder, data);
}

bool EditWorkSequence(Console& console, WorkPlan& work) {
  bool changed = false;
  while (true) {
    // Drawn anew on every pass, as the questions and answers of the last pass are still on the
    // screen.
    ShowGrid(console, work);
    const int row = PromptRow(work, 21);
    ClearScreenRows(console, row, 3);
    console.PrintAt(row, 15, "sequence : X-Y from 1-0,1-1,1,1-2,.,2-0,2-1,2-2,..");
    const Key key = AskKey(console, row + 2, 15, "<E>dit, <Enter> to continue ");
    if (key.Ascii == kEnter) return changed;
    // Enter is the way out; a key other than E asks again.
    if (key.Upper() != 'E') continue;
    ClearScreenRows(console, row + 2, 1);
    const Key how =
        AskKey(console, row + 2, 15, "1) Go through all sequence or 2) Select by X-Y number ");
    // An answer other than 1 or 2 edits nothing and returns to the grid.
    if (how.Ascii == '1') {
      for (int step = 0; step < work.RowsToHandle; ++step)
        changed |= EditGridCell(console, work, step);
    }
    if (how.Ascii == '2') changed |= EditSelectedCells(console, work);
  }
}

}  // namespace greenhouse::simulation
