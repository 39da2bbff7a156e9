/*
 * Runs five data-entry screens over the caller's lighting data, which is changed in place as the
 * answers come in. Each screen draws its figures, asks month by month or field by field, reprints
 * what was stored and ends in FinishDataScreen. The monthly screens split the year into two rows
 * of six, so the columns and rows used in their loops must agree with the labels drawn above.
 * Values that hang on an entry are refreshed as well: a typed lamp duration goes through
 * SetDuration, and changed wholesale prices are followed by SetRetailPrices.
 */
#include "lighting/light_screens.h"

#include <array>

#include "common/value_entry.h"
#include "lighting/screen_parts.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace greenhouse::lighting {
namespace {

constexpr int kHalfYear = 6;
constexpr std::string_view kFirstHalfNames = "JAN.    FEB.    MAR.    APR.    MAY     JUN.";
constexpr std::string_view kSecondHalfNames = "JUL.    AUG.    SEP.    OCT.    NOV.    DEC.";
constexpr std::string_view kForDefaults = "PRESS <RETURN> FOR DEFAULTS ";

// The month labels above are spaced by hand to this width, so changing it means respacing them
// too.
constexpr int kMonthWidth = 8;

/// The answer column of months whose first one is at `first_column`, 8 columns apart.
int MonthColumn(int month, int first_column) {
  // The remainder puts July in January's column. September is month 8, so from column 20 it lands
  // at 20 + 8 * 2 = 36.
  return first_column + kMonthWidth * (month % kHalfYear);
}

/// A month's value from its sign's column, ending before the place where the next month's answer
/// is asked, two columns before that month's sign: fewer digits where a typed one is too long.
std::string MonthValue(float value) { return FreeFormWithin(value, kMonthWidth - 1); }

void StartNewValues(Console& console, int row) {
  UseReverse(console);
  console.PrintAt(row, 1, "NEW VALUE: ");
}

std::string SolarDefaultTexts(int first_month) {
  std::string texts;
  for (int month = first_month; month < first_month + kHalfYear; ++month) {
    texts += SolarDefaultText(month);
  }
  return texts;
}

/// The month labels and the values of one half of the year, from column 20.
template <typename ShowValue>
void ShowHalfYear(Console& console, int row, int first_month, std::string_view value_label,
                  const ShowValue& show_value) {
  console.PrintAt(row, 1, "MONTH :");
  console.PrintAt(row, 20, first_month == 0 ? kFirstHalfNames : kSecondHalfNames);
  console.PrintAt(row + 1, 1, value_label);
  for (int month = first_month; month < first_month + kHalfYear; ++month) {
    console.PrintAt(row + 1, MonthColumn(month, 20), show_value(month));
  }
}

/// "There are  400 ,  400 watt, HPS lamps per acre"; gives the column of the wattage.
int ShowLampCount(Console& console, const LightSetting& light) {
  UseReverse(console);
  // The line is drawn again after each edit, and a shorter number would leave the end of the old
  // text standing.
  console.PrintAt(21, 1, Blanks(Screen::kColumns - 1));
  console.PrintAt(21, 1, "There are   " + FreeForm(light.LampsPerAcre));
  PrintFrom(console, 19, ",  ");
  // Read just before the wattage is printed, so that the caller can ask for a new one where the
  // old one stands.
  const int watts_column = console.Column();
  console.Print(FreeForm(light.LampWatts) + " watt, HPS lamps per acre");
  return watts_column;
}

bool IsBlank(std::string_view answer) { return Trim(answer).empty(); }

/// Why a percentage cannot be used, if it cannot.
std::optional<std::string> PercentageObjection(const MonthValues& prices, float percent) {
  for (const float price : prices) {
    // Tests the price as ChangeAllPrices will store it, with the same rounding. One bad month
    // rejects the whole percentage: a price of 4 at 30000 % would become 1200, which is too high.
    if (Objection(RoundToDecimals(price * percent / 100, 2), kPriceRange)) {
      return "Every price must stay from -99.99 to 999.99";
    }
  }
  return std::nullopt;
}

/// Scales all twelve prices by a percentage, and ends the screen.
void ChangeAllPrices(Console& console, LightingData& data) {
  constexpr std::string_view kQuestion = " %  of new price vs default price : ";
  const EntryOptions entry = {.EmptyLine = 0, .Check = [&](float percent) {
                                return PercentageObjection(data.WholesalePrice, percent);
                              }};
  float percent = 0;
  // Zero brings the question back, so a percentage of 0 is never applied to the prices.
  while (percent == 0) {
    console.PrintAt(23, 15, Blanks(Screen::kColumns - 15));
    console.PrintAt(23, 15, kQuestion);
    console.Locate(23, 15 + Width(kQuestion));
    percent = *AskNumberOrWord(console, kAnyValue, {}, entry).Number;
    BlankAnswer(console, 23, 15 + Width(kQuestion));
  }
  // The percentage is of the stored price: 2.50 at 80 % becomes 2.00. Months already retyped on
  // this screen have been stored by then, so they are scaled from their new price, not from the
  // default still shown above them.
  for (float& price : data.WholesalePrice) price = RoundToDecimals(price * percent / 100, 2);
  // Needed here because EditWholesalePrices returns straight after this function and does not
  // reach its own call.
  SetRetailPrices(data);

  // A long answer may stand beyond the place of the new price.
  UseBrightWhite(console);
  for (const int row : {16, 20}) console.PrintAt(row, 12, Blanks(Screen::kColumns - 12));
  UseReverse(console);
  for (int month = 0; month < kMonthCount; ++month) {
    const int row = month < kHalfYear ? 16 : 20;
    const int column = MonthColumn(month, 20);
    // If the star was typed in the first half of the year, the loop of EditWholesalePrices never
    // got to July and this label is not on the screen yet.
    if (month == kHalfYear) console.PrintAt(row, 1, "NEW VALUE: ");
    console.PrintAt(row, column, Blanks(4));
    console.PrintAt(row, column - 1, " " + FreeForm(data.WholesalePrice[month]));
  }
  UseBrightWhite(console);
  // Clears the percentage question from the row in which the closing prompt is about to appear.
  console.PrintAt(23, 1, Blanks(78));
  FinishDataScreen(console, 23, 20);
}

}  // namespace

