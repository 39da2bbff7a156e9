// The file that carries a year of monthly amounts from one program to another: twelve lines,
// January to December.
#pragma once

#include <array>
#include <string_view>

#include "platform/folder.h"

namespace greenhouse {

inline constexpr int kMonths = 12;

/// January first.
using MonthlySeries = std::array<float, kMonths>;

MonthlySeries ReadMonthlySeriesFile(const Folder& folder, std::string_view name);

/// Throws a ValueError for an amount that the reader would refuse.
void WriteMonthlySeriesFile(Folder& folder, std::string_view name, const MonthlySeries& series);

}  // namespace greenhouse
