// The economic data set that this program hands to the economic evaluation, and the default data
// set of that program, which it passes on.
#pragma once

#include <optional>
#include <string>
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

/// Why the data set could not be written with these values, naming the amount; nothing when it
/// can. Every editor refuses a value that would give a reason here.
std::optional<std::string> ExportObjection(const CostData& data);

/// Throws a ValueError with the reason of `ExportObjection`.
void ExportEconomicDataFile(Folder& folder, const CostData& data);

}  // namespace greenhouse::cost_data
