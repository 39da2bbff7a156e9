/*
 * Shows the detail screens behind single parameters: U value, fuel and its price, degree days,
 * solar share and pipe type. Each screen draws a table or a box with ShowBox, then reads the
 * answer with EditValueAt or ReadLine and writes it straight into the design or data passed by
 * reference. The tables are parallel arrays tied together by index, with menu numbers offset from
 * it. Some answers need a second step at once, such as the unit price after the fuel or the mean
 * temperatures after the degree days.
 */
#include "heat_vent/parameter_details.h"

#include "heat_vent/editors.h"
#include "text/mask.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace greenhouse::heat_vent {
namespace {

// Switches to the box ink only for the box and back to normal after it, so text printed next needs
// no change of ink. A caller that writes inside the box sets the box ink again itself.
void ShowBox(Console& console, const Palette& palette, int row,
             const std::vector<std::string>& lines, BoxStyle style) {
  palette.Use(console, Ink::kBox);
  DrawTextBox(console, row, lines, style);
  palette.Use(console, Ink::kNormal);
}

/// Shows a prompt with the value after it, and reads the new value at a column.
void AskOnRow(Console& console, const Palette& palette, int row, int column,
              std::string_view prompt, float& value, int value_column, int answer_column,
              const Limits& limits) {
  // Blanks the row first, because a longer prompt or an older value would otherwise show beside
  // the new text.
  console.PrintAt(row, 1, Blanks(79));
  console.PrintAt(row, column, prompt);
  console.PrintAt(row, value_column, FreeForm(value));
  EditValueAt(console, palette, row, answer_column, value, limits);
}

// For reading only: the user types a value, and no code takes a number from this text. The 19
// lines and two borders fill rows 2 to 22 when the box starts at row 2, which keeps row 23 free
// for the prompt.
const std::vector<std::string> kGlazingLines = {
    " Heat loss coefficients of greenhouse glazings (handbook values) ",
    Repeat("_", 68),
    "  Covering Materials (Glazing)     Heat Loss Coef. (U) Btu/ft²/hr/F",
    Repeat("_", 68),
    " Glass , single layer  ............................. 1.13 ",
    " Glass , double-layer, 1/4-in (6 mm) space ......... 0.65 ",
    " Glass , triple-layer, 1/4-in (6 mm) spaces ........ 0.47 ",
    " Polyvinyl Chloride (PVC) .......................... 0.92  ",
    " Fiberglass-reinforced plastic (FRP)  .............. 1.2  ",
    " Acrylic, single layer 1/8-in (3 mm)  .............. 1.0 ",
    " Acrylic, double-layer pannel (16 mm thick) ........ 0.58 ",
    " Acrylic, double-layer pannel (8 mm thick) ......... 0.64 ",
    " Polycarbonate, double-layer pannel (16 mm thick) .. 0.58 ",
    " Polycarbonate, double-layer pannel (6.5 mm thick).. 0.69 ",
    " Polyethylene (PE) film, single layer (2,4,6 mil) .. 1.15 ",
    " Polyethylene (PE) film, double layer .............. 0.80 ",
    " Polyester film, Mylar ............................. 1.05 ",
    " Polyvinyl fluoride (PVF), Tedlar, single layer film 1.05 ",
    " Polyvinyl fluoride (PVF), double-layer film ....... 0.76 "};

// Like the glazing list, a reference for the eye; changing a figure here changes no calculation.
const std::vector<std::string> kBlanketLines = {
    " Suggested U values of selected insulating blanket materials in combination",
    " with a double PE greenhouse glazing (values as published by the makers)",
    Repeat("_", 74),
    " Materials  Description            Source        (U) Btu/ft²/hr/F   W/m²/K",
    Repeat("_", 74),
    " Reemay Spunbonded Polyester ..... Dupont ................... 0.63   3.59 ",
    " Double Knit Cloth ............... Van Wingerden ............ 0.62   3.53 ",
    " Black Polyethylene .............. Monsanto ................. 0.48   2.70 ",
    " Reinforced Polyethylene ......... Shade Corp. of America ... 0.46   2.59 ",
    " Black Polyethylene over Reemay .. Shade Corp. of America ... 0.44   2.49 ",
    " Prefacricated Aluminized Vinyl .. Stauffer/Revere........... 0.42   2.38 ",
    " Reemay over Black Polyethylene .. Stauffer/Revere........... 0.39   2.21 ",
    " Aluminized Vinyl (worn) ......... Stauffer ................. 0.38   2.18 ",
    " Polypropylene Shade (97 %) ...... Shade Corp. of America ... 0.38   2.16 ",
    " Foylon .......................... Duracote ................. 0.34   1.93 ",
    ""};

}  // namespace

