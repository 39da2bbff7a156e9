#include "heat_vent/run_pages.h"

#include <array>
#include <optional>
#include <utility>

#include "common/credits.h"
#include "heat_vent/heating_pages.h"
#include "heat_vent/ventilation_pages.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "text/text_output.h"

namespace greenhouse::heat_vent {

namespace {

constexpr int kPages = 9;
constexpr int kHoursPage = 7;

constexpr std::array<std::string_view, kVisibleParameters> kReportLabels = {
    "1.  BAY WIDTH  (feet)                         : ",
    "2.  BAY LENGTH (feet)                         : ",
    "3.  BAY HEIGHT (feet)                         : ",
    "4.  NUMBER OF BAY                             : ",
    "5.  U value of ROOF (Btu/ft^2/hr)         *   : ",
    "6.  U value of WALL (Btu/ft^2/hr)         *   : ",
    "7.  DESIGN TEMPERATURE DIFFERENCE (°F)        : ",
    "8.  evening inside SETPOINT TEMPERATURE (°F)  : ",
    "",  // the label of the fuel
    "A.  DEGREE DAYS AT LOCATION               *   : ",
    "B.  assume % of heat gain from SUN        *   : ",
    "C.  select a PLAIN pipe out of 6 types    *   : ",
    "D.  select a FIN pipe out of 6 types      *   : ",
    "E.  floor heat contribution at ?? Btu/ft^2    : "};

/// The report of a Run: a block for each page reached, in the order of the pages.
class Report {
 public:
  explicit Report(std::string header) : header_(std::move(header)) {}

  void SetBlock(int page, std::string block) { blocks_[page - 1] = std::move(block); }

  std::string Text() const {
    std::string text = header_;
    for (const std::optional<std::string>& block : blocks_) {
      if (block) text += *block;
    }
    return text;
  }

 private:
  std::string header_;
  std::array<std::optional<std::string>, kPages> blocks_;
};

PageShown ShowPage(RunContext& run, int page) {
  switch (page) {
    case 1:
      return {ShowAreaAndHeatLoss(run)};
    case 2:
      return {ShowSystemRequirements(run)};
    case 3:
      return {ShowMonthlyHeatingCost(run)};
    case 4:
      return ShowTotalHeatingCost(run);
    case 5:
      return {ShowForcedVentilationDesign(run)};
    case 6:
      return {ShowFanAndWindowStages(run)};
    case 8:
      return ShowMonthlyVentilationCost(run);
    default:
      return {ShowPadAndFanDesign(run)};
  }
}

/// The page that a key leads to from a page, 0 to end the Run.
int NextPage(int page, int code) {
  switch (code) {
    case key_code::kPageUp:
      return page == 1 ? 0 : page - 1;
    case key_code::kPageDown:
    case key_code::kEnter:
      return page == kPages ? 0 : page + 1;
    case key_code::kF10:
    case 'Q':
      return 0;
    default:
      return page;
  }
}

}  // namespace

std::string ReportHeader(const HeatVentData& data) {
  TextWriter file;
  file.PrintLine();
  for (const std::string_view credit :
       {kCreditProject, std::string_view("THERMVEX - Heating and Ventilation"), kCreditPurpose,
        kCreditVersion}) {
    file.PrintLine(credit);
  }
  file.PrintLine();
  file.PrintLine(kCreditAuthors);
  file.PrintLine(kCreditRights);
  file.PrintLine();
  file.PrintLine(Repeat("-", 80));
  file.PrintLine("DEFAULT VALUES ");
  file.PrintLine();
  DesignParameters listed = data.Edited;
  for (int number = 1; number <= kVisibleParameters; ++number) {
    file.Print(number == 9 ? FuelPriceLabel(FuelOfType(data.FuelType).Class)
                           : kReportLabels[number - 1]);
    file.Tab(65);
    file.PrintLine(FreeForm(Parameter(listed, number)));
  }
  return file.Text();
}

void RunDesignPages(Pc& pc, const Palette& palette, HeatVentData& data) {
  RequireRunnableDesign(data);
  RunContext run{.Console = pc.Console, .Palette = palette, .Data = data};
  Report report(ReportHeader(data));
  std::array<int, kPages> visits{};
  std::optional<MonthlySeries> vent_series;  // As this Run wrote it last.

  // Pages 6, 8 and 9 follow the fan of page 5 and the hours of page 7, so that the report
  // describes one design, the last one given, even where the user does not page to them again.
  // From the moment page 5 takes a design, venti.dat holds its costs, wherever the Run ends.
  const auto record = [&] {
    if (visits[6 - 1] > 0) report.SetBlock(6, FanAndWindowBlock(run));
    if (visits[9 - 1] > 0) report.SetBlock(9, PadAndFanBlock(run));
    if (visits[5 - 1] > 0) {
      PageShown cost = MonthlyVentilationCostBlock(run);
      if (visits[8 - 1] > 0) report.SetBlock(8, std::move(cost.Block));
      if (cost.Series != vent_series) {
        WriteMonthlySeriesFile(pc.Folder, kVentSeriesFileName, *cost.Series);
        vent_series = cost.Series;
      }
    }
    pc.Folder.WriteText(kReportFileName, report.Text());
  };

  int page = 1;
  while (page != 0) {
    const bool first_visit = ++visits[page - 1] == 1;
    int code = 0;
    if (page == kHoursPage) {
      // The page before it has recorded the design as it stands.
      code = EditVentilationHours(run);
      record();
    } else {
      PageShown shown = ShowPage(run, page);
      report.SetBlock(page, std::move(shown.Block));
      record();
      ShowPageKeysPrompt(pc.Console, palette);
      if (page == 4 && first_visit) {
        WriteMonthlySeriesFile(pc.Folder, kHeatSeriesFileName, *shown.Series);
      }
      code = ReadKeyCode(pc.Console);
    }
    page = NextPage(page, code);
  }
}

}  // namespace greenhouse::heat_vent
