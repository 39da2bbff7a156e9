#include "cost_data/economic_export.h"

#include "text/errors.h"
#include "text/limits.h"
#include "text/numbers.h"

namespace greenhouse::cost_data {
namespace {

/// The data file holds any amount within the limits of a typed one.
std::optional<std::string> AmountObjection(std::string_view name, float amount) {
  if (!Objection(amount, kAnyValue)) return std::nullopt;
  return std::string(kExportFile) + " cannot hold " + std::string(name) + " of " +
         NumberText(amount) + " $";
}

}  // namespace

static_assert(kCapitalItems == kInvestmentItems && kOperatingItems == kCostItems);

EconomicDataSet LoadEconomicDefaults(const Folder& folder) {
  return ReadDataFile(folder, kEconomicDefaultsFile);
}

EconomicDataSet ExportedDataSet(const CostData& data) {
  const CapitalInvestment capital = data.Capital();
  EconomicDataSet exported = data.Kept;
  exported.Loan.Amount = data.LoanAmount(capital);
  for (int i = 0; i < kCapitalItems; ++i) exported.Investments[i].Cost = capital.Items[i];
  for (int i = 0; i < kOperatingItems; ++i) exported.Costs[i].Amounts.fill(data.Operating[i] / 12);
  exported.Revenues[0].Amounts.fill(data.Revenue / 12);
  return exported;
}

std::optional<std::string> ExportObjection(const CostData& data) {
  if (auto objection = CapitalObjection(data.Cost, data.Operating)) return objection;
  const CapitalInvestment capital = data.Capital();
  for (int i = 0; i < kCapitalItems; ++i) {
    if (auto objection = AmountObjection(kCapitalItemNames[i], capital.Items[i])) return objection;
  }
  // The economic evaluation would count it as money coming in at the start, and a loan of a share
  // of it as money lent by the grower to the bank. With a total of 0 or more, no share of it is
  // negative.
  if (capital.Total < 0) {
    return "The total capital investment would be " + NumberText(ShownSum(capital.Items)) +
           " $: it cannot be negative";
  }
  // The economic evaluation adds up the items as the file spells them, in single precision; a
  // total a hair above 0 could come to less there.
  float spelled_total = 0;
  for (const float item : capital.Items) {
    spelled_total += static_cast<float>(ParseNumber(FreeForm(item)).value_or(item));
  }
  if (spelled_total < 0) {
    return "The total capital investment would reach " + std::string(kExportFile) + " as " +
           NumberText(spelled_total) + " $: it cannot be negative";
  }
  // The monthly amounts are a twelfth of typed ones, and so always fit.
  return AmountObjection("a bank loan", data.LoanAmount(capital));
}

void ExportEconomicDataFile(Folder& folder, const CostData& data) {
  if (auto objection = ExportObjection(data)) throw ValueError(*objection);
  WriteDataFile(folder, kExportFile, ExportedDataSet(data), HeadLineForm::kPrintZones);
}

}  // namespace greenhouse::cost_data
