#include "layout_sizing/greenhouse_screens.h"

#include <algorithm>
#include <array>

#include "common/header_box.h"
#include "common/layout_pictures.h"
#include "common/menus.h"
#include "common/value_entry.h"
#include "layout_sizing/prompts.h"
#include "text/mask.h"
#include "text/numbers.h"

namespace greenhouse::layout_sizing {
namespace {

void ShowGreenhouseTable(Console& console, const LayoutData& data) {
  // A long table starts higher, to end above the prompt.
  const int heading_row = std::min(12, 20 - data.GreenhouseCount);
  DrawHeaderBox(console, FamilyHeader("DISPLAY CURRENT BASIC INFORMATION"));
  console.PrintAt(std::min(10, heading_row - 1), 14,
                  "TOTAL NUMBER OF GREENHOUSEs = " + FreeForm(data.GreenhouseCount));
  PrintLineList(console, heading_row, 6,
                {"       <L>ENGTH   <W>IDTH   <S>HED   <M>AINPATH  TYPE  ",
                 "        in  m      in  m     in  m    in  m            ",
                 "----- ----------- -------- --------- ----------  ----- "});
  for (int i = 0; i < data.GreenhouseCount; ++i) {
    const GreenhouseRecord& house = data.Greenhouses[i];
    console.PrintAt(
        heading_row + 3 + i, 2,
        FormatMask("GH ## : ####.##  #####.##   ####.##   ####.##    #####", i + 1, house.Length,
                   house.Width, house.ShedWidth, house.MainpathWidth, house.LayoutType));
  }
  Pause(console);
}

/// Asks on the row under the layout pictures. False for the answer Q.
bool AskUnderPictures(Console& console, int column, const Field& field) {
  ClearScreenRows(console, 23, 1);
  ShowValueToEdit(console, 23, column, field.Label, *field.Value);
  const Answer answer = AskNumberOrWord(console, field.Range, {"Q"});
  if (answer.Number) *field.Value = *answer.Number;
  return answer.Word != "Q";
}

bool AskGreenhouseCount(Console& console, LayoutData& data) {
  auto count = static_cast<float>(data.GreenhouseCount);
  const bool answered = AskUnderPictures(
      console, 3, {"How many Greenhouses ", &count, WholeNumber(1, kMostGreenhouses)});
  data.GreenhouseCount = ToInt(count);
  return answered;
}

/// False when the user quits.
bool DefineGreenhouse(Console& console, int number, GreenhouseRecord& house,
                      GreenhouseRecord& working) {
  const std::string question =
      " What kind of LAYOUT in Greenhouse # " + FreeForm(number) + " : Type ";
  do {  // An empty answer keeps the 0 of a greenhouse never described, and asks again.
    if (!AskUnderPictures(console, 2, {question, &house.LayoutType, kLayoutType})) return false;
  } while (house.LayoutType < 1);

  working.Length = 40;
  working.Width = 20;
  working.MainpathWidth = 2;
  working.ShedWidth = 10;
  working.LayoutType = house.LayoutType;

  const std::array fields = {
      Field{" <L>ength of the growing area <m> :", &house.Length, kDivisor},
      Field{" <W>idth of the growing area <m> :", &house.Width, kDivisor},
      Field{" width of the <S>hed area : <m> :", &house.ShedWidth, kAmount},
      Field{" width of the <M>ainpath  <m> :", &house.MainpathWidth, kDivisor},
  };
  return std::ranges::all_of(
      fields, [&](const Field& field) { return AskUnderPictures(console, 1, field); });
}

/// False when the user quits at the first question.
bool RedefineGreenhouses(Console& console, LayoutData& data) {
  DrawLayoutTypePictures(console, {.Monochrome = data.Monochrome});
  const bool counted = AskGreenhouseCount(console, data);
  for (int i = 0; counted && i < data.GreenhouseCount; ++i) {
    if (!DefineGreenhouse(console, i + 1, data.Greenhouses[i], data.Working.House)) break;
  }
  console.SetTextMode();
  return counted;
}

void EditTransportData(Console& console, int number, GreenhouseRecord& house) {
  constexpr int kFirstRow = 14;
  const std::array fields = {
      Field{"1.  width  of the aisle   in  Bay     ,   <m>     ", &house.AisleWidth, kAmount},
      Field{"2.  TRANSPORT DISTANCE    in  SHED    ,   <m>     ", &house.ShedDistance, kAmount},
      Field{"3.  Speed of transporter  in  SHED    , <m/cmin>  ", &house.ShedSpeed, kDivisor},
      Field{"4.  Speed  of transporter in  MAINPATH, <m/cmin>  ", &house.MainpathSpeed, kDivisor},
      Field{"5.  Speed of transporter  in  AISLE   , <m/cmin>  ", &house.AisleSpeed, kDivisor},
      Field{"6.  No. of RELOCATION OPERATION in TRANSP. CYCLE   ", &house.Relocation.Count,
            kRelocationCount},
  };

  ClearScreenRows(console, 9, 15);
  PrintLineList(
      console, 9, 15,
      {FormatMask("*   LENGTH of the GROWING  AREA  ---> #####.##  <m>", house.Length),
       FormatMask("*   WIDTH  of the GROWING  AREA  ---> #####.##  <m>", house.Width),
       FormatMask("*   WIDTH  of the MAINPATH       ---> #####.##  <m>", house.MainpathWidth),
       FormatMask("*   WIDTH  of the SHED AREA      ---> #####.##  <m>", house.ShedWidth)});
  console.PrintAt(13, 1, "G.H. # " + FreeForm(number));
  for (int i = 0; i < std::ssize(fields); ++i) {
    console.PrintAt(kFirstRow + i, 15, std::string(fields[i].Label) + FreeForm(*fields[i].Value));
  }
  ShowRelocationTimes(console, 20, house.Relocation);

  EditValueList(console, kFirstRow, 15, fields);
  EditRelocationTimes(console, 20, house.Relocation);
  Pause(console);
}

}  // namespace

void DefineGreenhouseTypeAndSize(Console& console, LayoutData& data) {
  while (true) {
    DrawHeaderBox(console, FamilyHeader("GREENHOUSE TYPE and SIZE "));
    PrintLineList(
        console, 13, 20,
        {"1. DISPLAY CURRENT BASIC INFORMATION", "", "2. RE-DEFINE       BASIC INFORMATION"});
    const int choice = AskMenuDigit(console, 20, 10, "SELECT <1:2> ", 2);
    if (choice == 0) return;
    if (choice == 1) ShowGreenhouseTable(console, data);
    if (choice == 2 && !RedefineGreenhouses(console, data)) return;
  }
}

void EditGreenhouseTransportData(Console& console, LayoutData& data) {
  DrawHeaderBox(console, {"SPEED & CONFIGURATIONs IN GREENHOUSEs"});
  console.PrintAt(7, 25, "TOTAL NUMBER OF GREENHOUSEs  " + FreeForm(data.GreenhouseCount));
  for (int i = 0; i < data.GreenhouseCount; ++i)
    EditTransportData(console, i + 1, data.Greenhouses[i]);
}

}  // namespace greenhouse::layout_sizing
