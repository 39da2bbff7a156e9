// What every page of a Run works with: the screen, the data, the page's title box and the rule
// that opens its block of the report.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/monthly_series.h"
#include "heat_vent/bar_menu.h"
#include "heat_vent/heat_vent_data.h"

namespace greenhouse::heat_vent {

/// What the pages of one Run share.
struct RunContext {
  greenhouse::Console& Console;
  const heat_vent::Palette& Palette;
  HeatVentData& Data;
};

/// What a page gives: its block of the report and, on the pages whose monthly costs go to a series
/// file as well, those costs as the file holds them.
struct PageShown {
  std::string Block;
  std::optional<MonthlySeries> Series;
};

/// The line of dashes that opens each page's block of the report.
extern const std::string kReportRule;

/// Clears the screen to the background and draws the page's title box at a row.
void StartRunPage(RunContext& run, int title_row, const std::vector<std::string>& title,
                  BoxStyle style = BoxStyle::kDouble);

}  // namespace greenhouse::heat_vent
