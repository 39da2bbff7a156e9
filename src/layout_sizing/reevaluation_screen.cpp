#include "layout_sizing/reevaluation_screen.h"

#include <algorithm>

#include "common/header_box.h"
#include "common/menus.h"
#include "common/value_entry.h"
#include "text/mask.h"

namespace greenhouse::layout_sizing {
namespace {

constexpr int kPromptRow = 23;

Key AskOnPromptRow(Console& console, std::string_view prompt) {
  ClearScreenRows(console, kPromptRow, 2);
  return AskKey(console, kPromptRow, 15, prompt);
}

std::string GreenhouseLine(int number, const GreenhouseRecord& house,
                           const std::optional<GreenhouseResult>& result) {
  if (!result) {
    return FormatMask("  No. ###   has no ", number) + (HasSize(house) ? "speeds" : "size") +
           " yet and is left out of the sums";
  }
  const LayoutResult& layout = result->Layout;
  return FormatMask("  No. ###   type ##   ###.##     ########.##  #######.##    #######.##  ",
                    number, layout.LayoutType, layout.UtilisationPercent(), result->LossArea,
                    layout.TransportMinutes(), layout.RelocationMinutes());
}

void ShowReevaluation(Console& console, const LayoutData& data, const Reevaluation& result) {
  const ReevaluationRun& sums = result.Sums;
  PrintLineList(console, 7, 5,
                {FormatMask(" BENCH SIZE (X x A) = (###.## x ###.##) ", sums.BenchSize.Length,
                            sums.BenchSize.Width),
                 " GREENHOUSE  LAYOUT  SPA.UTIL.  LOSS.AREA    TOT.TRA.TIME  TOT.REL.TIME ",
                 "                        %         sq m          min            min     ",
                 " ---------- -------- ---------- ----------- ------------- -------------"});
  for (int i = 0; i < data.GreenhouseCount; ++i) {
    console.PrintAt(12 + i, 5, GreenhouseLine(i + 1, data.Greenhouses[i], result.Greenhouses[i]));
  }
  console.PrintAt(std::min(13 + data.GreenhouseCount, kPromptRow - 1), 33,
                  FormatMask("SUM : #######.##  #######.##    #######.## ", sums.LossArea,
                             sums.TransportMinutes, sums.RelocationMinutes));
}

/// The sizing tools go on with the greenhouse that was evaluated last.
void TakeAsWorkingHouse(const GreenhouseRecord& house, GreenhouseRecord& working) {
  const GreenhouseRecord before = working;
  working = house;
  working.LayoutType = SetLayoutTypeFactors(house.LayoutType).Type;
  working.ShedWidth = before.ShedWidth;
  for (int i = house.Relocation.InUse(); i < kMostRelocations; ++i) {
    working.Relocation.Times[i] = before.Relocation.Times[i];
  }
}

void ReevaluateSelectedBench(Console& console, LayoutData& data) {
  const Reevaluation result = ReevaluateBench(data.SelectedBench, data.GreenhousesInUse());
  data.Reevaluations[data.ReevaluationCounter - 1] = result.Sums;
  data.Working.BenchSize = data.SelectedBench;
  for (int i = 0; i < data.GreenhouseCount; ++i) {
    if (result.Greenhouses[i]) TakeAsWorkingHouse(data.Greenhouses[i], data.Working.House);
  }
  ShowReevaluation(console, data, result);
}

void AskNewBench(Console& console, LayoutData& data) {
  Bench& bench = data.Working.BenchSize;
  for (const Field& field :
       {Field{"WHAT's X VALUE (length of the bench) : ", &bench.Length, kDivisor},
        Field{"WHAT's A VALUE (width  of the bench) : ", &bench.Width, kDivisor}}) {
    ClearScreenRows(console, kPromptRow, 2);
    ShowValueToEdit(console, kPromptRow, 15, field.Label, *field.Value);
    EditNumber(console, *field.Value, field.Range);
  }
  data.SelectedBench = bench;
  data.ReevaluationCounter = std::min(data.ReevaluationCounter + 1, kMostRuns);
}

void ShowSummary(Console& console, const LayoutData& data) {
  DrawHeaderBox(console, {"SUMMARY of ALL RE-EVALUATION RUN "});
  PrintLineList(console, 8, 10,
                {" RUN    BENCH SIZE     TOTAL_LOSS_AREA   TOTAL_TRANSP_TIME",
                 "          (X x A)           <sq m>             <min> ",
                 " ----- -------------   ---------------  ------------------ "});
  for (int i = 0; i < data.ReevaluationCounter; ++i) {
    const ReevaluationRun& run = data.Reevaluations[i];
    console.PrintAt(
        11 + i, 10,
        FormatMask("  ##    ###.## x ###.##  #########.##       ########.## ", i + 1,
                   run.BenchSize.Length, run.BenchSize.Width, run.LossArea, run.TransportMinutes));
  }
}

/// 0 for no selection.
int AskRunNumber(Console& console, const LayoutData& data) {
  while (true) {
    const int number =
        AskOnPromptRow(console, "input No. to select or press <ENTER> to continue").Digit();
    if (number == 0 || data.Reevaluations[number - 1].BenchSize.Exists()) return number;
    console.Refuse("That run holds no bench");
  }
}

void SelectBench(Console& console, LayoutData& data) {
  const int number = AskRunNumber(console, data);
  Bench& bench = data.SelectedBench;
  if (number > 0) bench = data.Reevaluations[number - 1].BenchSize;
  ClearScreenRows(console, kPromptRow, 1);
  AskKey(console, kPromptRow, 12,
         number > 0 ? FormatMask("select run ###, new bench size is  (###.##x###.##)  ", number,
                                 bench.Length, bench.Width)
                    : FormatMask("no selection here, CURRENT bench size is (###.##x###.##)  ",
                                 bench.Length, bench.Width));
}

}  // namespace

void ReevaluateBenchOverGreenhouses(Console& console, LayoutData& data) {
  while (true) {
    DrawHeaderBox(console, {"RE-EVALUATION of BENCH SIZE due to ALL GREENHOUSEs"});
    if (data.SelectedBench.Exists()) {
      ReevaluateSelectedBench(console, data);
      if (AskOnPromptRow(console, "TRY ANOTHER BENCH SIZE  <Y/N> ? ").Upper() == 'N') break;
    } else {
      console.Beep();
      console.PrintAt(kPromptRow, 15, "---You need to select ONE type of BENCH.---");
      if (AskKey(console, 24, 15, "<B>ack to MAIN MENU or <C>ontinue : <B/C> ? ").Upper() == 'B')
        return;
    }
    AskNewBench(console, data);
  }
  if (AskOnPromptRow(console, "SUMMARY of ALL RE-EVALUATION RUN <Y/N> ? ").Upper() != 'N')
    ShowSummary(console, data);
  SelectBench(console, data);
}

}  // namespace greenhouse::layout_sizing