void SelectGlazingUValue(Console& console, const Palette& palette, DesignParameters& design,
                         bool roof) {
  // A reference into the design, so each answer is stored as it is given and there is nothing to
  // copy back at the end.
  float& u_value = roof ? design.House.RoofU : design.House.WallU;
  const Limits& limits = ParameterLimits(roof ? 5 : 6);
  PaintBackground(console, palette);
  ShowBox(console, palette, 2, kGlazingLines, BoxStyle::kDouble);
  AskOnRow(console, palette, 23, 25, "<<  your U value  >> ", u_value, 46, 44, limits);
  // A wall needs one answer only. For the roof a second screen lists the blanket materials and
  // asks for the same U value again, showing the one just entered; the second answer is the one
  // that stays.
  if (!roof) return;
  PaintBackground(console, palette);
  ShowBox(console, palette, 4, kBlanketLines, BoxStyle::kDouble);
  AskOnRow(console, palette, 23, 24, "<<  your U value  >>   ", u_value, 47, 44, limits);
}

namespace {

// Serves both as the last heading line and as the ruler for the columns: PutUnder looks up the
// unit names in it. Moving a name moves its figures too, but a name that is changed must be
// changed in FuelRow as well.
constexpr std::string_view kFuelHeading =
    "  Moist Coal - Mine Run       Btu/lb  Btu/gal  Btu/ft3  kJ/g  kJ/ml kJ/dm3  %   ";

/// The heat value in kJ per gram, millilitre or cubic decimetre, as the table shows it.
constexpr std::array<std::string_view, kFuelCount> kKilojoules = {
    "30.00", "32.00", "33.30", "32.20", "27.70", "21.05", "37.65", "38.75", "41.00",
    "42.40", "42.80", "37.3",  "20.5",  "95.7",  "120.1", "10.50", "19.80"};

/// Right-aligns a text so that it ends where a heading of the table ends.
void PutUnder(std::string& row, std::string_view heading, std::string_view text) {
  // "kJ/g" starts at offset 56 and ends before 60, so "30.00" with its 5 characters goes to
  // offsets 55 to 59. The heading has to occur in kFuelHeading, and the text must not be longer
  // than the space before that end. Offsets count bytes, so columns line up only while the row is
  // plain ASCII up to there.
  const std::size_t end = kFuelHeading.find(heading) + heading.size();
  row.replace(end - text.size(), text.size(), text);
}

std::string FuelRow(int index) {
  const Fuel& fuel = kFuels[index];
  // Fitted to the full 80 columns first, so that PutUnder replaces blanks inside the row and does
  // not run past its end.
  std::string row = Fit("  " + std::string(1, fuel.Key) + ".  " + std::string(fuel.Name), 80);
  const std::string heat = NumberText(fuel.HeatValue);
  // The class decides the unit: oil by volume in gallons, gas by cubic feet, anything else by
  // weight. The metric column below is chosen in the same way, so a fuel's two figures stay on the
  // same basis.
  const std::string_view btu_column = fuel.Class == FuelClass::kOil   ? "Btu/gal"
                                      : fuel.Class == FuelClass::kGas ? "Btu/ft3"
                                                                      : "Btu/lb";
  const std::string_view kj_column = fuel.Class == FuelClass::kOil   ? "kJ/ml"
                                     : fuel.Class == FuelClass::kGas ? "kJ/dm3"
                                                                     : "kJ/g";
  PutUnder(row, btu_column, heat);
  // A fuel with a heat value for its liquid form gets a second Btu figure under the gallons; 0
  // stands for no such value.
  if (fuel.LiquidHeatValue != 0) PutUnder(row, "Btu/gal", NumberText(fuel.LiquidHeatValue));
  // kKilojoules has no key of its own and relies on being in the same order as kFuels.
  PutUnder(row, kj_column, kKilojoules[index]);
  PutUnder(row, "%", NumberText(fuel.Efficiency));
  return row;
}

/// 1 to 9, or A to H for 10 to 17; 8 for an empty answer. Nothing for any other text.
std::optional<int> FuelTypeOfAnswer(std::string_view answer) {
  answer = Trim(answer);
  // Comes after Trim, so an answer of blanks counts as empty too. It also has to come before
  // front(), which needs at least one character.
  if (answer.empty()) return 8;
  const char key = ToUpper(answer.front());
  if (answer.size() != 1) return std::nullopt;
  if (key >= '1' && key <= '9') return key - '0';
  // Lower case works as well: "c" becomes 'C', and 'C' - 'A' + 10 gives 12. "0", "I" and "12" all
  // end without a value.
  if (key >= 'A' && key <= 'H') return key - 'A' + 10;
  return std::nullopt;
}

}  // namespace

