/*
 * Runs the screen that fits one given bench into one given area. The entry fields point straight
 * into data.Working, which is also what the model reads, so no values are copied between the two.
 * Each accepted pass goes through EvaluateLayout, RecordRun and ShowLayout in turn, and passes
 * repeat until the input step gives false or Escape is pressed.
 */
#include "layout_sizing/layout_tool.h"

#include <algorithm>
#include <array>

#include "common/header_box.h"
#include "common/menus.h"
#include "layout_sizing/tool_input.h"
#include "text/mask.h"
#include "text/numbers.h"

namespace greenhouse::layout_sizing {
namespace {

// Clears six rows from row 18, so that nothing of the previous pass is left around the four lines
// printed from row 19.
void ShowLayout(Console& console, const LayoutResult& layout) {
  ClearScreenRows(console, 18, 6);
  PrintLineList(
      console, 19, 4,
      {FormatMask("Final X , A , L , W     = ###.## , ###.## , ###.## , ###.##  <m> ",
                  layout.BenchSize.Length, layout.BenchSize.Width, layout.RealLength,
                  layout.RealWidth),
       FormatMask("No. of Bchs/ROW  = ##### ,  No. of ROWS  = ##### ", layout.BenchesPerRow,
                  layout.Rows),
       FormatMask("Space Util.  = ###.##  <%> ", layout.UtilisationPercent()),
       FormatMask("TTT = #######.## , TRT = #######.## , TOPT= #######.##  <min>",
                  layout.TransportMinutes(), layout.RelocationMinutes(),
                  ShownSum(std::array{layout.TransportMinutes(), layout.RelocationMinutes()}))});
}

}  // namespace

void FindOptimumLayout(Console& console, LayoutData& data) {
  // These have to be references: the fields below keep pointers to the members, and edits must
  // outlast this call.
  auto& [bench, house] = data.Working;
  const std::array items = {
      Field{"1.  Length of the BENCH     <X>             <m> ", &bench.Length, kDivisor},
      Field{"2.  Width  of the BENCH     <A>             <m> ", &bench.Width, kDivisor},
      Field{"3.  width  of the <M>ainpath,               <m>  *", &house.MainpathWidth, kDivisor},
      Field{"4.  width  of the aisle  in   <B>ay         <m>  *", &house.AisleWidth, kAmount},
      Field{"5.  MAXIMUM LENGTH of GreenH Growing area   <m> ", &house.Length, kDivisor},
      Field{"6.  MAXIMUM WIDTH  of GreenH Growing area   <m> ", &house.Width, kDivisor},
      Field{"7.  Speed of transporter in  SHED       <m/cmin>", &house.ShedSpeed, kDivisor},
      Field{"8.  Speed of transporter in  MAINPATH   <m/cmin>", &house.MainpathSpeed, kDivisor},
      Field{"9.  Speed of transporter in  AISLE      <m/cmin>", &house.AisleSpeed, kDivisor},
      Field{"10.  **** TYPE of the GREENHOUSE LAYOUT   <1:4>  *", &house.LayoutType, kLayoutType},
  };
  const ToolInput input = {.Title = "1. find OPTIMUM GREENHOUSE LAYOUT    ( L x W )",
                           .Items = items,
                           .BenchWidth = &bench.Width};
  // Brings a bench wider than the mainpath down to the mainpath's width before the first edit: 4
  // becomes 3.2 beside a 3.2 mainpath.
  bench.Width = std::min(bench.Width, house.MainpathWidth);

  // A false result ends the tool before a run is recorded.
  while (EditToolInput(console, input, data)) {
    const LayoutResult layout = EvaluateLayout(data.Working);
    // EvaluateLayout counts a type outside 1 to 4 as 1. Storing its answer makes the field hold
    // the type that was really used.
    house.LayoutType = layout.LayoutType;
    RecordRun(data, layout);
    ShowLayout(console, layout);
    const Key key = AskKey(console, 24, 5, "Press <ESC> : back to main menu , others to re-run");
    if (key.Ascii == kEscape) return;
  }
}

}  // namespace greenhouse::layout_sizing
