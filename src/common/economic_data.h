// The economic data set, which the economic evaluation works on and the cost-data program exports,
// and its file of 261 numbers.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "common/monthly_series.h"
#include "platform/folder.h"
#include "text/limits.h"

namespace greenhouse {

inline constexpr int kInvestmentItems = 10;
inline constexpr int kCostItems = 13;
inline constexpr int kRevenueItems = 2;

struct LoanTerms {
  float Amount = 0;    ///< $
  float Interest = 0;  ///< % a year
  float Life = 0;      ///< years
  float PaymentsPerYear = 0;
  float TaxRate = 0;         ///< % of net profit
  float ExpectedReturn = 0;  ///< % a year

  bool operator==(const LoanTerms&) const = default;
};

struct Investment {
  float Cost = 0;                  ///< $
  float Inflation = 0;             ///< % a year
  float ServiceLife = 0;           ///< years
  float SalvageValue = 0;          ///< $
  float DepreciationLife = 0;      ///< years
  float DepreciationSchedule = 0;  ///< 0 none, 1 straight line, 2 sum of the years' digits

  bool operator==(const Investment&) const = default;
};

/// An operating cost or a revenue.
struct MonthlyItem {
  MonthlySeries Amounts{};  ///< $ a month
  float Inflation = 0;      ///< % a year

  bool operator==(const MonthlyItem&) const = default;
};

struct EconomicDataSet {
  LoanTerms Loan;
  std::array<Investment, kInvestmentItems> Investments{};
  std::array<MonthlyItem, kCostItems> Costs{};
  std::array<MonthlyItem, kRevenueItems> Revenues{};

  bool operator==(const EconomicDataSet&) const = default;
};

/// How the loan and investment lines are spelled. The reader takes either.
enum class HeadLineForm { kMasks, kPrintZones };

/// What a reader takes in each field of a data set; by default any amount.
struct DataSetRules {
  /// Amount, interest, life, payments a year, tax rate and expected return.
  std::array<Limits, 6> Loan{};
  /// Cost, inflation, service life, salvage value, depreciation life and schedule.
  std::array<Limits, 6> Investment{};
  /// A further reason to refuse the loan line, or an investment line (item from 0), as a whole.
  std::function<std::optional<std::string>(const LoanTerms& loan)> LoanLine{};
  std::function<std::optional<std::string>(int item, const greenhouse::Investment& investment)>
      InvestmentLine{};
  Limits Amount{};     ///< of an operating cost or a revenue in a month
  Limits Inflation{};  ///< of an operating cost or a revenue
};

/// Throws a FileError that gives the line and the reason of the first value outside the rules.
EconomicDataSet ReadDataFile(const Folder& folder, std::string_view name,
                             const DataSetRules& rules = {});

/// Throws a ValueError for an amount that the reader would refuse.
void WriteDataFile(Folder& folder, std::string_view name, const EconomicDataSet& data,
                   HeadLineForm form = HeadLineForm::kMasks);

}  // namespace greenhouse
