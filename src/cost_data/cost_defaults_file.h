// "palix.dft", where the program keeps every value that the user can edit: 46 numbers on 25 lines.
#pragma once

#include <string_view>

#include "cost_data/cost_data.h"
#include "platform/folder.h"

namespace greenhouse::cost_data {

inline constexpr std::string_view kCostDefaultsFile = "palix.dft";

/// Gives `data` with the costs, the revenue and the loan share of the file. A half-read file
/// changes nothing.
CostData ReadCostDefaultsFile(const Folder& folder, CostData data);

void WriteCostDefaultsFile(Folder& folder, const CostData& data);

}  // namespace greenhouse::cost_data
