/*
 * Lets the user try the random generator: RunRandomGeneratorTest asks for a distribution, its
 * parameters and the number of trials, then passes one sample to ShowSample. That draws a graph
 * and, after a key, prints the same sample as a paged table. The mean and the deviation live for
 * one test, whereas the trial count and ShowsSamples stay in the SimulationData shared with the
 * rest of the program.
 */
#include "simulation/random_generator_screen.h"

#include <algorithm>
#include <string>

#include "common/header_box.h"
#include "common/menus.h"
#include "common/value_entry.h"
#include "simulation/menu_screens.h"
#include "text/mask.h"
#include "text/numbers.h"

namespace greenhouse::simulation {
namespace {

// Horizontally the window counts outcomes, vertically draws. The counts are therefore plotted as
// they are, while probabilities are multiplied by the number of draws to lay the expected curve
// over them.
void DrawSampleGraph(Graphics& graphics, const Sample& sample) {
  const OutcomeTable& table = sample.Table;
  const auto last = static_cast<float>(table.Last);
  // Integer division: 30 outcomes after the first give a margin of 6 and a window from -6 to 36,
  // while fewer than 5 give no margin.
  const int margin_outcomes = table.Last / 5;
  const auto margin = static_cast<float>(margin_outcomes);
  const float top = static_cast<float>(table.Draws) * table.Peak;
  // A table of one outcome, or of no probability, still gets a window with room in it.
  const float height = top > 0 ? top : 1;
  // With outcome 0 alone both terms are 0, and the window runs from -1 to 1 instead of having no
  // width.
  const float width = last + 2 * margin > 0 ? margin : 1;
  graphics.SetWindow({-width, -0.1F * height}, {last + width, 1.5F * height});

  graphics.DrawLine({0, 0}, {last, 0});
  graphics.DrawLine({0, 0}, {0, top});
  for (int j = 1; j <= table.Last; ++j)
    graphics.DrawLine({static_cast<float>(j), table.Peak}, {static_cast<float>(j), 0});
  for (int j = 1; j <= 10; ++j) {
    const float y = static_cast<float>(j) * top / 10;
    graphics.DrawLine({-margin / 10, y}, {margin / 10, y});
  }
  const auto draws = static_cast<float>(table.Draws);
  // Stops one short of Last because a segment also reads outcome j + 1.
  for (int j = 1; j < table.Last; ++j) {
    graphics.DrawLine({static_cast<float>(j), draws * table.Probability[j]},
                      {static_cast<float>(j + 1), draws * table.Probability[j + 1]});
  }
  for (int i = 0; i <= table.Last; ++i) {
    if (sample.Counts[i] == 0) continue;
    graphics.DrawLine({static_cast<float>(i), 0},
                      {static_cast<float>(i), static_cast<float>(sample.Counts[i])});
  }
}

void ShowTableHeader(Console& console, int draws) {
  DrawHeaderBox(console, {"MONTE CARLO outcomes after <" + SignedText(draws) + " > trials",
                          "random number generator based on given probability distribution"});
  console.PrintAt(8, 5, "                 RELATIVE FREQUENCY");
  console.PrintAt(9, 5, "EVENT  FREQUENCY     PROBABILITY       PROB(EXPECT)    LOWER    UPPER");
  console.PrintAt(10, 5, "-----  ---------     -----------       ------------    -----    -----");
  // Leaves the cursor on the first table row; ShowSampleTable takes its row from there.
  console.Locate(11, 1);
}

void ShowSampleTable(Console& console, const Sample& sample) {
  const OutcomeTable& table = sample.Table;
  const auto draws = static_cast<float>(table.Draws);
  ShowTableHeader(console, table.Draws);
  for (int i = 0; i <= table.Last; ++i) {
    const auto count = static_cast<float>(sample.Counts[i]);
    // The row is kept in the console's cursor. The event column shows the value an outcome stands
    // for, not its index: with First 20 and Step 2, outcome 15 is printed as 50.
    console.PrintAt(
        console.Row(), 5,
        FormatMask("#####  #####.##       ###.#####         ###.#####       ####     #### ",
                   table.ValueOf(i), count, count / draws, table.Probability[i], table.Lower[i],
                   table.Upper[i]));
    console.Locate(console.Row() + 1, 1);
    // Rows 11 to 21 hold 11 outcomes a page, so a full table of 31 takes pages of 11, 11 and 9.
    // The new header moves the cursor back to row 11.
    if (console.Row() >= 22) {
      WaitForAnyKey(console);
      ShowTableHeader(console, table.Draws);
    }
  }
  console.PrintAt(console.Row() + 1, 1, "# OF TRIALs " + FreeForm(sample.Counted));
  console.PrintAt(console.Row(), 30, "EXPECTED VALUE = " + FreeForm(sample.Result));
  WaitForAnyKey(console);
}

/// Shows the old value after the label, and asks with the "? " over the blank before it.
void AskTestValue(Console& console, int row, std::string_view label, float& value,
                  const Limits& limits) {
  ShowValueToEdit(console, row, 1, label, value);
  EditNumber(console, value, limits);
}

}  // namespace

void ShowSample(Console& console, const Sample& sample, GraphicsMode mode) {
  Graphics& graphics = console.SetGraphicsMode(mode);
  DrawSampleGraph(graphics, sample);
  console.PrintAt(1, 1, FormatMask("expected  mean  =  ######.####", sample.Table.Mean));
  console.PrintAt(2, 1, FormatMask("simulated mean  =  ######.####", sample.Result));
  console.PrintAt(3, 1, FormatMask("number of trial =  ######", sample.Table.Draws));
  console.ReadKey();
  // Back to text before the table is printed. The graphics reference is not used after this point.
  console.SetTextMode();
  ShowSampleTable(console, sample);
}

void RunRandomGeneratorTest(Console& console, SimulationData& data, RandomSource& random) {
  ShowMenuScreen(console, MenuScreen::kGeneratorTest);
  const int choice = SelectMenuOption(console, 2);
  // Leaves before anything in data has changed.
  if (choice == 0) return;
  const Distribution kind = choice == 1 ? Distribution::kPoisson : Distribution::kNormal;
  ClearScreenRows(console, 21, 3);
  float mean = 10;
  float std_dev = 1;
  if (kind == Distribution::kPoisson) {
    AskTestValue(console, 22, " MEAN  of POISSON DISTRIBUTION  = ", mean, kNotNegative);
  } else {
    AskTestValue(console, 22, " MEAN  of NORMAL DISTRIBUTION  = ", mean, kAnyValue);
    AskTestValue(console, 23, "        STANDARD DEVIATION , σ = ", std_dev, kNotNegative);
  }
  data.ShowsSamples = true;
  // Offers 100 anew at every test, whatever count was set before.
  data.Trials = 100;
  // The trial count is asked on row 22 as well, so the earlier prompts have to go first.
  ClearScreenRows(console, 21, 3);
  // The entry routine edits a float, so the count makes a round trip through one.
  auto trials = static_cast<float>(data.Trials);
  AskTestValue(console, 22, " number of trial for each expected value  = ", trials, kDrawCount);
  data.Trials = ToInt(trials);
  // A normal distribution without spread has nothing to draw. The trial count typed above is
  // already stored by then. The kind is tested too, although a Poisson test leaves std_dev at 1.
  if (kind == Distribution::kNormal && std_dev == 0) return;
  ShowSample(console, MonteCarloSample(kind, mean, std_dev, data.Trials, random), data.GraphMode);
}

}  // namespace greenhouse::simulation
