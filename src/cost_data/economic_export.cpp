#include "cost_data/economic_export.h"

namespace greenhouse::cost_data {

static_assert(kCapitalItems == kInvestmentItems && kOperatingItems == kCostItems);

EconomicDataSet LoadEconomicDefaults(const Folder& folder) {
  return ReadDataFile(folder, kEconomicDefaultsFile);
}

EconomicDataSet ExportedDataSet(const CostData& data) {
  const CapitalInvestment capital = data.Capital();
  EconomicDataSet exported = data.Kept;
  exported.Loan.Amount = capital.Total * data.LoanShare / 100;
  for (int i = 0; i < kCapitalItems; ++i) exported.Investments[i].Cost = capital.Items[i];
  for (int i = 0; i < kOperatingItems; ++i) exported.Costs[i].Amounts.fill(data.Operating[i] / 12);
  exported.Revenues[0].Amounts.fill(data.Revenue / 12);
  return exported;
}

void ExportEconomicDataFile(Folder& folder, const CostData& data) {
  WriteDataFile(folder, kExportFile, ExportedDataSet(data), HeadLineForm::kPrintZones);
}

}  // namespace greenhouse::cost_data
