// The economic data set that this program hands to the economic evaluation, and the default data
// set of that program, which it passes on.
#pragma once

#include <string_view>

#include "common/economic_data.h"
#include "cost_data/cost_data.h"
#include "platform/folder.h"

namespace greenhouse::cost_data {

inline constexpr std::string_view kEconomicDefaultsFile = "ruvi.dft";
inline constexpr std::string_view kExportFile = "palix.DAT";

/// The economic evaluation's default data set, kept whole.
EconomicDataSet LoadEconomicDefaults(const Folder& folder);

/// The kept data set with this program's values in it: the loan, the ten capital items, the
/// thirteen operating costs and the revenue of the products, a twelfth of a year's in each month.
EconomicDataSet ExportedDataSet(const CostData& data);

/// Throws a ValueError for an amount that the data file cannot hold.
void ExportEconomicDataFile(Folder& folder, const CostData& data);

}  // namespace greenhouse::cost_data
