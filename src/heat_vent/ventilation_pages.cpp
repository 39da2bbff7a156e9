/*
 * Draws the ventilation pages of a Run, asks the questions on two of them and builds their text
 * for the report. The answers go straight into run.Data: the design page sets the air flow and the
 * fan, the hours page the daily hours. Stages, costs and pads are not kept but worked out afresh
 * from run.Data at each call, so the block functions can be called again after a change and still
 * agree with one another.
 */
#include "heat_vent/ventilation_pages.h"

#include <array>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

#include "common/menus.h"
#include "common/value_entry.h"
#include "text/mask.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "text/text_output.h"

namespace greenhouse::heat_vent {
namespace {

constexpr std::string_view kVentTitle = "Forced  Ventilation (Fan & Window)";
constexpr std::array<std::string_view, 3> kNotes = {
    "Fans should be controlled from a central location in the greenhouse.",
    "All thermostats are located  in  a 'protected' aspirated  enclosure.",
    "Fans and thermostats are controlled by a CHENEY controller or equal."};

// What page 5 can use; anything else is refused with the reason. The air flow, the fan size and
// its power must be more than nothing (an answer of "Y" reads as 0); the fan size divides. A fee
// of 0 is a fair what-if.
constexpr Limits kAirFlows = Between(kSmallestPositive, 1000);   // cfm/ft²
constexpr Limits kFanSizes = Between(1, 1e6F);                   // cfm
constexpr Limits kFanPowers = Between(kSmallestPositive, 1000);  // HP
constexpr Limits kFees = Between(0, 1000);                       // $/kW-hr

float FloorAreaOf(const HeatVentData& data) { return ComputeAreas(data.Design.House).Floor; }

FanDesign FanDesignOf(const RunContext& run) {
  const HouseDesign& house = run.Data.Design.House;
  // Uses AirFlowRate, the rate the user accepted or typed, not Factors.AirFlowRate, the calculated
  // one. Stages, costs and pads all start from this function, so they share one design.
  return ComputeFanDesign(FloorAreaOf(run.Data), run.Data.AirFlowRate, house.BayWidth,
                          house.BayCount, run.Data.Fan.FanSize);
}

/// A question answered at the end of a row. Afterwards the row from `column` on is as it was
/// before the question, with the value there, so that nothing typed stays beside it.
class AnswerOnRow {
 public:
  // The row is copied cell by cell here, so the object has to be made before anything is typed on
  // the row. Columns count from 1, and the last one is included.
  AnswerOnRow(const Console& console, int row, int column) : row_(row), column_(column) {
    for (int at = column; at <= console.Columns(); ++at) cells_.push_back(console.CellAt(row, at));
  }

  /// Asks after a "? " at `prompt_column`, with `proposed`, the value that Enter keeps, where the
  /// answer is typed.
  Answer Ask(Console& console, int prompt_column, std::optional<float> proposed,
             const Limits& limits, std::initializer_list<std::string_view> words = {}) const {
    // Takes away an earlier answer when the same question is asked again.
    Restore(console);
    if (proposed) ShowFrom(console, prompt_column + 2, *proposed);
    console.Locate(row_, prompt_column);
    return AskNumberOrWord(console, limits, words);
  }

  void Show(Console& console, float value) const {
    Restore(console);
    ShowFrom(console, column_, value);
  }

 private:
  void Restore(Console& console) const {
    for (std::size_t i = 0; i < cells_.size(); ++i) {
      console.PutCell(row_, column_ + static_cast<int>(i), cells_[i]);
    }
  }

  // Up to the screen's edge, which a value with many digits would run over.
  void ShowFrom(Console& console, int column, float value) const {
    // From column 70 of an 80-column screen, 80 - 70 + 1 leaves 11 columns, the starting one
    // included.
    console.PrintAt(row_, column, FreeFormWithin(value, console.Columns() - column + 1));
  }

