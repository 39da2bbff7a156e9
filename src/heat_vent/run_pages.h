// A Run: paging through its nine pages, and the result report that they write.
#pragma once

#include <string>
#include <string_view>

#include "heat_vent/bar_menu.h"
#include "heat_vent/heat_vent_data.h"
#include "platform/pc.h"

namespace greenhouse::heat_vent {

inline constexpr std::string_view kReportFileName = "thermvex.RLT";
inline constexpr std::string_view kHeatSeriesFileName = "heat.dat";
inline constexpr std::string_view kVentSeriesFileName = "venti.dat";

/// The report's opening: credit lines and the design parameters.
std::string ReportHeader(const HeatVentData& data);

/// Pages through a Run with PgUp and PgDn, writing the report and both series files. A design
/// that would divide by zero is refused before anything is written.
void RunDesignPages(Pc& pc, const Palette& palette, HeatVentData& data);

}  // namespace greenhouse::heat_vent
