/*
 * Turns answers about the shed, the mainpath and the aisles into average transport distances, kept
 * in `data.Parameters.Distance`. The base system's menu edits those same three floats directly, so
 * a distance is either typed there or replaced by the result of a question screen. Of the answers,
 * the two shed parts are stored in the data, while section lengths and row counts are dropped once
 * the average is known. Changes made here set `ValueChanged`, which the main menu looks at on Quit
 * to decide about saving.
 */
#include "device_comparison/layout_screens.h"

#include <array>
#include <string>

#include "common/menus.h"
#include "common/value_entry.h"
#include "common/value_menu.h"
#include "device_comparison/screens.h"
#include "text/mask.h"
#include "text/numbers.h"

namespace greenhouse::device_comparison {
namespace {

// Half a length must come back from the constants file as more than 0.
constexpr Limits kLength = Between(0.001F, kLargestValue);
// Limits the number of mainpath sections and also the number of row types in the aisles. With ten
// sections the questions fill rows 8 to 17.
constexpr Limits kMostSections = WholeNumber(1, 10);
constexpr Limits kRowCount = WholeNumber(1, 99999);
constexpr int kRowTypesOnAScreen = 8;

/// Asks on a row until an answer within the limits comes; an empty line reads as 0, which is
/// refused like any other value out of them.
float AskNumberAt(Console& console, int row, int column, std::string_view prompt,
                  const Limits& limits) {
  console.PrintAt(row, column, prompt);
  // The number can be taken without a test because no words are accepted and an empty line has a
  // numeric reading too.
  return *AskNumberOrWord(console, limits, {}, {.EmptyLine = 0}).Number;
}

/// True for "N", after the question and the proposed answer Y.
bool AnswersNo(Console& console, std::string_view question) {
  console.Clear();
  console.PrintAt(2, 1, question);
  console.PrintAt(4, 1, "<Y/N> Y");
  // Anything but N counts as yes. Column 7 is where the proposed Y stands, so the cursor sits on
  // it.
  return AskLetter(console, 4, 7, "") == 'N';
}

// `part` must be one of the two fields of `data.Shed`, since the average is taken from those
// fields after the edit. With parts of 10 and 30 the distance becomes (10 + 30) / 2 = 20.
void AskShedPart(Console& console, DeviceData& data, int row, std::string_view label, float& part) {
  float& distance = data.Parameters.Distance.Shed;
  const float before = distance;
  ShowValueToEdit(console, row, 1, label, part);
  const bool typed = EditNumber(console, part, kNotNegative);
  distance = (data.Shed.PottingToMainpath + data.Shed.MainpathToHarvest) / 2;
  // An average typed in the menu may differ from the one the parts give. If 25 was typed and the
  // parts are 10 and 30, passing through without an entry still turns it into 20, and that counts
  // as a change.
  if (typed || distance != before) data.ValueChanged = true;
  console.PrintAt(20, 1, "Average Transport Distance in Shed = " + FreeForm(distance));
}

}  // namespace

// The current values are shown first, then each part is asked on its own row. After the first
// answer row 20 already shows a new average, still worked out with the old second part.
void EnterShedDistance(Console& console, DeviceData& data) {
  ClearScreenRows(console, 17, 6);
  console.PrintAt(17, 1, "Transport distance in SHED :");
  console.PrintAt(
      18, 1,
      "from Potting Machine to the entrance of Mainpath  " + FreeForm(data.Shed.PottingToMainpath));
  console.PrintAt(
      19, 1,
      "from Harvest Station to the exit     of Mainpath  " + FreeForm(data.Shed.MainpathToHarvest));
  console.PrintAt(
      20, 1, "Average Transport Distance in SHed = " + FreeForm(data.Parameters.Distance.Shed));
  AskShedPart(console, data, 18, "from Potting Machine to the entrance of Mainpath ",
              data.Shed.PottingToMainpath);
  AskShedPart(console, data, 19, "from Harvest Station to the exit     of Mainpath ",
              data.Shed.MainpathToHarvest);
  Pause(console);
}

void EnterMainpathDistance(Console& console, DeviceData& data) {
  float& distance = data.Parameters.Distance.Mainpath;
  if (!AnswersNo(console, "Are the growing sections in each side of the mainpath equal length ?")) {
    console.PrintAt(6, 1, "Enter the Length of the growing area, <meter> : ");
    // A load goes anywhere between the entrance and the far end, so on average it travels half the
    // length.
    distance = AskNumberAt(console, 7, 1, "> ", kLength) / 2;
  } else {
    // Overwrites the proposed Y, so that the screen keeps showing the answer given.
    console.PrintAt(4, 1, "<Y/N> N");
    const int sections = ToInt(AskNumberAt(console, 6, 1, "How many sections :", kMostSections));
    float sum = 0;
    for (int i = 1; i <= sections; ++i) {
      sum += AskNumberAt(console, 7 + i, 1,
                         "Length of section " + FreeForm(i) + " , <meter> : ", kLength);
    }
    // The mean of the half lengths, in which each section counts the same. Sections of 20, 40 and
    // 60 give 120 / (3 * 2) = 20. The limits on the count keep the divisor at 2 or more.
    distance = sum / static_cast<float>(sections * 2);
  }
  data.ValueChanged = true;
  console.PrintLine(
      FormatMask("Average Transport Distance in Mainpath is #####.## <meter> ", distance));
  Pause(console);
}

void EnterAisleDistance(Console& console, DeviceData& data) {
  float& distance = data.Parameters.Distance.Aisle;
  if (!AnswersNo(console, "Does each row in the growing sections equal length ?")) {
    console.PrintAt(6, 1, "Please input the Length of the row, <meter> :");
    distance = AskNumberAt(console, 7, 1, "> ", kLength) / 2;
  } else {
    console.PrintAt(4, 1, "<Y/N> N");
    const int types = ToInt(
        AskNumberAt(console, 6, 1, "How many type of different row-length  : ", kMostSections));
    float length_sum = 0;
    float row_sum = 0;
    for (int i = 1; i <= types; ++i) {
      // More types than the screen holds start again below the question.
      const int place = (i - 1) % kRowTypesOnAScreen + 1;
      // Each type takes two rows, so eight of them fill rows 7 to 22. The ninth has place 1 again,
      // and the 16 rows are cleared before it is asked.
      if (place == 1 && i > 1) ClearScreenRows(console, 7, 2 * kRowTypesOnAScreen);
      console.PrintAt(2 * place + 5, 1, "Length of row type " + FreeForm(i));
      const float length = AskNumberAt(console, 2 * place + 5, 29, " , <meter> : ", kLength);
      const float rows = AskNumberAt(console, 2 * place + 6, 1,
                                     "How  many  rows  with  this  length    : ", kRowCount);
      length_sum += length * rows;
      row_sum += rows;
    }
    // Lengths are weighted by their number of rows: 3 rows of 10 and 1 row of 30 give 60 / (4 * 2)
    // = 7.5. The row count is at least 1 for each type, so the divisor cannot be 0.
    distance = length_sum / (row_sum * 2);
  }
  data.ValueChanged = true;
  console.PrintLine();
  console.PrintLine(
      FormatMask("Average Transport Distance in Aisle is #####.## <meter> ", distance));
  Pause(console);
}

// The items hold pointers into `data` and the detail actions capture by reference, so the menu
// must finish within this call. The menu's result covers typed values, while the detail screens
// set `ValueChanged` themselves.
void EditBaseLayout(Console& console, DeviceData& data) {
  Distances& distance = data.Parameters.Distance;
  const std::array items = {
      ValueMenuItem{"1. Average Transport Distance in SHED     (* detail)", &distance.Shed,
                    kNotNegative, [&] { EnterShedDistance(console, data); }},
      ValueMenuItem{"2. Average Transport Distance in MAINPATH (* detail)", &distance.Mainpath,
                    kDivisor, [&] { EnterMainpathDistance(console, data); }},
      ValueMenuItem{"3. Average Transport Distance in AISLE    (* detail)", &distance.Aisle,
                    kDivisor, [&] { EnterAisleDistance(console, data); }},
  };
  const ValueMenu menu = {
      .DrawHeader = [&] { DrawScreenHeader(console, "BASE SYSTEM - about LAYOUT"); },
      .Items = items};
  if (RunValueMenu(console, menu)) data.ValueChanged = true;
}

void ShowYourLayout(Console& console, const DeviceData& data) {
  ShowMenuScreen(
      console, "YOUR SYSTEM - about LAYOUT", 12,
      {"1. Average Transport Distance in SHED  ", "2. Average Transport Distance in MAINPATH ",
       "3. Average Transport Distance in AISLE    ", "", "****** for comparison purpose, ",
       "       these values should not be changed"});
  const Distances& distance = data.Parameters.Distance;
  constexpr int kColumn = 70;
  // The columns from 70 to the right edge, both included: 11 on a screen of 80.
  const int width = Screen::kColumns + 1 - kColumn;
  // Rows 12 to 14 match the first three lines of the list, which starts on row 12. Both have to
  // move together.
  console.PrintAt(12, kColumn, FreeFormWithin(distance.Shed, width));
  console.PrintAt(13, kColumn, FreeFormWithin(distance.Mainpath, width));
  console.PrintAt(14, kColumn, FreeFormWithin(distance.Aisle, width));
  ClearScreenRows(console, 21, 3);
  Pause(console);
}

}  // namespace greenhouse::device_comparison