  int row_;
  int column_;
  std::vector<Cell> cells_;
};

constexpr std::string_view kAirFlowQuestion =
    "If answer is NO,  enter the desired air flow rate in cfm/ft².  ";
constexpr std::string_view kAskedForAirFlow =
    "Answer NO: type the air flow rate you want, in cfm/ft².";

/// Enter, "Y" or "yes" keeps the air flow proposed; "N" or "no" asks for the rate; a number is
/// the rate.
void AskAirFlow(Console& console, float& air_flow) {
  constexpr int kRow = 11;
  console.PrintAt(kRow, 5, kAirFlowQuestion);
  const int prompt_column = console.Column();
  // The question is 63 characters long from column 5, so the "? " takes columns 68 and 69 and the
  // answer starts at 70, where the copy of the row begins. A reworded question moves the prompt by
  // itself, but not this 70.
  const AnswerOnRow field(console, kRow, 70);
  while (true) {
    const Answer answer =
        field.Ask(console, prompt_column, std::nullopt, kAirFlows, {"Y", "YES", "N", "NO"});
    if (answer.Number) {
      air_flow = *answer.Number;
      break;
    }
    // Compared with false, not tested for truth, so that Enter, which is neither yes nor no, also
    // leaves the loop with air_flow unchanged. Only a no goes round again, with the request shown
    // on the next row.
    if (YesOrNo(answer.Word) != false) break;  // Enter or yes
    console.PrintAt(kRow + 1, 5, kAskedForAirFlow);
  }
  // Width, not size(), gives the number of blanks, since ² takes more than one byte in UTF-8.
  console.PrintAt(kRow + 1, 5, Blanks(Width(kAskedForAirFlow)));
  field.Show(console, air_flow);
}

}  // namespace

std::string FactorsLine(const VentilationFactors& factors) {
  // Multiplied before rounding, so the printed product can differ from the product of the printed
  // factors: 1.054 * 1.6 * 1 shows as 1.05 * 1.6 * 1 = 1.69, though 1.05 * 1.6 is 1.68.
  const float product = factors.Elevation * factors.Light * factors.TempRise;
  return "Factors of elev., light, temp. = " + FreeForm(RoundToDecimals(factors.Elevation, 2)) +
         " * " + FreeForm(RoundToDecimals(factors.Light, 2)) + " * " +
         FreeForm(RoundToDecimals(factors.TempRise, 2)) + " = " +
         FreeForm(RoundToDecimals(product, 2));
}

namespace {

// Reads the air flow and the fan from run.Data, so it has to be built after the questions are
// answered. The accepted rate and the calculated one are both printed; they differ when the user
// typed another rate.
std::string VentilationDesignBlock(const RunContext& run) {
  const HeatVentData& data = run.Data;
  const VentilationFactors& factors = data.Factors;
  TextWriter block;
  block.PrintLine(kReportRule);
  block.PrintLine(ToUpper(kVentTitle));
  block.PrintLine();
  block.PrintLine("    The design of the Forced Ventilation System (Fan & Window/Pad)");
  block.PrintLine("    is based on  " + FreeForm(data.AirFlowRate) +
                  " cfm/ft^2 of the FLOOR area. ");
  block.PrintLine();
  block.PrintLine("    " + FactorsLine(factors));
  block.PrintLine("    Factor  of Pad-to-Fan distance = " +
                  FreeForm(RoundToDecimals(factors.Distance, 2)));
  block.PrintLine("    The final Factor (F.house) = " +
                  FreeForm(RoundToDecimals(factors.House, 2)) + " : the larger of the above two ");
  block.PrintLine("    Calculated Air Flow Rate = 8 * F.house = " + FreeForm(factors.AirFlowRate) +
                  " cfm/ft²");
  block.PrintLine();
  for (const std::string_view note : kNotes) block.PrintLine("    " + std::string(note));
  block.PrintLine();
  block.PrintLine("    Select the FAN  (15000, 20000 or YOURs cfm)  " +
                  FreeForm(run.Data.Fan.FanSize));
  block.PrintLine();
  block.PrintLine("    the HP of your fan : " + FreeForm(run.Data.Fan.FanHP));
  block.PrintLine();
  block.PrintLine("    Electricity Fee : " + FreeForm(run.Data.Fan.ElectricityFee) + " $/kw-hr");
  block.PrintLine();
  return block.Text();
}

}  // namespace

std::string ShowForcedVentilationDesign(RunContext& run) {
  Console& console = run.Console;
  HeatVentData& data = run.Data;
  const VentilationFactors& factors = data.Factors;

  StartRunPage(run, 3, {std::string(kVentTitle)});
  // The keys of the pages come after the questions.
  run.Palette.Use(console, Ink::kBar);
  console.PrintAt(24, 1, Repeat("█", 80));
  run.Palette.Use(console, Ink::kNormal);
  ClearTextLines(console, 6, 16, 72);
  console.PrintAt(6, 5, "The design of the Forced Ventilation System (Fan & Window/Pad)");
  console.PrintAt(
      7, 5,
      FormatMask("is based on  ##.## cfm/ft² of the FLOOR area.  --> OK <Y/N> ", data.AirFlowRate));
  console.PrintAt(
      8, 5,
      FormatMask("F.elev: #.## F.light: #.## F.temp: #.##/F.vel: #.## --> F.house: #.## ",
                 factors.Elevation, factors.Light, factors.TempRise, factors.Distance,
                 factors.House));
  console.PrintAt(10, 5, "If answer is YES, press <Enter> to continue.");
  for (int i = 0; i < 3; ++i) console.PrintAt(13 + i, 5, kNotes[i]);
  console.SetCursor(CursorShape::kBlock);
  AskAirFlow(console, data.AirFlowRate);

  // Each proposes the value in force: the one last taken, or the default before any.
  FanChoice& fan = data.Fan;
  // The pointers lead into run.Data, so an answer changes the fan that the later pages calculate
  // with.
  const std::array<std::pair<std::string_view, float*>, 3> questions = {{
      {"Select the FAN  (15000, 20000 or YOURs cfm)  ", &fan.FanSize},
      {"Enter the HP of your fan : <1.5 by default> ", &fan.FanHP},
      {"Electricity Fee : <by default: 0.1 $/kw-hr>   ", &fan.ElectricityFee},
  }};
  const std::array<Limits, 3> limits = {kFanSizes, kFanPowers, kFees};
  for (int i = 0; i < 3; ++i) {
    const int row = 17 + 2 * i;
    const auto& [question, value] = questions[i];
    console.PrintAt(row, 5, question);
    // The prompts start at columns 48, 49 and 51, but the accepted values are all shown at 49 and
    // so line up. On Enter the answer has no number, and value_or keeps what *value held.
    const AnswerOnRow answer(console, row, 49);
    // The fan's question leaves two blanks for the "? ".
    const int prompt_column = i == 0 ? 48 : 5 + Width(question);
    *value = answer.Ask(console, prompt_column, *value, limits[i]).Number.value_or(*value);
    answer.Show(console, *value);
  }
  console.SetCursor(CursorShape::kHidden);

  return VentilationDesignBlock(run);
}

namespace {

// Index 0 is the air flow and 1 to 3 are the fan sizes in the order of FanCount::Fans, which is
// why FanStageLines reads Fans[k - 1].
constexpr std::array<std::string_view, 4> kFanLabels = {"VENTILATION  (CFM)", "FANS   (15000 CFM)",
                                                        "FANS   (20000 CFM)", "FANS   (YOURS CFM)"};
constexpr std::array<std::string_view, 3> kStageFanLabels = {"(15000 CFM)", "(20000 CFM)",
                                                             "(YOUR  CFM)"};
constexpr std::string_view kStageMask = "###.###             ###.###             ###.###  ";
constexpr std::string_view kStageHeading =
    "----- STAGE 1 ----------  STAGE 2 ----------- STAGE 3 -------";
constexpr std::string_view kStageLabels =
    "    (1/6 opening)       (1/2 opening)      (full opening)    ";
constexpr std::string_view kStageFansText =
    "Number of FANS should be used at each corresponding STAGE";

/// Puts texts at columns of one line.
class Line {
 public:
  Line& At(int column, std::string_view text) {
    writer_.Tab(column);
    writer_.Print(text);
    return *this;
  }
  // A reference into this Line. FanStageLines calls it on a temporary, so the text must be copied
  // within the same statement, as push_back does.
  const std::string& Text() const { return writer_.Text(); }

