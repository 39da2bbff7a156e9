/*
 * Works out the areas, heat losses, heating system and heating cost of the greenhouse, and shows
 * them on four run pages, each of which also returns its block of the report. A page starts from
 * run.Data, computes its figures with HouseOf and the calls that build on it, paints the screen
 * and then writes the figures to a TextWriter. Pages share no results, so none depends on another
 * having been shown first. Lines that are alike on screen and in the report are built once and
 * used for both; the rest is written twice, to suit each.
 */
#include "heat_vent/heating_pages.h"

#include "text/mask.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "text/text_output.h"

namespace greenhouse::heat_vent {
namespace {

std::string_view TrimLeft(std::string_view text) {
  // For an empty or all-blank text find_first_not_of gives npos. std::min turns that into the
  // text's size, so substr returns an empty view and does not throw. The result points into the
  // text passed in and must not outlive it.
  return text.substr(std::min(text.find_first_not_of(' '), text.size()));
}

/// A page title as the report heads a block with it.
std::string ReportTitle(std::string_view title) { return ToUpper(TrimLeft(title)); }

// The pages unpack this by structured binding, so the order of the fields matters: areas first,
// then losses.
struct HouseResults {
  HouseAreas Areas;
  HeatLoss Loss;
};

// The areas come first because ComputeHeatLoss takes them as input. Nothing is kept between calls:
// each page asks again and so follows the design as it stands.
HouseResults HouseOf(const HeatVentData& data) {
  const HouseAreas areas = ComputeAreas(data.Design.House);
  return {.Areas = areas, .Loss = ComputeHeatLoss(data.Design.House, areas)};
}

// Gathers the inputs from two places: U values, set point, fuel price and solar share from the
// design, fuel and mean temperatures from the data itself. data.MeanTemps must already match the
// degree days, as it is not worked out again here.
HeatingCost HeatingCostOf(const HeatVentData& data, const HouseAreas& areas) {
  const DesignParameters& design = data.Design;
  return ComputeHeatingCost({.RoofU = design.House.RoofU,
                             .WallU = design.House.WallU,
                             .SetPointTemp = design.SetPointTemp,
                             .FuelPrice = design.FuelPrice,
                             .SolarShare = design.SolarShare,
                             .HeatingFuel = FuelOfType(data.FuelType),
                             .MeanTemps = data.MeanTemps},
                            areas);
}

// The padding is for the title box on the screen. ReportTitle strips the blanks in front for the
// report and keeps those between the words and at the end.
constexpr std::string_view kAreaTitle = "   Greenhouse   Area   and   Heat   Loss    ";

}  // namespace

std::string ShowAreaAndHeatLoss(RunContext& run) {
  const auto [areas, loss] = HouseOf(run.Data);
  // Each mask stops at "ft", so the screen can add ² and the report ^2 to the same formatted
  // figure.
  const std::array<std::pair<std::string_view, float>, 4> area_lines = {{
      {"  ROOF AREA           :  ##############.##     ft", areas.Roof},
      {"  WALL AREA           :  ##############.##     ft", areas.Wall},
      {"  SURFACE AREA        :  ##############.##     ft", areas.Surface},
      {"  FLOOR AREA          :  ##############.##     ft", areas.Floor},
  }};
  // The total as the user adds up the two lines above it.
  const std::array<std::pair<std::string_view, Decimal>, 3> loss_lines = {{
      {"  ROOF  HEAT LOSS     :  ##############.##     Btu/hr", Decimal::OfFigure(loss.Roof)},
      {"  WALL  HEAT LOSS     :  ##############.##     Btu/hr", Decimal::OfFigure(loss.Wall)},
      {"  TOTAL HEAT LOSS     :  ##############.##     Btu/hr",
       ShownSum(std::array{loss.Roof, loss.Wall})},
  }};

  Console& console = run.Console;
  // StartRunPage paints the background, so it has to run before anything else is printed. It
  // leaves the ink at normal for the rows below.
  StartRunPage(run, 5, {std::string(kAreaTitle)});
  ClearTextLines(console, 9, 9, 56);
  // One counter places all the rows: the four areas on 10 to 13, the rule on 14 and the three
  // losses on 15 to 17. A line added to either array pushes down what follows.
  int row = 10;
  for (const auto& [mask, value] : area_lines) {
    console.PrintAt(row++, 13, FormatMask(mask, value) + "²     ");
  }
  console.PrintAt(row++, 13, Repeat("─", 55));
  for (const auto& [mask, value] : loss_lines) {
    console.PrintAt(row++, 13, FormatMask(mask, value) + "  ");
  }

  TextWriter block;
  block.PrintLine(kReportRule);
  block.PrintLine(ReportTitle(kAreaTitle));
  block.PrintLine();
  for (const auto& [mask, value] : area_lines) block.PrintLine(FormatMask(mask, value) + "^2");
  block.PrintLine("  ---------------------------------------------------");
  for (const auto& [mask, value] : loss_lines) block.PrintLine(FormatMask(mask, value));
  return block.Text();
}

namespace {

// Screen and report both take their pipe lines from one set of these strings, so the two cannot
// drift apart.
struct RequirementLines {
  std::string PlainHeading;
  std::string FinHeading;
  std::array<std::string, 4> Runs;  // plain per bay and wall, finned per bay and wall
};

// In each run line the left figure belongs to the column without floor heat and the right one to
// the column with it, the order in which both pages head their columns.
RequirementLines RequirementLinesOf(const HouseDesign& house, const SystemRequirements& system) {
  const HeatingColumn& without = system.WithoutFloorHeat;
  const HeatingColumn& with = system.WithFloorHeat;
  // The label becomes part of the mask, so it must hold no mask characters such as #. The labels
  // are padded to one width, which keeps the figures below each other.
  const auto two = [](std::string_view label, float left, float right) {
    return FormatMask(std::string(label) + "##########.##        ##########.##", left, right);
  };
  return {.PlainHeading = "RUNS OF PLAIN PIPE  ............<" + FreeForm(house.PlainPipeHeat) +
                          "Btu/hr/ft>...............",
          .FinHeading = "RUNS OF FINNED PIPE ............<" + FreeForm(house.FinPipeHeat) +
                        "Btu/hr/ft>...............",
          .Runs = {two("per BAY                  ", without.Plain.PerBay, with.Plain.PerBay),
                   two("per WALL                 ", without.Plain.PerWall, with.Plain.PerWall),
                   two("per BAY                  ", without.Finned.PerBay, with.Finned.PerBay),
                   two("per WALL                 ", without.Finned.PerWall, with.Finned.PerWall)}};
}

// The report gives the length in free form between fixed tab stops, while the screen puts the same
// length through a mask with two decimals.
void PrintPipeLength(TextWriter& block, std::string_view label, float length) {
  block.Print(label);
  block.Tab(44);
  block.Print(FreeForm(length));
  block.Tab(55);
  block.PrintLine("ft");
}

}  // namespace

// The figures build on each other: areas, then losses, then the system that has to cover them. The
// order of these calls cannot change.
std::string ShowSystemRequirements(RunContext& run) {
  const HouseDesign& house = run.Data.Design.House;
  const auto [areas, loss] = HouseOf(run.Data);
  const SystemRequirements system = ComputeSystemRequirements(house, areas, loss);
  const HeatingColumn& without = system.WithoutFloorHeat;
  const HeatingColumn& with = system.WithFloorHeat;
  const RequirementLines lines = RequirementLinesOf(house, system);

  Console& console = run.Console;
  StartRunPage(run, 3, {" Assuming 1 HP of boiler can give 33500 Btu/hr "},
               BoxStyle::kDoubleTopBottom);
  ClearTextLines(console, 6, 16, 70);
  console.PrintAt(7, 6, "System  Requirements  ");
  console.PrintAt(7, 56, "<" + FreeForm(house.FloorHeatRate) + "Btu/ft²/hr >");
  console.PrintAt(8, 30, ".....NO FLOOR HEATING....WITH FLOOR HEATING");
  // The first three lines have masks of their own here, because brackets drawn on the screen lead
  // down to the boiler size; the report formats the same figures with blanks in those places. The
  // nine lines fill rows 9 to 17, which leaves row 18 empty above the floor piping on rows 19 to
  // 21.
  const std::array<std::string, 9> screen_lines = {
      FormatMask("PIPE  HEAT  (Btu/hr)     ##########.## ═╗     ##########.##  ", without.PipeHeat,
                 with.PipeHeat),
      FormatMask("FLOOR HEAT  (Btu/hr)     ##########.##  ║     ##########.## ═╗ ",
                 without.FloorHeat, with.FloorHeat),
      FormatMask("BOILER SIZE (HP)              #####.## ═╝     ##########.## ═╝",
                 without.BoilerSize, with.BoilerSize),
      lines.PlainHeading,
      lines.Runs[0],
      lines.Runs[1],
      lines.FinHeading,
      lines.Runs[2],
      lines.Runs[3]};
  int row = 9;
  for (const std::string& line : screen_lines) console.PrintAt(row++, 10, line);
  console.PrintAt(19, 10, "FLOOR PIPING LENGTH");
  console.PrintAt(
      20, 10,
      FormatMask("HEADER PIPE   (10% WASTE)     #######.##    ft", system.HeaderPipeLength));
  console.PrintAt(
      21, 10,
      FormatMask("DISTRIB. PIPE (5 % WASTE)     #######.##    ft", system.DistributionPipeLength));

  TextWriter block;
  block.PrintLine(kReportRule);
  block.PrintLine("SYSTEM REQUIREMENTS : ");
  block.PrintLine();
  block.PrintLine(FormatMask("PIPE  HEAT  (Btu/hr)     ##########.##        ##########.##  ",
                             without.PipeHeat, with.PipeHeat));
  block.PrintLine(FormatMask("FLOOR HEAT  (Btu/hr)     ##########.##        ##########.##    ",
                             without.FloorHeat, with.FloorHeat));
  block.PrintLine(FormatMask("BOILER SIZE (HP)              #####.##        ##########.##   ",
                             without.BoilerSize, with.BoilerSize));
  block.PrintLine();
  block.PrintLine("Assuming 1 HP of boiler can give 33500 Btu/hr");
  block.PrintLine();
  // The same six strings as on the screen and in the same order: each heading is followed by its
  // runs per bay and per wall.
  for (const std::string& line : {lines.PlainHeading, lines.Runs[0], lines.Runs[1],
                                  lines.FinHeading, lines.Runs[2], lines.Runs[3]}) {
    block.PrintLine(line);
  }
  block.PrintLine(Repeat("-", 63));
  block.PrintLine("FLOOR PIPING LENGTH");
  PrintPipeLength(block, "HEADER PIPE   (10% WASTE)", system.HeaderPipeLength);
  PrintPipeLength(block, "DISTRIB. PIPE (5 % WASTE)", system.DistributionPipeLength);
  return block.Text();
}

namespace {

constexpr std::string_view kGlazingHeading =
    "single    double   single  double    d.PE w/   d.PE w/   your";
// Ends in blanks so that the annual degree days, which ShowMonthlyHeatingCost appends, come under
// "your" in the line above.
constexpr std::string_view kGlazingHeading2 =
    " glass    glass    PE      PE     d.knit cloth  Foylon  ";
// The three masks put their figures in the same columns: the first ends at 15, the next ones every
// 9 up to 60, and the last at 70. Here that is 7 for the name, 2 blanks and 6 digits; in the
// annual mask it is 8 for the name and 7 digits. A change to one mask has to keep these ends.
constexpr std::string_view kMonthMask =
    "\\     \\  ######   ######   ######   ######   ######   ######   #######";
constexpr std::string_view kAnnualMask =
    "\\      \\#######  #######  #######  #######  #######  #######  ########";
constexpr std::string_view kPerAreaMask =
    "\\      \\  ##.##    ##.##    ##.##    ##.##    ##.##    ##.##     ##.##";

// A template because the months and the cost per area are floats, while the annual sums are
// Decimal. The seven values are written out one by one, so kGlazings and the number of fields in
// the masks have to change together with this call.
template <typename Number>
std::string GlazingLine(std::string_view mask, std::string_view name,
                        const std::array<Number, kGlazings>& values) {
  return FormatMask(mask, name, values[0], values[1], values[2], values[3], values[4], values[5],
                    values[6]);
}

/// The month lines, the annual line, the dashes and the cost per ft².
std::vector<std::string> HeatingCostTable(const HeatingCost& cost, float floor_area,
                                          std::string_view per_area_name) {
  std::vector<std::string> lines;
  for (int m = 0; m < kMonths; ++m) {
    // cost.Monthly is indexed by glazing and then by month, but a line needs one month across all
    // glazings, so each line first collects its own column.
    std::array<float, kGlazings> month{};
    for (int t = 0; t < kGlazings; ++t) month[t] = cost.Monthly[t][m];
    lines.push_back(GlazingLine(kMonthMask, kHeatMonthNames[m], month));
  }
  // The annual line as the user adds up the months above it.
  std::array<Decimal, kGlazings> annual{};
  for (int t = 0; t < kGlazings; ++t) annual[t] = ShownSum(cost.Monthly[t]);
  // kHeatMonthNames holds one name more than there are months: the entry at kMonths heads the
  // annual line.
  lines.push_back(GlazingLine(kAnnualMask, kHeatMonthNames[kMonths], annual));
  lines.emplace_back("-------- -------------------------------------------------------------");
  std::array<float, kGlazings> per_area{};
  // Divides the computed annual cost and not the sum shown two lines above, so dividing the
  // printed figure by hand may differ slightly. floor_area must not be 0.
  for (int t = 0; t < kGlazings; ++t) per_area[t] = cost.Annual[t] / floor_area;
  lines.push_back(GlazingLine(kPerAreaMask, per_area_name, per_area));
  return lines;
}

}  // namespace

std::string ShowMonthlyHeatingCost(RunContext& run) {
  const HeatVentData& data = run.Data;
  const auto [areas, loss] = HouseOf(data);
  const HeatingCost cost = HeatingCostOf(data, areas);
  const std::string solar_line =
      "      Based on Degree Days, and " + FreeForm(data.Design.SolarShare) + " % Solar Gain    ";
  const std::string heading2 =
      std::string(kGlazingHeading2) + FreeForm(data.Design.AnnualDegreeDays);

  Console& console = run.Console;
  // The page opens with the same steps as StartRunPage: cursor, background, box in its own ink,
  // then back to normal ink. The box sits at row 2, above headings that begin at row 6.
  console.SetCursor(CursorShape::kHidden);
  PaintBackground(console, run.Palette);
  run.Palette.Use(console, Ink::kBox);
  DrawTextBox(console, 2, {"  Monthly Heating Cost (in $ and $/ft²)", solar_line},
              BoxStyle::kDouble);
  run.Palette.Use(console, Ink::kNormal);
  ClearTextLines(console, 6, 16, 74);
  console.PrintAt(6, 14, kGlazingHeading);
  console.PrintAt(7, 4, "month     ");
  console.PrintAt(7, 14, heading2);
  int row = 8;
  // The table has kMonths + 3 lines, placed from row 8 on, directly under the two heading lines.
  for (const std::string& line : HeatingCostTable(cost, areas.Floor, "Cost/ft²")) {
    console.PrintAt(row++, 5, line);
  }

  TextWriter block;
  block.PrintLine(kReportRule);
  block.PrintLine(ToUpper("Monthly Heating Cost, in $ and in $/ft^2"));
  block.PrintLine(ReportTitle(solar_line));
  block.PrintLine();
  // The headings start 9 columns to the right of the table in both places: 14 against 5 on the
  // screen, 10 against 1 in the report.
  block.Tab(10);
  block.PrintLine(kGlazingHeading);
  block.Print("month");
  block.Tab(10);
  block.PrintLine(heading2);
  for (const std::string& line : HeatingCostTable(cost, areas.Floor, "Cost/ft²")) {
    block.PrintLine(line);
  }
  return block.Text();
}

// Returns more than the text of its block: the monthly costs behind the totals go along as a
// series.
PageShown ShowTotalHeatingCost(RunContext& run) {
  const HeatVentData& data = run.Data;
  const DesignParameters& design = data.Design;
  const auto [areas, loss] = HouseOf(data);
  const HeatingCost cost = HeatingCostOf(data, areas);
  // The totals are derived from the monthly cost table, the one that HeatingCostSeries turns into
  // the series below, so both rest on the same figures.
  const TotalHeatingCost total = ComputeTotalHeatingCost(cost, design.SolarShare, areas.Floor);
  const std::string solar_line = "Assuming SOLAR GAIN =" + FreeForm(design.SolarShare) + " %";
  const std::string without =
      FormatMask("     without SOLAR GAIN    :  ########.## $", total.WithoutSolarGain);
  const std::string with =
      FormatMask("     with    SOLAR GAIN    :  ########.## $", total.WithSolarGain);
  // Kept as masks and not as finished lines, since the screen ends them with ² and the report with
  // ^2. The two totals above need no such ending and are formatted once for both.
  constexpr std::string_view kWithoutPerArea = "     without SOLAR GAIN    :       ###.## $/ft";
  constexpr std::string_view kWithPerArea = "     with    SOLAR GAIN    :       ###.## $/ft";

  Console& console = run.Console;
  StartRunPage(run, 4, {"Total  Heating  Cost, in $ and in $/ft²"});
  ClearTextLines(console, 7, 11, 56);
  console.PrintAt(8, 16, "Degree days = " + FreeForm(design.AnnualDegreeDays));
  console.PrintAt(9, 16, solar_line);
  console.PrintAt(11, 16, "Total Heating Cost");
  console.PrintAt(12, 16, without);
  console.PrintAt(13, 16, with);
  console.PrintAt(15, 16, "Total Heating Cost per ft² ");
  console.PrintAt(16, 16, FormatMask(kWithoutPerArea, total.PerFloorAreaWithout) + "²");
  console.PrintAt(17, 16, FormatMask(kWithPerArea, total.PerFloorAreaWith) + "²");

  TextWriter block;
  block.PrintLine(kReportRule);
  block.PrintLine(ToUpper("Total  Heating  Cost, in $ and in $/ft^2"));
  block.PrintLine();
  block.PrintLine("DEGREE DAYS");
  // Only the report lists the degree days month by month; the screen has just the annual figure.
  for (int m = 0; m < kMonths; ++m) {
    block.Tab(15);
    block.Print(kHeatMonthNames[m]);
    block.Tab(30);
    block.PrintLine(FreeForm(data.MonthlyDegreeDays[m]));
  }
  block.PrintLine("Annual Heating Degree days = " + FreeForm(design.AnnualDegreeDays));
  block.PrintLine();
  block.PrintLine(solar_line);
  block.PrintLine();
  block.PrintLine("Total Heating Cost");
  block.PrintLine(without);
  block.PrintLine(with);
  block.PrintLine("Total Heating Cost per square feet ");
  block.PrintLine(FormatMask(kWithoutPerArea, total.PerFloorAreaWithout) + "^2");
  block.PrintLine(FormatMask(kWithPerArea, total.PerFloorAreaWith) + "^2");
  return {.Block = block.Text(), .Series = HeatingCostSeries(cost)};
}

}  // namespace greenhouse::heat_vent
