#include "layout_sizing/bench_tool.h"

#include <algorithm>
#include <array>

#include "common/header_box.h"
#include "common/menus.h"
#include "layout_sizing/prompts.h"
#include "layout_sizing/tool_input.h"
#include "text/errors.h"
#include "text/mask.h"
#include "text/numbers.h"

namespace greenhouse::layout_sizing {
namespace {

constexpr std::array<std::string_view, 2> kListTitles = {
    "due to maximum Space Utilization (SU) : ",
    "due to minimum Total OPerating Time (TOPT = transp + relocate) : "};

void ShowCandidate(Console& console, const LayoutResult& layout) {
  PrintLineList(
      console, 20, 4,
      {FormatMask("X= ###.## , A= ###.## , No.of ROW= ### , No.of Bch/ROW= ###   ",
                  layout.BenchSize.Length, layout.BenchSize.Width, layout.Rows,
                  layout.BenchesPerRow),
       FormatMask("Space Util.     = #########.##  <%> ", layout.UtilisationPercent()),
       FormatMask("Tot.Transp.Time = #########.##  <min>, Tot.Rel.Time = #########.##  <min> ",
                  layout.TransportMinutes(), layout.RelocationMinutes())});
}

/// Throws a ValueError when there is nothing to choose from.
PenaltyTable SearchOnScreen(Console& console, const LayoutData& data) {
  const GreenhouseRecord& house = data.Working.House;
  const SearchGrid grid = PlanBenchSearch(house, data.SearchLimits);
  // Showing a candidate takes far longer than trying it, so a long search shows only some.
  const std::size_t stride = grid.Candidates() / 1000 + 1;
  std::size_t left = grid.Candidates();

  ClearScreenRows(console, 19, 5);
  const TopSolutions top = SearchBenchSizes(house, grid, [&](const LayoutResult& candidate) {
    if (--left % stride == 0) ShowCandidate(console, candidate);
  });
  if (!top.ByUtilisation.front().HoldsBenches()) {
    throw ValueError("No bench within these limits fits into the growing area");
  }
  return RankSolutions(top, house, data.Penalties);
}

void ShowTopSolutions(Console& console, const PenaltyTable& table) {
  ClearScreenRows(console, 6, 18);
  console.PrintAt(6, 2, kListTitles[0]);
  console.PrintAt(14, 2, kListTitles[1]);
  for (int i = 0; i < std::ssize(table); ++i) {
    const LayoutResult& layout = table[i].Layout;
    console.PrintAt(
        i < kTopSolutions ? 8 + i : 11 + i, 3,
        FormatMask("##: (XxA) = (##.###x##.###) <sq m>, SU = ##.## <%>, TOPT = ######## <min>",
                   i + 1, layout.BenchSize.Length, layout.BenchSize.Width,
                   layout.UtilisationPercent(), layout.OperatingMinutes()));
  }
}

void ShowPenaltyTable(Console& console, const PenaltyTable& table) {
  console.Clear();
  console.Print(kListTitles[0]);
  PrintLineList(console, 3, 1,
                {" ---------BCH SIZE--------PENALTY due to SU. and total OP. time ------",
                 " No.        X x A        SU.%  penalty$   TOPT    penalty$      sum$ ",
                 " -- ------------------- ----- ---------- --hrs-- ---------- ------------"});
  console.PrintAt(12, 1, kListTitles[1]);
  for (int i = 0; i < std::ssize(table); ++i) {
    const auto& [layout, cost] = table[i];
    console.PrintAt(
        i < kTopSolutions ? 6 + i : 9 + i, 1,
        FormatMask(" ##    ##.###x##.###    ##.## ########## ####.##  ######### ########### ",
                   i + 1, layout.BenchSize.Length, layout.BenchSize.Width,
                   layout.UtilisationPercent(), cost.Space, layout.OperatingMinutes() / 60,
                   cost.Time, ShownSum(std::array{cost.Space, cost.Time})));
  }
  console.PrintAt(20, 1, "due to PENALTY function, including Space Utilization & Total OP. Time  ");
  console.PrintAt(
      22, 1,
      FormatMask("The OPTIMUM bench size is item ### listed aboved", FindOptimum(table) + 1));
}

const LayoutResult& ChooseSolution(Console& console, const PenaltyTable& table) {
  const auto entry = [&](float number) -> const LayoutResult& {
    return table[ToInt(number) - 1].Layout;
  };
  const EntryOptions options{.EmptyLine = 0,
                             .Check = [&](float number) -> std::optional<std::string> {
                               if (entry(number).HoldsBenches()) return std::nullopt;
                               return "That entry holds no bench";
                             }};
  console.PrintAt(23, 55, "Choose  one ");
  return entry(*AskNumberOrWord(console, WholeNumber(1, 2 * kTopSolutions), {}, options).Number);
}

void SearchAndChoose(Console& console, LayoutData& data) {
  data.Working.House.LayoutType = SetLayoutTypeFactors(data.Working.House.LayoutType).Type;
  const PenaltyTable table = SearchOnScreen(console, data);
  AskKey(console, 24, 10, "Press ANY KEY to view TOP 5 SOLUTIONs ");
  ShowTopSolutions(console, table);
  Pause(console);
  ShowPenaltyTable(console, table);

  const LayoutResult& chosen = ChooseSolution(console, table);
  RecordRun(data, chosen);
  data.Working.BenchSize = {.Length = RoundToDecimals(chosen.BenchSize.Length, 4),
                            .Width = RoundToDecimals(chosen.BenchSize.Width, 4)};
}

}  // namespace

void FindOptimumBenchSize(Console& console, LayoutData& data) {
  GreenhouseRecord& house = data.Working.House;
  auto& [largest, smallest] = data.SearchLimits;
  const std::array items = {
      Field{" 1.  <L>ength of the Greenhouse  Growing area, <m>  *", &house.Length, kDivisor},
      Field{" 2.  <W>idth  of the Greenhouse  Growing area, <m>  *", &house.Width, kDivisor},
      Field{" 3.  width  of the <M>ainpath in Growing area, <m>  *", &house.MainpathWidth,
            kDivisor},
      Field{" 4.  width  of the aisle   in   <B>ay,         <m>  *", &house.AisleWidth, kAmount},
      Field{" 5.  Speed  of transporter in  SHED,         <m/cmin>", &house.ShedSpeed, kDivisor},
      Field{" 6.  Speed  of transporter in  MAINPATH,     <m/cmin>", &house.MainpathSpeed,
            kDivisor},
      Field{" 7.  Speed  of transporter in  AISLE,        <m/cmin>", &house.AisleSpeed, kDivisor},
      Field{" 8.  Maximum LENGTH of BENCH (Upper limit),  <m>", &largest.Length, kAmount},
      Field{" 9.  Maximum WIDTH  of BENCH (Upper limit),  <m>", &largest.Width, kAmount},
      Field{"10.  Minimum LENGTH of BENCH (Lower limit),  <m>", &smallest.Length, kAmount},
      Field{"11.  Minimum WIDTH  of BENCH (Lower limit),  <m>", &smallest.Width, kAmount},
      Field{"12.  **** TYPE of the GREENHOUSE LAYOUT,     <1:4>   * ", &house.LayoutType,
            kLayoutType},
  };
  const ToolInput input = {.Title = "2. find OPTIMUM dimensions of BENCH (XxA)",
                           .Items = items,
                           .BenchWidth = &largest.Width};
  largest.Width = std::min(largest.Width, house.MainpathWidth);
  smallest = {.Length = std::max(smallest.Length, 0.0F), .Width = std::max(smallest.Width, 0.0F)};
  if (house.LayoutType == 0) house.LayoutType = 1;

  while (EditToolInput(console, input, data)) {
    SearchAndChoose(console, data);
    ClearScreenRows(console, 21, 3);
    const Key key = AskKey(console, 23, 5, "Press <ESC> : back to main menu , others to re-run ");
    if (key.Ascii == kEscape) return;
  }
}

}  // namespace greenhouse::layout_sizing