void EditSolarRadiation(Console& console, LightSetting& light) {
  ShowItemTitle(console, 5, "1. DAILY SOLAR RADIATION");
  console.PrintAt(12, 1, "MONTH :       JAN.    FEB.    MAR.    APR.    MAY     JUN.");
  console.PrintAt(13, 1, "DEFALUTS:  " + SolarDefaultTexts(0) + "    LANGLEYS");
  console.PrintAt(15, 1, "MONTH :       JUL.    AUG.    SEP.    OCT.    NOV.    DEC.");
  console.PrintAt(16, 1, "DEFAULTS:  " + SolarDefaultTexts(kHalfYear) + "    LANGLEYS");
  console.PrintAt(21, 20, kForDefaults);
  for (int month = 0; month < kMonthCount; ++month) {
    const int row = month < kHalfYear ? 14 : 17;
    if (month % kHalfYear == 0) StartNewValues(console, row);
    float radiation = light.SolarRadiation[month];
    console.PrintAt(row, MonthColumn(month, 14), Blanks(5));
    // The edit works on a copy. The stored value is replaced only when EditNumberAt reports true,
    // and then with one decimal: 412.36 is kept as 412.4.
    if (EditNumberAt(console, row, MonthColumn(month, 14), radiation, kAnyValue)) {
      light.SolarRadiation[month] = RoundToDecimals(radiation, 1);
    }
    console.PrintAt(row, MonthColumn(month, 14),
                    FreeFormWithin(light.SolarRadiation[month], kMonthWidth));
  }
  FinishDataScreen(console, 21, 20);
}

void EditSupplementalLight(Console& console, LightSetting& light) {
  ShowItemTitle(console, 6, "2. SUPPLEMENTAL LIGHT");
  console.PrintAt(11, 1, "DAILY DURATION  <From:To> & LIGHT INTENSITY <umoles/m^2/sec>");
  const auto duration = [&](int month) { return light.LampDuration[month]; };
  ShowHalfYear(console, 12, 0, "DEFALUTS:", duration);
  ShowHalfYear(console, 16, kHalfYear, "DEFAULTS:", duration);
  console.PrintAt(23, 20, kForDefaults);

  const LineOptions duration_entry = {
      .Objection = [](const std::string& answer) { return TypedDurationObjection(answer); }};
  for (int month = 0; month < kMonthCount; ++month) {
    const int row = month < kHalfYear ? 14 : 18;
    const int column = MonthColumn(month, 20);
    if (month % kHalfYear == 0) {
      StartNewValues(console, row);
      console.PrintAt(row + 1, 1, "LIGHT INTENSITY :");
    }
    console.PrintAt(row, column, Blanks(5));
    std::string answer = AskAt(console, row, column - 2, duration_entry);
    // A blank answer keeps the month's duration. A typed one is not assigned directly, because the
    // lamp hours have to follow it.
    if (!IsBlank(answer)) SetDuration(light, month, std::move(answer));
    console.PrintAt(row, column, light.LampDuration[month]);

    console.PrintAt(row + 1, column, MonthValue(light.LampIntensity[month]));
    EditNumberAt(console, row + 1, column - 1, light.LampIntensity[month], kIntensityRange);
    console.PrintAt(row + 1, column - 1, " " + MonthValue(light.LampIntensity[month]));
  }

  ShowLampCount(console, light);
  // The text before the count is twelve characters long, so the count is printed from column 13
  // and asked for one column to its left.
  EditNumberAt(console, 21, 12, light.LampsPerAcre, kAnyValue);
  // The column has to come from this second drawing: the new lamp count may be longer than the old
  // one and push the wattage to the right.
  const int watts_column = ShowLampCount(console, light);
  EditNumberAt(console, 21, watts_column - 1, light.LampWatts, kAnyValue);
  ShowLampCount(console, light);
  FinishDataScreen(console, 23, 20);
}

