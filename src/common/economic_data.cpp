/*
 * Reads and writes an economic data set as a sequence of numbers: the loan terms, then the
 * investments, then the costs and revenues month by month. The reader and the writer each spell
 * out this order, so a change to one needs the same change to the other. Limits and line rules
 * come from the caller when reading, while writing checks only that each amount can be stored.
 */
#include "common/economic_data.h"

#include <tuple>

#include "text/errors.h"
#include "text/mask.h"
#include "text/numbers.h"
#include "text/text_output.h"

namespace greenhouse {
namespace {

/// The inflation rates are stored as a thirteenth month.
constexpr int kStoredMonths = kMonths + 1;
constexpr int kCostsOnFirstLine = 8;

// Month indexes count from 0, and the index equal to kMonths selects the inflation rate. The
// result is a reference, so the reader assigns through it; for a const item it is a const
// reference.
template <typename Item>
auto& ValueInMonth(Item& item, int month) {
  return month < kMonths ? item.Amounts[month] : item.Inflation;
}

float Storable(float value) {
  if (Objection(value, kAnyValue)) throw ValueError("An amount is too large for the data file");
  return value;
}

void WriteHeadLine(TextWriter& file, HeadLineForm form, std::string_view mask,
                   const std::array<float, 6>& values) {
  // All six values are checked before any is printed, whichever form is chosen.
  for (const float value : values) Storable(value);
  if (form == HeadLineForm::kMasks) {
    file.PrintLine(
        std::apply([&](auto... each) { return FormatMaskInFull(mask, each...); }, values));
    return;
  }
  for (const float value : values) {
    // The first value starts at column 1 and needs no zone change; each later one moves to the
    // next zone.
    if (file.Column() > 1) file.NextZone();
    file.Print(FreeForm(value));
  }
  file.PrintLine();
}

void WriteMonth(TextWriter& file, const EconomicDataSet& data, int month) {
  const auto write = [&](const MonthlyItem& item) {
    file.Print(FormatMaskInFull("######.## ", Storable(ValueInMonth(item, month))));
  };
  for (int i = 0; i < kCostItems; ++i) {
    // The line breaks before the cost with index 8, the ninth, so later costs share their line
    // with the revenues.
    if (i == kCostsOnFirstLine) file.PrintLine();
    write(data.Costs[i]);
  }
  for (const MonthlyItem& item : data.Revenues) write(item);
  file.PrintLine();
}

}  // namespace

EconomicDataSet ReadDataFile(const Folder& folder, std::string_view name,
                             const DataSetRules& rules) {
  FieldReader file = folder.Open(name);
  EconomicDataSet data;
  LoanTerms& loan = data.Loan;
  const std::array<float*, 6> loan_fields = {&loan.Amount,  &loan.Interest,
                                             &loan.Life,    &loan.PaymentsPerYear,
                                             &loan.TaxRate, &loan.ExpectedReturn};
  for (std::size_t i = 0; i < loan_fields.size(); ++i) *loan_fields[i] = file.Number(rules.Loan[i]);
  if (rules.LoanLine) {
    // The line rule runs once all six terms are filled in, so it can weigh one against another.
    if (const auto objection = rules.LoanLine(loan)) file.Fail(*objection);
  }
  for (int number = 0; number < kInvestmentItems; ++number) {
    Investment& item = data.Investments[number];
    const std::array<float*, 6> fields = {
        &item.Cost,         &item.Inflation,        &item.ServiceLife,
        &item.SalvageValue, &item.DepreciationLife, &item.DepreciationSchedule};
    for (std::size_t i = 0; i < fields.size(); ++i) *fields[i] = file.Number(rules.Investment[i]);
    if (rules.InvestmentLine) {
      if (const auto objection = rules.InvestmentLine(number, item)) file.Fail(*objection);
    }
  }
  // The month is the outer loop because the file holds all the items of one month together, costs
  // before revenues.
  for (int month = 0; month < kStoredMonths; ++month) {
    const Limits& limits = month < kMonths ? rules.Amount : rules.Inflation;
    for (MonthlyItem& item : data.Costs) ValueInMonth(item, month) = file.Number(limits);
    for (MonthlyItem& item : data.Revenues) ValueInMonth(item, month) = file.Number(limits);
  }
  return data;
}

void WriteDataFile(Folder& folder, std::string_view name, const EconomicDataSet& data,
                   HeadLineForm form) {
  TextWriter file;
  const LoanTerms& loan = data.Loan;
  WriteHeadLine(file, form, "########.##   ###.##   ###.##   ##   ###.##  ###.## ",
                {loan.Amount, loan.Interest, loan.Life, loan.PaymentsPerYear, loan.TaxRate,
                 loan.ExpectedReturn});
  for (const Investment& item : data.Investments) {
    WriteHeadLine(file, form, "#######.## #######.## #######.## ########.## ########.## ##",
                  {item.Cost, item.Inflation, item.ServiceLife, item.SalvageValue,
                   item.DepreciationLife, item.DepreciationSchedule});
  }
  for (int month = 0; month < kStoredMonths; ++month) WriteMonth(file, data, month);
  // The text is built in memory and stored only here, so an amount refused by Storable throws
  // before the folder is touched.
  folder.WriteText(name, file.Text());
}

}  // namespace greenhouse