void SelectFuelType(Console& console, const Palette& palette, HeatVentData& data) {
  palette.Use(console, Ink::kNormal);
  // The whole width of rows 2 to 23: the menu bar above and the bar below stay.
  for (int row = 2; row <= 23; ++row) console.PrintAt(row, 1, Blanks(80));
  const std::array<std::string_view, 4> heading = {
      "[ Typical Heat Contents for Various Types of Fuel Used for Greenhouse Heating ] ",
      "─────────────────────────────────────────────────────────────── Boiler Eff.─┐   ",
      " ┌──────── Fuel ──────────┐  ┌───────────  Heat       Value  ─────────────┐ │   ",
      kFuelHeading};
  for (int i = 0; i < 4; ++i) console.PrintAt(2 + i, 1, heading[i]);
  // The four heading lines take rows 2 to 5 and the 17 fuels rows 6 to 22, so the question fits on
  // row 23.
  for (int k = 0; k < kFuelCount; ++k) console.PrintAt(6 + k, 1, FuelRow(k));
  console.PrintAt(23, 1, Blanks(79));
  console.PrintAt(23, 1, "Select  your type of Fuel (default is 8) ");
  console.SetCursor(CursorShape::kBlock);
  const auto objection = [](const std::string& line) -> std::optional<std::string> {
    if (FuelTypeOfAnswer(line)) return std::nullopt;
    return "Type the fuel's number, 1 to 9 or A to H";
  };
  // The dereference relies on the objection above: a line that FuelTypeOfAnswer cannot read is
  // objected to, and the same function then turns the accepted line into the number. Both uses
  // have to keep the same rules.
  data.FuelType = *FuelTypeOfAnswer(console.ReadLine({.Objection = objection}));

  const std::string prompt =
      "Enter the UNIT Price in " + std::string(PriceUnit(FuelOfType(data.FuelType).Class)) + ":";
  // The price comes after the fuel because its unit depends on the fuel's class. Starting at 52
  // less its width makes the prompt end at column 51 whatever its length, just before the value.
  // The answer goes to data.Edited, while the heating pages read the price from data.Design.
  AskOnRow(console, palette, 23, 52 - Width(prompt), prompt, data.Edited.FuelPrice, 55, 54,
           ParameterLimits(9));
}