 private:
  TextWriter writer_;
};

// The report passes 5 as label_column and the screen 15; the value columns stay where they are.
// The empty lines are row spacing for the screen, and the report drops them.
std::vector<std::string> FanStageLines(const FanDesign& design, int label_column) {
  const auto values = [](const FanCount& count, int k) {
    return k == 0 ? count.Cfm : count.Fans[k - 1];
  };
  std::vector<std::string> lines;
  lines.push_back(Line().At(40, "per BAY").At(55, "TOTAL").Text());
  for (int k = 0; k < 4; ++k) {
    // The per-bay figure is held to 55 - 40 = 15 columns so that it cannot run into the total,
    // which has nothing after it and needs no such bound.
    lines.push_back(Line()
                        .At(label_column, kFanLabels[k])
                        .At(40, FreeFormWithin(values(design.PerBay, k), 55 - 40))
                        .At(55, FreeForm(values(design.Total, k)))
                        .Text());
  }
  lines.emplace_back();
  lines.push_back(Line().At(6, "WINDOW").At(15, kStageHeading).Text());
  lines.push_back(Line().At(6, "OPENING").At(15, kStageLabels).Text());
  const auto& opening = design.WindowOpening;
  lines.push_back(Line()
                      .At(6, "in inches")
                      .At(21, FormatMask(kStageMask, opening[0], opening[1], opening[2]))
                      .Text());
  lines.emplace_back();
  lines.push_back(Line().At(15, kStageFansText).Text());
  lines.emplace_back();
  for (int k = 0; k < 3; ++k) {
    const auto& stages = design.StageFans[k];
    lines.push_back(Line()
                        .At(6, kStageFanLabels[k])
                        .At(22, FormatMask(kStageMask, stages[0], stages[1], stages[2]))
                        .Text());
  }
  return lines;
}

}  // namespace

std::string FanAndWindowBlock(const RunContext& run) {
  TextWriter block;
  block.PrintLine();
  for (const std::string& line : FanStageLines(FanDesignOf(run), 5)) {
    if (!line.empty()) block.PrintLine(line);
  }
  return block.Text();
}

std::string ShowFanAndWindowStages(RunContext& run) {
  Console& console = run.Console;
  StartRunPage(run, 3, {std::string(kVentTitle)});
  ClearTextLines(console, 6, 16, 72);
  int row = 7;
  for (const std::string& line : FanStageLines(FanDesignOf(run), 15)) {
    // Printing starts at the first character that is not a blank, so the blanks before it are not
    // painted over the page. They are one byte each, so 14 of them put the text at column 15. An
    // empty line prints nothing and only moves the row on.
    const std::size_t start = line.find_first_not_of(' ');
    if (start != std::string::npos) {
      console.PrintAt(row, 1 + static_cast<int>(start),
                      TrimRight(std::string_view(line).substr(start)));
    }
    ++row;
  }
  return FanAndWindowBlock(run);
}

namespace {

constexpr std::string_view kHoursMask = " ##.     \\           \\              ###  hrs/day  ";

// The month runs from 1 to 12 while the arrays start at 0; January is on row 9 and December on row
// 20, and EditHours counts on the same rows.
void DrawHoursLine(RunContext& run, int month) {
  run.Console.PrintAt(
      8 + month, 16,
      FormatMask(kHoursMask, month, kVentMonthNames[month - 1], run.Data.VentHours[month - 1]));
}

void DrawHoursPage(RunContext& run) {
  StartRunPage(run, 5, {"Average operating hours for Ventilation"});
  ClearTextLines(run.Console, 8, 12, 56);
  for (int month = 1; month <= kMonths; ++month) DrawHoursLine(run, month);
}

void EditHours(RunContext& run) {
  Console& console = run.Console;
  while (true) {
    console.SetCursor(CursorShape::kBlock);
    console.PrintAt(2, 1, Blanks(80));
    console.PrintAt(2, 3,
                    "Enter number to select OR " + std::string(kEnterKeySymbol) + " to quit edit ");
    const std::optional<float> month = AskNumberOrWord(console, WholeNumber(1, kMonths), {}).Number;
    if (!month) break;
    console.Locate(8 + ToInt(*month), 51);
    run.Palette.Use(console, Ink::kHighlight);
    EditNumber(console, run.Data.VentHours[ToInt(*month) - 1], kVentHours);
    run.Palette.Use(console, Ink::kNormal);
    DrawHoursPage(run);  // the answer may have run over the box and the background
  }
  console.SetCursor(CursorShape::kHidden);
  // Paints over the page and the prompt on row 2, so the caller has to draw the page again, as
  // EditVentilationHours does.
  PaintBackground(console, run.Palette);
}

}  // namespace

// Returns the key that left the page, which RunDesignPages turns into the next page. Hours changed
// under E are already in run.Data by then, so leaving with Q or F10 keeps them too.
int EditVentilationHours(RunContext& run) {
  Console& console = run.Console;
  DrawHoursPage(run);
  while (true) {
    run.Palette.Use(console, Ink::kBar);
    console.PrintAt(24, 1, Repeat("█", 80));
    run.Palette.Use(console, Ink::kPrompt);
    console.PrintAt(24, 1,
                    " Options:  E)dit, Q)uit, <PgDn> or " + std::string(kEnterKeySymbol) +
                        " to accept, <PgUp> to previous page ");
    run.Palette.Use(console, Ink::kNormal);
    const int code = ReadKeyCode(console);
    switch (code) {
      case key_code::kPageDown:
      case key_code::kEnter:
      case key_code::kPageUp:
      case key_code::kF10:
      case 'Q':
        return code;
      case 'E':
        EditHours(run);
        DrawHoursPage(run);
        break;
      default:
        break;
    }
  }
}

namespace {

constexpr std::string_view kVentCostMask =
    "\\            \\   ###  hrs/day     #####.## $/day   #########.## $/month";

/// Page 8's figures: one computation for the screen, the report and the series file.
struct VentCostLines {
  std::string FanLine;
  std::vector<std::string> Months;
  float Annual = 0;
  Decimal AnnualShown;     ///< as the user adds up the months
  MonthlySeries Series{};  ///< whole dollars
};

VentCostLines VentCostLinesOf(const RunContext& run) {
  // Index 2 is the user's fan size, the one that FanHP goes with. The count stays fractional: 2.5
  // fans are charged as 2.5.
  const float fans = FanDesignOf(run).Total.Fans[2];
  const MonthlySeries cost = VentilationCost(run.Data.VentHours, fans, run.Data.Fan);
  VentCostLines lines;
  lines.FanLine = "Number of fans = " + FreeForm(fans) + ", HP = " + FreeForm(run.Data.Fan.FanHP) +
                  ", Elec.fee = " + FreeForm(run.Data.Fan.ElectricityFee) + " $/kw-hr";
  for (int m = 0; m < kMonths; ++m) {
    lines.Months.push_back(FormatMask(kVentCostMask, kVentMonthNames[m], run.Data.VentHours[m],
                                      cost[m] / kVentMonthDays[m], cost[m]));
    lines.Annual += cost[m];
  }
  // Adds the months as they are printed: two months of 10.004 show as 10.00 each and make 20.00,
  // while the plain sum, 20.008, would show as 20.01. The plain sum in Annual serves for the cost
  // per ft².
  lines.AnnualShown = ShownSum(cost);
  lines.Series = WholeDollars(cost);
  return lines;
}

constexpr std::string_view kCostTableRule =
    "------------------------------- ----------------- ---------------------";

}  // namespace

// Draws nothing, so the paging loop can also call it before page 8 has been seen, just for the
// series that goes to the file.
PageShown MonthlyVentilationCostBlock(const RunContext& run) {
  const VentCostLines lines = VentCostLinesOf(run);
  TextWriter block;
  block.PrintLine(kReportRule);
  block.PrintLine(ToUpper("Monthly  Ventilation  Cost"));
  block.PrintLine(ToUpper(Trim(lines.FanLine)));
  block.PrintLine();
  for (const std::string& line : lines.Months) block.PrintLine(line);
  block.PrintLine(kCostTableRule);
  block.PrintLine(FormatMask("total ventilation cost   =         ####.## $/ft^2= #########.## $ ",
                             lines.Annual / FloorAreaOf(run.Data), lines.AnnualShown));
  return {.Block = block.Text(), .Series = lines.Series};
}

PageShown ShowMonthlyVentilationCost(RunContext& run) {
  const VentCostLines lines = VentCostLinesOf(run);
  Console& console = run.Console;
  StartRunPage(run, 3,
               {"Monthly  Ventilation  Cost", Repeat("─", Width(lines.FanLine)), lines.FanLine});
  ClearTextLines(console, 8, 14, 72);
  int row = 8;
  // The twelve months fill rows 8 to 19, which is why the rule and the total have the fixed rows
  // 20 and 21.
  for (const std::string& line : lines.Months) console.PrintAt(row++, 5, line);
  console.PrintAt(20, 5, kCostTableRule);
  console.PrintAt(21, 5,
                  FormatMask("total ventilation cost   =         ####.## $/ft² = #########.## $ ",
                             lines.Annual / FloorAreaOf(run.Data), lines.AnnualShown));
  // Works the figures out a second time; run.Data has not changed since, so the report matches the
  // screen.
  return MonthlyVentilationCostBlock(run);
}

namespace {

std::vector<std::string> PadLines(const RunContext& run) {
  const HouseDesign& house = run.Data.Design.House;
  // Fans times fan size gives back the total air flow: 30000 cfm is 2.5 fans of 12000, and 2.5 *
  // 12000 is 30000 again. Apart from rounding, the pads therefore depend on the air flow rate and
  // the house, not on the fan size.
  const float air = FanDesignOf(run).Total.Fans[2] * run.Data.Fan.FanSize;
  const float length = house.BayWidth * house.BayCount;
  // The order must match the headings below: Excelsior, cellulose, then the user's own pad.
  const std::array<PadSize, 3> pads = {SizePad(kExcelsiorPad, air, length),
                                       SizePad(kCellulosePad, air, length),
                                       SizePad(run.Data.OwnPad, air, length)};
  const auto line = [&](std::string_view label, float PadSize::*quantity, std::string_view unit) {
    return FormatMask(
        std::string(label) + ":  ######.###  ######.### ######.###  " + std::string(unit),
        pads[0].*quantity, pads[1].*quantity, pads[2].*quantity);
  };
  return {"PAD TYPE         Excelsior  Crossfluted    YOUR DESIGN ",
          "─────────────── ─────────── ─Cellulose─ ─────────────────────",
          line("Pad Area      ", &PadSize::Area, "ft²      "),
          line("Pad Height    ", &PadSize::Height, "ft       "),
          line("Pump Capacity ", &PadSize::PumpCapacity, "gal/min  "),
          line("Sump Size     ", &PadSize::SumpSize, "gal      "),
          line("MakeUp Water  ", &PadSize::MakeupWater, "gal/min  ")};
}

}  // namespace

// Ends with a rule as well as starting with one, since page 9 is the last block of the report.
std::string PadAndFanBlock(const RunContext& run) {
  TextWriter block;
  block.PrintLine(kReportRule);
  block.PrintLine("PAD AND FAN SYSTEM DESIGN :");
  block.PrintLine();
  for (const std::string& text : PadLines(run)) block.PrintLine(text);
  block.PrintLine();
  block.PrintLine(kReportRule);
  return block.Text();
}

std::string ShowPadAndFanDesign(RunContext& run) {
  Console& console = run.Console;
  StartRunPage(run, 5, {" EVAPORATIVE  COOLING :   PAD   and   FAN "});
  ClearTextLines(console, 8, 7, 62);
  int row = 9;
  for (const std::string& text : PadLines(run)) console.PrintAt(row++, 10, text);
  return PadAndFanBlock(run);
}

}  // namespace greenhouse::heat_vent
