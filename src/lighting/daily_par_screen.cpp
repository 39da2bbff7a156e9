/*
 * Builds two pages of twelve months from one light setting. On each page a loop computes a month,
 * prints its row and keeps the result in a series. The series goes to its file before the pause,
 * so the file is written by the time the user is asked to go on. Rounding for the columns does not
 * touch the daily PAR that is filed.
 */
#include "lighting/daily_par_screen.h"

#include "common/monthly_series.h"
#include "lighting/screen_parts.h"
#include "text/numbers.h"

namespace greenhouse::lighting {
namespace {

void ShowParRow(Console& console, int row, int month, const LightSetting& light,
                const DailyPar& par) {
  const std::optional<float> share = LampSharePercent(par);
  console.PrintAt(row, 1, "   " + std::string(kMonthNames[month]));
  // Each number within its column, up to the next one.
  PrintFrom(console, 10, FreeFormWithin(light.SolarRadiation[month], 9));
  PrintFrom(console, 19, FreeFormWithin(RoundTo4Decimals(par.SolarEnergy), 9));
  PrintFrom(console, 28, FreeFormWithin(RoundTo4Decimals(par.SolarPar), 10));
  PrintFrom(console, 38, FreeFormWithin(RoundTo4Decimals(par.SupplementalPar), 10));
  // With no light at the crop the share would be a division by zero, so dashes fill the column
  // instead.
  PrintFrom(console, 48, share ? FreeFormWithin(*share, 8) : "  -- ");
  PrintFrom(console, 56, FreeFormWithin(RoundTo4Decimals(par.TotalPar), 10));
  // Starts from the unrounded daily total, so it can differ in its last digits from the printed
  // daily figure times the days.
  const float monthly = par.TotalPar * static_cast<float>(kMonthDays[month]);
  // Counting column 66 itself, kColumns - 65 places remain up to the edge.
  PrintFrom(console, 66, FreeFormWithin(RoundToDecimals(monthly, 2), Screen::kColumns - 65));
}

void ShowDailyPar(Console& console, Folder& folder, const LightSetting& light) {
  console.Clear();
  console.PrintAt(2, 10, "  D.S. RADIATION   D.S. PAR  D.SUP.LIGHT       Total     Total ");
  console.PrintAt(3, 10, " ---------------- -------------------------    daily    monthly");
  console.PrintAt(4, 2, " MONTH  LANGLEYS  MJ/M^2        MOLES/M^2/DAY     %     PAR       PAR  ");
  console.PrintAt(5, 2,
                  " -------------------------------------------------------------------------");
  MonthlySeries totals{};
  for (int month = 0; month < kMonthCount; ++month) {
    const DailyPar par = ComputeDailyPar(light, month);
    ShowParRow(console, 6 + month, month, light, par);
    totals[month] = par.TotalPar;
  }
  WriteMonthlySeriesFile(folder, kDailyParFileName, totals);
  PauseToContinue(console);
}

void ShowLightingCost(Console& console, Folder& folder, const LightSetting& light) {
  console.Clear();
  console.PrintAt(1, 1, "MONTH    DURATION HRS/DAY    LIGHTING COST");
  console.PrintAt(2, 1, "------------------------------------------");
  MonthlySeries costs{};
  for (int month = 0; month < kMonthCount; ++month) {
    // The cost arrives rounded to cents, so this series, unlike the one of daily PAR, holds
    // rounded values.
    costs[month] = MonthlyLightingCost(light, month);
    console.PrintAt(3 + month, 1, kMonthNames[month]);
    PrintFrom(console, 10, FreeFormWithin(light.LampHours[month], 20));
    PrintFrom(console, 30, FreeForm(RoundTo4Decimals(costs[month])));
  }
  WriteMonthlySeriesFile(folder, kLightingCostFileName, costs);
  PauseForReturn(console, 22, 20, "PRESS <RETURN> TO CONTINUE  ");
}

}  // namespace

void ComputeDailyParAndLightingCost(Console& console, Folder& folder, const LightSetting& light) {
  ShowDailyPar(console, folder, light);
  ShowLightingCost(console, folder, light);
}

}  // namespace greenhouse::lighting
