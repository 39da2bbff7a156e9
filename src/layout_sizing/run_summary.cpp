#include "layout_sizing/run_summary.h"

#include <algorithm>
#include <array>
#include <string>

#include "common/header_box.h"
#include "common/menus.h"
#include "common/value_entry.h"
#include "layout_sizing/prompts.h"
#include "text/errors.h"
#include "text/mask.h"
#include "text/numbers.h"

namespace greenhouse::layout_sizing {
namespace {

constexpr int kHeadingRow = 10;
constexpr int kFirstRunRow = 13;
constexpr int kHighestDigit = 9;

void ShowLayoutPage(Console& console, const LayoutData& data) {
  DrawHeaderBox(console, FamilyHeader("Summary (up to 10) and SELECT BENCH"));
  PrintLineList(console, kHeadingRow, 1,
                {" RUN-GH--BCH SIZE----GH SIZE--TOT--#of-#bch--Space--TTTime--TRTime---TOPTime ",
                 "    type  X x A       L'x W' # bch row /row  Util%  <min>   <min>     <min>  ",
                 " --- -- ----------- -------- ----- --- ----  ----- -------- -------- --------"});
  MaskTable table;
  for (int i = 0; i < data.RunCounter; ++i) {
    const SizingRunRecord& run = data.Runs[i];
    table.Add(" ## ## ##.###x##.### ###x### ####  ###  ##   ##.## #####.## #####.## #####.##",
              i + 1, run.LayoutType, run.BenchSize.Length, run.BenchSize.Width, run.RealLength,
              run.RealWidth, run.Benches, run.Rows, run.BenchesPerRow, run.UtilisationPercent(),
              run.TransportMinutes(), run.RelocationMinutes(),
              ShownSum(std::array{run.TransportMinutes(), run.RelocationMinutes()}));
  }
  int row = kFirstRunRow;
  for (const std::string& line : table.Lines()) console.PrintAt(row++, 1, line);
}

void ShowPenaltyPage(Console& console, const LayoutData& data) {
  ClearScreenRows(console, kHeadingRow, 3 + kMostRuns);
  PrintLineList(console, kHeadingRow, 1,
                {" RUN-GH------BCH SIZE--------PENALTY due to SU. and total OP. time ------",
                 "     type      X x A      SU.%  penalty$   TOPT    penalty$      sum$ ",
                 " --- ----  ------------- ----- ---------- --hrs-- ---------- ------------"});
  MaskTable table;
  for (int i = 0; i < data.RunCounter; ++i) {
    const SizingRunRecord& run = data.Runs[i];
    const Penalty cost = RunPenalty(run, data.Runs.front(), data.Working.House, data.Penalties);
    table.Add(" ##   ##   ##.###x##.### ##.## ########## ####.##  ######### ########### ", i + 1,
              run.LayoutType, run.BenchSize.Length, run.BenchSize.Width, run.UtilisationPercent(),
              cost.Space, run.OperatingMinutes() / 60, cost.Time,
              ShownSum(std::array{cost.Space, cost.Time}));
  }
  int row = kFirstRunRow;
  for (const std::string& line : table.Lines()) console.PrintAt(row++, 1, line);
}

/// Nothing when the user wants the first page again.
std::optional<SizingRunRecord> SelectRun(Console& console, const LayoutData& data) {
  while (true) {
    ClearScreenRows(console, 23, 1);
    const Key key = AskKey(console, 23, 5,
                           "input <No> to select bench size or press <B>ack to previous page  ");
    if (key.Upper() == 'B') return std::nullopt;
    const int number = key.Digit();
    if (number == 0) continue;
    if (number > data.RunCounter) {
      console.Refuse(data.RunCounter == 1
                         ? "Only run 1 is shown"
                         : "Only runs 1 to " + std::to_string(data.RunCounter) + " are shown");
      continue;
    }
    const SizingRunRecord& run = data.Runs[number - 1];
    if (run.HoldsBenches()) {
      console.PrintAt(23, 70, std::to_string(number));
      return run;
    }
    console.Refuse("That run holds no bench");
  }
}

}  // namespace

void SummarizeRunsAndSelectBench(Console& console, LayoutData& data) {
  const auto selectable = std::span(data.Runs).first(std::min(data.RunCounter, kHighestDigit));
  if (std::ranges::none_of(selectable, &SizingRunRecord::HoldsBenches)) {
    throw ValueError("No run holds a bench to select: use tool 1 or 2 first");
  }

  std::optional<SizingRunRecord> selected;
  while (!selected) {
    ShowLayoutPage(console, data);
    Pause(console);
    ShowPenaltyPage(console, data);
    selected = SelectRun(console, data);
  }
  data.SelectedBench = selected->BenchSize;
  data.RunCounter = 0;
  RecordRun(data, *selected);
}

void EditPenaltyParameters(Console& console, PenaltyParameters& parameters) {
  constexpr int kFirstRow = 12;
  const std::array fields = {
      Field{"1.  Net profit per unit area,   <$/sq m>      ", &parameters.NetProfit, kAmount},
      Field{"2.  Wages  (labor cost),        < $/hr >      ", &parameters.Wages, kAmount},
      Field{"3.  Frequency of operation, <input+output+..> ", &parameters.Frequency, kAmount},
      Field{"4.  Busy ratio,                               ", &parameters.BusyRatio, kBusyRatio},
  };
  const int count = static_cast<int>(fields.size());
  while (true) {
    DrawHeaderBox(console, FamilyHeader("PENALTY FUNCTION for optima determination"));
    for (int i = 0; i < count; ++i) {
      console.PrintAt(kFirstRow + i, 16, fields[i].Label);
      console.PrintAt(kFirstRow + i, 65, FreeForm(*fields[i].Value));
    }
    const int number =
        AskMenuDigit(console, 22, 15, "Enter No. to change or Press <Enter> to continue ", count);
    if (number == 0) return;
    console.Locate(kFirstRow + number - 1, 64);
    EditNumber(console, *fields[number - 1].Value, fields[number - 1].Range);
  }
}

}  // namespace greenhouse::layout_sizing
