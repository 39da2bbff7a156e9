/*
 * Lets the user change numbers on screen, in place, through pointers into the data. RunItemEditor
 * does the work for both lists: it paints the page, then loops between the options box and one
 * value until Enter leaves. Changes take effect in the data as they are typed, but results derived
 * from them are computed only after the editor returns. The options box on rows 20 to 22 is
 * shared, so a text put there lasts until the next pass of the loop redraws it.
 */
#include "heat_vent/editors.h"

#include "common/menus.h"
#include "heat_vent/ventilation_pages.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace greenhouse::heat_vent {

void ShowOptionsBox(Console& console, const Palette& palette, std::string_view text) {
  palette.Use(console, Ink::kBox);
  DrawTextBox(console, 20, {BoxLine(text)}, BoxStyle::kDoubleTopBottom);
  palette.Use(console, Ink::kNormal);
}

void ShowEditOptions(Console& console, const Palette& palette) {
  ShowOptionsBox(
      console, palette,
      " Options:  Enter number to EDIT or press " + std::string(kEnterKeySymbol) + " to exit");
  console.PrintAt(21, 63, "?");
}

// The highlight and the block cursor last only for the typing; normal ink and a hidden cursor are
// restored whether or not a number was typed.
bool EditValueAt(Console& console, const Palette& palette, int row, int column, float& value,
                 const Limits& limits) {
  console.Locate(row, column);
  console.SetCursor(CursorShape::kBlock);
  palette.Use(console, Ink::kHighlight);
  const bool typed = EditNumber(console, value, limits);
  palette.Use(console, Ink::kNormal);
  console.SetCursor(CursorShape::kHidden);
  return typed;
}

void RunItemEditor(Console& console, const Palette& palette, std::string_view title,
                   std::span<const EditorItem> items) {
  console.SetCursor(CursorShape::kHidden);
  PaintBackground(console, palette);
  palette.Use(console, Ink::kBox);
  DrawTextBox(console, 5, {std::string(title)}, BoxStyle::kDouble);
  palette.Use(console, Ink::kNormal);
  // Clears rows 8 to 13, frame included, which leaves rows 9 to 12 for the items. More than four
  // would run onto the shaded background.
  ClearTextLines(console, 8, 4, 64);
  // Blanks the field first, so a shorter number leaves no digits of the old one. The field starts
  // at column 59, which gives a label columns 10 to 58.
  const auto show_value = [&](int i) {
    console.PrintAt(9 + i, 59, Blanks(20));
    console.PrintAt(9 + i, 60, FreeForm(*items[i].Value));
  };
  for (int i = 0; i < static_cast<int>(items.size()); ++i) {
    console.PrintAt(9 + i, 10, items[i].Label);
    show_value(i);
  }
  while (true) {
    ShowEditOptions(console, palette);
    const Key key = console.ReadKey();
    console.PrintAt(21, 63, " ");
    if (key.Ascii == kEnter) return;
    const int item = key.Digit();
    // Digit gives 0 for a key that is no digit, so such keys just bring the options back.
    if (item < 1 || item > static_cast<int>(items.size())) continue;
    const EditorItem& chosen = items[item - 1];
    if (!chosen.Explanation.empty()) ShowOptionsBox(console, palette, chosen.Explanation);
    EditValueAt(console, palette, 8 + item, 59, *chosen.Value, chosen.Range);
    // Printed again from the variable even when nothing was typed, to remove the highlight and
    // show what is really held. Item 3 is edited on row 8 + 3 and shown by index 2 on row 9 + 2,
    // both row 11.
    show_value(item - 1);
  }
}

void EditVentilationFactors(Console& console, const Palette& palette, HeatVentData& data) {
  VentilationInputs& vent = data.Vent;
  const std::array<EditorItem, 4> items = {{
      {" 1. Elevation above Sea Level (in ft)         : ", &vent.Elevation, kVentInputLimits[0],
       " F.elev : adjust the air density in different elevation"},
      {" 2. Maximum Interior Light Intensity (in FC)  : ", &vent.LightIntensity,
       kVentInputLimits[1], " F.light: compensate for the different heat gain from light "},
      {" 3. WINDOW/PAD-to-FAN temper. variation (°F)  : ", &vent.TempRise, kVentInputLimits[2],
       " F.temp : adjust the various permissible temperature rises"},
      {" 4. WINDOW/PAD-to-FAN distance (in ft)        : ", &vent.PadFanDistance,
       kVentInputLimits[3], " F.vel  : compensate for the various Pad-to-Fan distance   "},
  }};
  RunItemEditor(console, palette, "  Factors affecting ventilation flow rate  ", items);
  // Has to follow the editor, since the box below shows factors that depend on the four values.
  ComputeVentilationFactors(data);

  const VentilationFactors& factors = data.Factors;
  palette.Use(console, Ink::kBox);
  // The product may reach past the width of the box; it is not cut off.
  const std::string product_line = " " + FactorsLine(factors);
  // Four lines from row 17 end with the frame on row 22, so this box covers the options box. A
  // product line of 64 characters is joined from 60 and 4 and widens the frame to 66 inside; the
  // rounding to two decimals is for display only.
  DrawTextBox(
      console, 17,
      {BoxLine(product_line) + std::string(Skip(product_line, 60)),
       BoxLine(" Factor  of Pad-to-Fan distance = " +
               FreeForm(RoundToDecimals(factors.Distance, 2))),
       BoxLine(" ░░░ The final Factor (F.house) = " + FreeForm(RoundToDecimals(factors.House, 2)) +
               " ░░░"),
       BoxLine(" Calculated Air Flow Rate = 8 * F.house = " + FreeForm(factors.AirFlowRate) +
               " cfm/ft²")},
      BoxStyle::kDoubleTopBottom);
  palette.Use(console, Ink::kNormal);
}

void EditPadDesignValues(Console& console, const Palette& palette, HeatVentData& data) {
  PadValues& pad = data.OwnPad;
  const std::array<EditorItem, 4> items = {{
      {" 1. Air Capacity required in cfm/ft² of PAD       ", &pad.AirCapacity, kPadLimits[0]},
      {" 2. Flow Rate (in gal/min per linear foot of PAD) ", &pad.FlowRate, kPadLimits[1]},
      {" 3. Sump volume required in  gal/ linear foot     ", &pad.SumpVolume, kPadLimits[2]},
      {" 4. Makeup water (in gal/min per 100 ft² of PAD)  ", &pad.MakeupWater, kPadLimits[3]},
  }};
  // These items carry no explanation, so the options line stays in view while a value is edited.
  RunItemEditor(console, palette, "  Design YOUR PAD system based on following values", items);
}

}  // namespace greenhouse::heat_vent
