/*
 * Draws the design parameters as a numbered list and lets keys change them one at a time. The
 * editing loop turns a key into a parameter number, reads an answer on that parameter's row, and
 * either stores the number given or hands over to a detail screen and redraws the list. Labels,
 * rows, hints and detail cases all hang on the same 1-based numbers, so they must change together.
 */
#include "heat_vent/parameter_screens.h"

#include "heat_vent/editors.h"
#include "heat_vent/parameter_details.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace greenhouse::heat_vent {
namespace {

constexpr std::array<std::string_view, kVisibleParameters> kLabels = {
    "1.  Bay Width  (in ft)                        : ",
    "2.  Bay Length (in ft)                        : ",
    "3.  Bay Height (in ft)                        : ",
    "4.  Number of Bay(s)                          : ",
    "5.  U value of ROOF (Btu/ft²/hr)          *   : ",
    "6.  U value of WALL (Btu/ft²/hr)          *   : ",
    "7.  Design Temperature Difference (°F)        : ",
    "8.  evening inside SetPoint Temperature (°F)  : ",
    "",  // the label of the fuel
    "A.  Annual Heating Degree Days            *   : ",
    "B.  Assumed % of Heat Gain from SUN       *   : ",
    "C.  Select a PLAIN Pipe out of 6 Types    *   : ",
    "D.  Select a FIN   Pipe out of 6 Types    *   : ",
    "E.  Floor Heat Contribution at ?? Btu/ft²/hr  : "};

// One past 14, the highest number that ParameterOfKey returns, so no key on this screen reaches
// it; drawing the screen sets it to 1.
constexpr int kDistributionSpacing = 15;

std::string_view LabelOf(const HeatVentData& data, int number) {
  return number == 9 ? FuelPriceLabel(FuelOfType(data.FuelType).Class) : kLabels[number - 1];
}

void ShowParameterScreen(Console& console, const Palette& palette, HeatVentData& data) {
  console.SetCursor(CursorShape::kHidden);
  PaintBackground(console, palette);
  palette.Use(console, Ink::kBox);
  DrawTextBox(console, 3, std::vector<std::string>(kVisibleParameters, Blanks(68)),
              BoxStyle::kDouble);
  for (int number = 1; number <= kVisibleParameters; ++number) {
    console.PrintAt(3 + number, 12, LabelOf(data, number));
    console.PrintAt(3 + number, 60, FreeForm(Parameter(data.Edited, number)));
  }
  palette.Use(console, Ink::kNormal);
  Parameter(data.Edited, kDistributionSpacing) = 1;
}

/// The parameter that a key selects: 1 to 9, then A to E for 10 to 14; 0 for any other key.
int ParameterOfKey(const Key& key) {
  const char upper = key.Upper();
  if (upper >= '1' && upper <= '9') return upper - '0';
  if (upper >= 'A' && upper <= 'E') return upper - 'A' + 10;
  return 0;
}

// True for 14 as well, although OpenDetail has no case for it, so both callers rule 14 out
// themselves.
bool HasDetail(int number) { return number == 5 || number == 6 || number >= 9; }

void OpenDetail(Console& console, const Palette& palette, HeatVentData& data, int number) {
  switch (number) {
    case 5:
    case 6:
      SelectGlazingUValue(console, palette, data.Edited, number == 5);
      break;
    case 9:
      SelectFuelType(console, palette, data);
      break;
    case 10:
      SelectDegreeDaySet(console, palette, data);
      break;
    case 11:
      EditSolarGainShare(console, palette, data.Edited);
      break;
    case 12:
    case 13:
      SelectPipe(console, palette, data.Edited, number == 13);
      break;
    default:
      break;
  }
  if (number >= 10) StoreParameters(data);
}

std::string_view HintOf(int number) {
  if (number == 7) return " ** this parameter is for BOILER design calculation";
  if (number == 8) return " ** this parameter is for Heating OPeration Cost calculation";
  if (HasDetail(number) && number != 14) {
    return " Note : Enter VALUE or enter * for more detail information ";
  }
  return "";
}

}  // namespace

void EditHeatingParameters(Console& console, const Palette& palette, HeatVentData& data) {
  ShowParameterScreen(console, palette, data);
  while (true) {
    ShowEditOptions(console, palette);
    const Key key = console.ReadKey();
    console.PrintAt(21, 63, " ");
    if (key.Ascii == kEnter) break;
    const int number = ParameterOfKey(key);
    if (number == 0) continue;
    // Parameters 1 to 4 and 14 have no hint, and for them the box stays as ShowEditOptions drew
    // it.
    if (const std::string_view hint = HintOf(number); !hint.empty()) {
      ShowOptionsBox(console, palette, hint);
    }
    const int row = 3 + number;
    // A reference into data.Edited: assigning to it changes the design at once, and the row
    // refresh at the end of the round shows what it then holds.
    float& value = Parameter(data.Edited, number);
    console.Locate(row, 59);
    console.SetCursor(CursorShape::kBlock);
    palette.Use(console, Ink::kHighlight);
    const Answer answer = AskNumberOrWord(console, ParameterLimits(number), {"*"});
    palette.Use(console, Ink::kNormal);
    console.SetCursor(CursorShape::kHidden);
    if (answer.Number) {
      value = *answer.Number;
      StoreParameters(data);
    } else if (answer.Word == "*" && HasDetail(number) && number != 14) {
      OpenDetail(console, palette, data, number);
      // A full redraw replaces whatever the detail screen left and already prints the value, so
      // the refresh of the single row is skipped.
      ShowParameterScreen(console, palette, data);
      continue;
    }
    palette.Use(console, Ink::kBox);
    // Enter alone, or "*" on a parameter without a detail screen, arrives here with the value
    // unchanged. The blank at column 59 puts the value at 60, as in ShowParameterScreen, and the
    // blanks after it cover leftover characters.
    console.PrintAt(row, 59, " " + FreeForm(value) + "   ");
    palette.Use(console, Ink::kNormal);
  }
  // The pipe heats are worked out once, on leaving, from the parameters as they finally stand.
  SetPlainPipeHeat(data.Edited);
  SetFinPipeHeat(data.Edited);
}

}  // namespace greenhouse::heat_vent