void EditRadiationTransmission(Console& console, LightSetting& light) {
  // For the user to read only: no cell is copied into the setting, and the value has to be typed.
  constexpr std::array<std::array<float, 4>, 2> kGlazingTransmission = {
      {{0.60F, 0.58F, 0.58F, 0.75F}, {0.56F, 0.55F, 0.56F, 0.48F}}};
  ShowItemTitle(console, 7, "3. RADIATION TRANSMISSION");
  const std::array<std::string, 9> heading = {
      "Overall solar PAR (400-700 nm waveband) transmission in greenhouses",
      "covered with different glazings",
      Repeat("_", 52),
      "",
      "Sensor          Gable  type              Bow  type ",
      "location  ---------------------------   ------------",
      "            Single  Twin-walled  Double   Double ",
      "            glass   acrylic      glass    polyethylene",
      Repeat("-", 52)};
  // The heading takes rows 11 to 19, the two lines of values rows 20 and 21, and the closing rule
  // row 22. The user's own value shares row 21, to the right of the 52 columns of the table.
  int row = 11;
  for (const std::string& line : heading) console.PrintAt(row++, 1, line);
  for (const auto& [label, values] : {std::pair{"At glazing ", kGlazingTransmission[0]},
                                      std::pair{"At canopy  ", kGlazingTransmission[1]}}) {
    console.PrintAt(row++, 1, label);
    // Both labels are padded to eleven characters, so the first value starts from column 12 in
    // either row.
    const std::array<int, 4> columns = {console.Column(), 21, 33, 43};
    for (int i = 0; i < 4; ++i) PrintFrom(console, columns[i], FreeForm(values[i]));
  }
  console.PrintAt(row, 1, Repeat("_", 52));

  UseReverse(console);
  // The value from column 68 to the end of the row.
  const auto value = [&] { return FreeFormWithin(light.Transmission, Screen::kColumns - 67); };
  // The label fills columns 55 to 67, which puts the value at column 68, the place that its width
  // is reckoned from.
  console.PrintAt(21, 55, "Your value : " + value());
  EditNumberAt(console, 21, 67, light.Transmission, kAnyValue);
  console.PrintAt(21, 67, Blanks(4));
  console.PrintAt(21, 68, value());
  FinishDataScreen(console, 23, 20);
}

void EditElectricityRate(Console& console, LightSetting& light) {
  ShowItemTitle(console, 8, "4. FEE FOR  ELECTRICITY");
  const auto show_rate = [&] {
    // The label ends in column 35, where the answer is asked, and the rate follows from 36. The
    // two blanks at the end wipe digits left over from a longer rate.
    console.PrintAt(15, 10, "OFF PEAK RATES <$/kwHr> : " + FreeForm(light.OffPeakRate) + "  ");
  };
  show_rate();
  EditNumberAt(console, 15, 35, light.OffPeakRate, kAnyValue);
  show_rate();
  FinishDataScreen(console, 22, 20);
}

void EditWholesalePrices(Console& console, LightingData& data) {
  UseBrightWhite(console);
  console.PrintAt(12, 1, "WHOLESAIL PRICE LIST  $/LB  .. <*> for GLOBAL change ");
  // The defaults stand alone on their row: up to the next month's sign.
  const auto price = [&](int month) {
    return FreeFormWithin(data.WholesalePrice[month], kMonthWidth);
  };
  // Drawn once, before the first question, so these rows keep the old prices while the new ones
  // appear on the row below.
  ShowHalfYear(console, 14, 0, "DEFALUTS:", price);
  ShowHalfYear(console, 18, kHalfYear, "DEFAULTS:", price);
  console.PrintAt(23, 20, kForDefaults);

  for (int month = 0; month < kMonthCount; ++month) {
    const int row = month < kHalfYear ? 16 : 20;
    const int column = MonthColumn(month, 20);
    if (month % kHalfYear == 0) StartNewValues(console, row);
    console.PrintAt(row, column, Blanks(5));
    console.Locate(row, column - 2);
    const Answer answer = AskNumberOrWord(console, kPriceRange, {"*"});
    BlankAnswer(console, row, column - 2);
    if (answer.Word == "*") {
      // The global change covers all twelve months and closes the screen itself, so the remaining
      // months are not asked.
      ChangeAllPrices(console, data);
      return;
    }
    // Without a number in the answer the month keeps its price.
    data.WholesalePrice[month] = answer.Number.value_or(data.WholesalePrice[month]);
    console.PrintAt(row, column - 2, "  " + MonthValue(data.WholesalePrice[month]));
  }
  // One call after the last month is enough, since nothing in the loop reads the retail prices.
  SetRetailPrices(data);
  FinishDataScreen(console, 23, 20);
}

}  // namespace greenhouse::lighting