namespace {

constexpr int kDegreeDaySources = 5;
// Sets for menu options 2 to 6, so option n is at index n - 2, with its name at the same index
// below. The months run in the order of kHeatMonthNames.
constexpr std::array<HeatingMonths, kDegreeDaySources> kDegreeDayTables = {{
    {341, 720, 1147, 1209, 1092, 899, 480, 0, 0, 0, 0, 0},
    {340, 600, 961, 1023, 896, 775, 420, 0, 0, 0, 0, 0},
    {230, 507, 831, 905, 829, 729, 468, 189, 24, 0, 0, 29},
    {301, 603, 961, 1039, 932, 760, 450, 148, 11, 0, 0, 47},
    {285, 582, 930, 1004, 904, 735, 429, 133, 11, 0, 0, 55},
}};

constexpr std::array<std::string_view, kDegreeDaySources> kDegreeDayNames = {
    "annual degree day", "annual degree day", "Ashgrove Bend  CO", "Dunmer         AP",
    "Brisley        CO"};

// Option 2 takes index 0 and adds up its months to 5888; option 3 has the same name but gives
// 5015, so the total is what tells them apart. Valid for options 2 to 6 only.
std::string SourceLine(int option) {
  return " " + std::to_string(option) + ".  Select " + std::string(kDegreeDayNames[option - 2]) +
         "   " + NumberText(Sum(kDegreeDayTables[option - 2]));
}

void DrawDegreeDayRow(Console& console, const HeatVentData& data, int m) {
  const float degree_days = data.MonthlyDegreeDays[m];
  const int mean = ToInt(MeanTemperatures(data.MonthlyDegreeDays)[m]);
  console.PrintAt(6 + m, 10, Fit("DEGREE DAY in " + std::string(kHeatMonthNames[m]), 34));
  console.PrintAt(6 + m, 44, Fit(" " + FreeFormWithin(degree_days, 10), 11));
  // A month without degree days tells only that its mean is at or above the base temperature, not
  // how far above, so the figure is shown as a lower bound.
  console.PrintAt(6 + m, 55, (degree_days > 0 ? "AVG_T = " : "AVG_T ≥ ") + NumberText(mean) + "  ");
}

void EditMonthlyDegreeDays(Console& console, const Palette& palette, HeatVentData& data) {
  PaintBackground(console, palette);
  ShowBox(console, palette, 3, {"Enter  your  MONTHLY DEGREE DAY "}, BoxStyle::kDouble);
  ClearTextLines(console, 6, 10, 60);
  for (int m = 0; m < kMonths; ++m) {
    console.PrintAt(6 + m, 10, "DEGREE DAY in " + std::string(kHeatMonthNames[m]));
    console.PrintAt(6 + m, 45, FreeForm(data.MonthlyDegreeDays[m]));
  }
  // A second pass, so that all months are on the screen before the first is edited. Each row is
  // redrawn after its answer with the mean temperature that follows from it.
  for (int m = 0; m < kMonths; ++m) {
    EditValueAt(console, palette, 6 + m, 44, data.MonthlyDegreeDays[m], kDegreeDays);
    DrawDegreeDayRow(console, data, m);
  }
  ComputeMonthlyAverageTemps(data);
  // Has to follow ComputeMonthlyAverageTemps, so that both copies hold the annual figure for the
  // months just entered; otherwise the edited parameters would keep the former total.
  data.Edited.AnnualDegreeDays = data.Design.AnnualDegreeDays;

  ShowBox(console, palette, 20,
          {Blanks(8) + "Your total annual heating degree day is      " + Blanks(7),
           Blanks(8) + "This will become your DEFAULT in the next run" + Blanks(7)},
          BoxStyle::kDoubleTopBottom);
  palette.Use(console, Ink::kBox);
  // Printed over the blanks left in the first line of the box, which is row 21 because row 20 is
  // its border. Box ink is needed again, as ShowBox has gone back to normal.
  console.PrintAt(21, 58, FormatMask("#### ", data.Design.AnnualDegreeDays));
  palette.Use(console, Ink::kNormal);
  console.ReadKey();
}

}  // namespace

