/*
 * Draws the fuel comparison as a full text screen and lets the user change the base fuel it rests
 * on. ShowFuelEquivalentCost loops over computing, drawing and reading a key; E leads to
 * EditBaseFuel, which changes the caller's BaseFuel in place, and the next round computes
 * everything from it again. The rows are built as masks for FormatMask, and their widths must
 * agree for the frame to close. EditBaseFuel works on rows 22 and 23 of the table that DrawTable
 * has left on the screen.
 */
#include "heat_vent/fuel_screen.h"

#include "heat_vent/editors.h"
#include "text/mask.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace greenhouse::heat_vent {
namespace {

/// The fuels as the comparison names them, each between its key and its heat value.
constexpr std::array<std::string_view, kFuelCount> kRowNames = {
    "  ┌ Anthracite (hard) ─────┐", " C├ Semi-anthracite        │", " O├ Low Volatile Bituminous│",
    " A├ Medium  V.B.           │", " L├ High    V.B.           │", "  └ Sub-bituminous ────────┘",
    "  Fuel Oil No. 1  ──────┐   ", "  Fuel Oil No. 2        │   ", "  Fuel Oil No. 4        │   ",
    "  Fuel Oil No. 5        │   ", "  Fuel Oil No. 6  ──────┘   ", "  Natural       (Gas)  ─┐   ",
    "  Manufactured  (Gas)   │   ", "  Propane   (LP  Gas)   │   ", "  Butane        (Gas)  ─┘   ",
    "  Green Chips   (Wood) ─┐   ", "  Dried pellets (Wood) ─┘   "};

/// What one MBTU takes of a fuel, and its marginal price, by how the fuel is bought.
std::string_view NeedAndPriceMask(FuelUnit unit) {
  // Each mask is 29 characters wide, so that the right border lines up whatever the unit. The need
  // of a fuel by the ton is in MBTU per ton, hence the "1/": a need of 16.78 reads as 1/16.78 ton
  // for one MBTU.
  switch (unit) {
    case FuelUnit::kPound:
      return " 1/##.## ton   ###.## $/ton  ";
    case FuelUnit::kGallon:
      return "  ###.## gal   ###.## $/gal  ";
    case FuelUnit::kCubicFoot:
      return "  ###.## therm ###.## $/therm";
  }
  return "";
}

// Heat value and efficiency go into the mask as finished text, which leaves FormatMask just two
// fields to fill, the need and the price. The line comes to 77 columns as long as the efficiency
// has two digits; DrawTable adds a blank and the two borders to make 80.
std::string FuelLine(int k, const FuelEquivalent& result) {
  const FuelUnit unit = ComparisonUnit(k);
  const std::string mask = std::string(1, kFuels[k].Key) + "." + std::string(kRowNames[k]) +
                           AlignRight(NumberText(ComparisonHeatValue(k)), 6) + " Btu/" +
                           Fit(UnitText(unit), 3) + " " + NumberText(kFuels[k].Efficiency) + " " +
                           std::string(NeedAndPriceMask(unit));
  return FormatMask(mask, result.Need[k], result.MarginalPrices[k]);
}

std::string BaseLine(const BaseFuel& base, const FuelEquivalent& result) {
  const std::string_view mask =
      base.Unit == FuelUnit::kPound
          ? "║  ««««« BASE  FUEL »»»»»      ###### Btu/\\ \\ ##  1/##.## \\   \\ ###.## $/\\   \\ ║"
          : "║  ««««« BASE  FUEL »»»»»      ###### Btu/\\ \\ ##   ###.## \\   \\ ###.## $/\\   \\ "
            "║";
  const std::string_view quantity = QuantityUnit(base.Unit);
  // The values must come in the order of the mask's fields. The quantity is passed twice, once
  // after the need and once after the price; its field is five wide, enough for "therm".
  return FormatMask(mask, base.HeatValue, UnitText(base.Unit), base.Efficiency, result.BaseNeed,
                    quantity, base.Price, quantity);
}

void DrawTable(Console& console, const BaseFuel& base, const FuelEquivalent& result) {
  console.Clear();
  console.PrintAt(
      1, 1, "╔══════ Heat Equivalent Cost ($/MBTU) for Fuels Used in Greenhouse Heating ════╗");
  console.PrintAt(
      2, 1, "║                                 Boiler Eff.─┐  To reach MBTU     Marginal    ║");
  console.PrintAt(
      3, 1, "║  ------- Fuel Type --------- --Heat Value-- %  -- You need -- --Unit Price --║");
  for (int k = 0; k < kFuelCount; ++k) {
    // The 17 fuels fill rows 4 to 20, right up to the rule on row 21, so a further fuel would need
    // the lower rows moved.
    console.PrintAt(4 + k, 1, "║" + FuelLine(k, result) + " ║");
  }
  console.PrintAt(21, 1, "╠" + Repeat("═", 78) + "╣");
  console.PrintAt(22, 1, BaseLine(base, result));
  console.PrintAt(
      23, 1, "║  Calculation based on BASE Fuel and unit price: E)dit or ENTER to continue   ║");
  console.PrintAt(
      24, 1, "╚═══════════════  Note: 1 ton = 2000 lb and 1 therm = 100 ft3  ════════════════╝");
}

// Asks for the four values one after another on row 23. The result passed in belongs to the table
// on the screen: row 22 shows each new input at once, but the need beside it changes only when the
// caller computes again.
void EditBaseFuel(Console& console, const Palette& palette, BaseFuel& base,
                  const FuelEquivalent& result) {
  const auto ask = [&](const std::string& prompt, int column, float& value, const Limits& limits) {
    // The prompts differ in length, so the row is blanked first, or the end of a longer one would
    // remain.
    console.PrintAt(23, 1, "║" + Blanks(78) + "║");
    console.PrintAt(23, 1, prompt);
    EditValueAt(console, palette, 23, column, value, limits);
    console.PrintAt(22, 1, BaseLine(base, result));
  };
  ask("║ Base Heat value =   " + FreeForm(base.HeatValue), 22, base.HeatValue, kBaseHeatValue);
  float code = static_cast<float>(base.Unit);
  ask("║ Unit of Heat value = Btu per what : 1. lb, 2. gal 3. ft3 :  " + FreeForm(code), 62, code,
      Between(0.01F, 3.99F));
  // A fraction such as 1.5 lies within the limits but matches no unit, and the old unit then
  // stays.
  if (code == 1 || code == 2 || code == 3) base.Unit = static_cast<FuelUnit>(ToInt(code));
  ask("║ Boiler Efficiency, in %  " + FreeForm(base.Efficiency), 27, base.Efficiency,
      kBaseEfficiency);
  // Comes after the choice of unit, so that the price is asked per ton, gallon or therm of the new
  // one.
  ask(FormatMask("║ Unit price :  ###.##  $/\\    \\ ", base.Price, QuantityUnit(base.Unit)), 17,
      base.Price, kBasePrice);
}

}  // namespace

void ShowFuelEquivalentCost(Console& console, const Palette& palette, BaseFuel& base) {
  palette.Use(console, Ink::kNormal);
  console.SetCursor(CursorShape::kHidden);
  while (true) {
    // Computed afresh in every round, which is what brings the edits into the table.
    const FuelEquivalent result = CompareFuels(base);
    DrawTable(console, base, result);
    if (console.ReadKey().Upper() != 'E') return;
    EditBaseFuel(console, palette, base, result);
  }
}

}  // namespace greenhouse::heat_vent