void SelectDegreeDaySet(Console& console, const Palette& palette, HeatVentData& data) {
  PaintBackground(console, palette);
  ShowBox(console, palette, 4,
          {"", "   Average Temperature Calculation    ", "   Based on Degree Days    ",
           "────────────────────────────────────────────────────────── ",
           " 1.  Select SYSTEM default  :   " + NumberText(data.Edited.AnnualDegreeDays),
           SourceLine(2), SourceLine(3), SourceLine(4), SourceLine(5), SourceLine(6),
           " 7.  Enter  YOUR   degree day   ????", ""},
          BoxStyle::kDoubleTopBottom);
  ShowBox(console, palette, 20, {"   Select : <default = 1>                          "},
          BoxStyle::kDoubleTopBottom);
  // A float because EditValueAt edits floats. It starts at 1, the default that the prompt names,
  // and WholeNumber sets the limits to 1 and 7.
  float option = 1;
  EditValueAt(console, palette, 21, 55, option, WholeNumber(1, 7));
  const int choice = ToInt(option);
  if (choice == 1) {
    // Keeps the months as they are and only brings the mean temperatures up to date; the monthly
    // editor is not opened.
    ComputeMonthlyAverageTemps(data);
    return;
  }
  // Options 2 to 6 replace all the months before the editor opens, so the user starts from that
  // set and can still change it. Option 4, for example, loads index 2 with a total of 4741. Option
  // 7 skips this and edits the months already held.
  if (choice <= 1 + kDegreeDaySources) data.MonthlyDegreeDays = kDegreeDayTables[choice - 2];
  EditMonthlyDegreeDays(console, palette, data);
}

// Does not repaint the background: the box goes over rows 20 to 22 of the screen already showing.
// The value is edited directly in the design.
void EditSolarGainShare(Console& console, const Palette& palette, DesignParameters& design) {
  ShowBox(console, palette, 20, {" Assuming that  % of TOTAL HEAT from SOLAR GAIN :           "},
          BoxStyle::kDoubleTopBottom);
  palette.Use(console, Ink::kBox);
  console.PrintAt(21, 65, FreeForm(design.SolarShare));
  EditValueAt(console, palette, 21, 64, design.SolarShare, ParameterLimits(11));
}

namespace {

// The heading of the box only. SelectPipe adds the five rows with the heats from kPlainPipeHeats,
// then the row for the user's own pipe.
const std::vector<std::string> kPlainPipeLines = {
    "HEAT available from various DIAMETER PIPE",
    "heated by HOT WATER or STEAM",
    "(typical heat outputs of bare heating pipes)",
    "< assuming that the inside air temp is 60 °F >",
    " ───────────────────────────────────────────────────────────────",
    "     HEAT SOURCE             PIPE DIAMETER       HEAT SUPPLIED ",
    "                             (PLAIN PIPE)         (Btu/hr/ft)  ",
    " ───────────────────────────────────────────────────────────────",
};

/// Each type's row, before the heat that its table gives.
constexpr std::array<std::string_view, 5> kPlainPipeRows = {
    " 1.    VELMORE SYSTEM           2    in (51 mm)      ",
    " 2.    Steam 215 F (102 C)      1.5  in (38 mm)      ",
    " 3.    Steam 215 F (102 C)      1.25 in (32 mm)      ",
    " 4.    Hot Water 180 F (82 C)   2    in (51 mm)      ",
    " 5.    Hot Water 203 F (95 C)   2    in (51 mm)      ",
};

// Type 6 has no entry in the heat table, so its row is complete as it stands and shows question
// marks where the others get a figure.
constexpr std::string_view kPlainPipeYourRow =
    " 6.    YOUR design              (need INPUT)          ???      ";

const std::vector<std::string> kFinPipeLines = {
    "HEAT available from various DIAMETER PIPE",
    " heated by HOT WATER or STEAM",
    "< assumed the inside air temp is 60 F >",
    "",
    " ───────────────────────────────────────────────────────────────",
    "    HEAT SOURCE             PIPE DIAMETER       HEAT SUPPLIED ",
    "                            (FINNED PIPE)        (Btu/hr/ft)  ",
    " ───────────────────────────────────────────────────────────────",
};

/// Each type's row, before the heat that its table gives.
constexpr std::array<std::string_view, 5> kFinPipeRows = {
    "1.    VELMORE SYSTEM           2    in (51 mm)      ",
    "2.    Steam 215 F (102 C)      1.75 in (44 mm)      ",
    "3.    Steam 215 F (102 C)      1.25 in (32 mm)      ",
    "4.    Hot Water 180 F (82 C)   2    in (51 mm)      ",
    "5.    Hot Water 203 F (95 C)   2    in (51 mm)      ",
};

constexpr std::string_view kFinPipeYourRow =
    "6.    YOUR design              (need INPUT)          ???      ";

}  // namespace

void SelectPipe(Console& console, const Palette& palette, DesignParameters& design, bool finned) {
  // Both references point into the design, for one kind of pipe. What SetFinPipeHeat or
  // SetPlainPipeHeat stores in that heat field is therefore seen through heat further down.
  float& type = finned ? design.FinPipeType : design.PlainPipeType;
  float& heat = finned ? design.House.FinPipeHeat : design.House.PlainPipeHeat;
  PaintBackground(console, palette);
  std::vector<std::string> lines = finned ? kFinPipeLines : kPlainPipeLines;
  for (int k = 0; k < 5; ++k) {
    const float table_heat = (finned ? kFinPipeHeats : kPlainPipeHeats)[k];
    // Row texts and heats share the index k, which is the type's number less 1. Aligning the heat
    // to 4 characters keeps the figures and the right border straight.
    lines.push_back(std::string((finned ? kFinPipeRows : kPlainPipeRows)[k]) +
                    AlignRight(NumberText(table_heat), 4) + "      ");
  }
  lines.emplace_back(finned ? kFinPipeYourRow : kPlainPipeYourRow);
  ShowBox(console, palette, 3, lines, BoxStyle::kSingle);
  ShowBox(console, palette, 20,
          {finned ? "  Select one type of your Fin pipe system <1:6>               "
                  : "  Select one type of your plain pipe system <1:6>               "},
          BoxStyle::kDoubleTopBottom);
  EditValueAt(console, palette, 21, 65, type, ParameterLimits(12));
  // Runs for every type, 6 included, and before the question below, so the heat offered for
  // editing there is the one that stands after the type has been applied.
  if (finned) {
    SetFinPipeHeat(design);
  } else {
    SetPlainPipeHeat(design);
  }
  // Types 1 to 5 are finished here, as their heat comes from the table; only type 6 goes on to ask
  // for a figure.
  if (ToInt(type) != 6) return;
  palette.Use(console, Ink::kShade);
  // Covers rows 20 to 22, where the first question stood, because the next box is narrower for the
  // fin pipe and would leave its edges showing.
  for (int row = 20; row <= 22; ++row) console.PrintAt(row, 1, Repeat("░", 80));
  ShowBox(console, palette, 20,
          {finned ? " Enter the HEAT SUPPLIED by your Fin pipe system          "
                  : " Enter the HEAT SUPPLIED by your PLAIN pipe system          "},
          BoxStyle::kDoubleTopBottom);
  // The two prompts differ in length, so the answer has its own column for each.
  const int column = finned ? 62 : 65;
  palette.Use(console, Ink::kBox);
  console.PrintAt(21, column + 1, FreeForm(heat));
  EditValueAt(console, palette, 21, column, heat, ParameterLimits(16));
  // An answer of 0 calls the same function again that was applied after the choice of type.
  if (heat == 0) (finned ? SetFinPipeHeat : SetPlainPipeHeat)(design);
}

}  // namespace greenhouse::heat_vent
