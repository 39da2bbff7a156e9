// The engineering-economic analysis of a greenhouse: the bank loan, the depreciation and
// replacement of the investments, the yearly cash flows on two bases and the search for the rate
// of return of each.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "common/economic_data.h"

namespace greenhouse::economics {

inline constexpr int kLongestHorizon = 20;  ///< years

/// The loan's payments a year: each divides the year into whole months.
inline constexpr std::array kPaymentsPerYear = {1, 2, 3, 4, 6, 12};

/// Exactly one of them.
bool IsPaymentSchedule(float payments_per_year);

/// "1, 2, 3, 4, 6 or 12"
std::string PaymentSchedulesText();

/// Why a number of payments a year cannot be taken, if it cannot.
std::optional<std::string> PaymentsObjection(float payments_per_year);

/// One value for each year, with year 0 at index 0.
using YearlyValues = std::array<float, kLongestHorizon + 1>;

/// A loan of level payments.
struct LoanSchedule {
  float Payment = 0;                ///< $ a payment
  MonthlySeries MonthlyPayments{};  ///< $ paid in each month of a year of the loan
  YearlyValues Interest{};          ///< $ of interest paid in each year
  YearlyValues Balance{};           ///< $ still owed at the end of each year, after its payments
  int Years = 0;                    ///< of payments
};

/// What the trial rate does not change: it is worked out once for each analysis.
struct AnalysisPlan {
  int Horizon = 1;             ///< years: the service life of the buildings
  float TotalInvestment = 0;   ///< $
  float EquityInvestment = 0;  ///< $: what the owner pays at the start
  LoanSchedule Loan;
  /// $ still owed on a loan that outlives the horizon: paid back with the horizon year's payments,
  /// in December. Its interest is deducted as usual; the repayment itself is not.
  float FinalRepayment = 0;
  YearlyValues Depreciation{};     ///< $ of tax deduction in each year
  YearlyValues ReplacementCash{};  ///< $ of replacements less salvage, negative in the last year
};

/// The two ways of counting the investment: all of it at the start, or the owner's share at the
/// start and the loan as it is paid back.
enum class Basis { kCapital, kEquity };

/// Year 0 holds the investment at the start.
struct CashFlows {
  YearlyValues Revenue{};       ///< $
  YearlyValues Expense{};       ///< $: revenue less return
  YearlyValues Return{};        ///< $: net cash flow after tax
  YearlyValues PresentWorth{};  ///< $: cumulative, at the trial rate

  float FinalPresentWorth(int horizon) const { return PresentWorth[horizon]; }
};

struct TrialResults {
  float Rate = 0;  ///< % a year
  CashFlows Capital;
  CashFlows Equity;

  const CashFlows& Of(Basis basis) const { return basis == Basis::kCapital ? Capital : Equity; }
};

/// Why the analysis cannot take a loan line, every reason: a loan needs a life of 1 to 20 whole
/// years, a payment schedule and an interest not below 0; the terms of no loan do not matter.
std::vector<std::string> LoanObjections(const LoanTerms& loan);

/// Why the analysis cannot take investment item `item`, from 0: the buildings' service life is the
/// horizon, 1 to 20 whole years; any other item with a cost or a salvage value needs a service life
/// of at least a year. The editors and the import refuse a value that brings one of these reasons,
/// so that the analysis takes whatever they took.
std::vector<std::string> InvestmentObjections(int item, const Investment& investment);

/// Checks what the analysis needs of the data set, and throws a ValueError that names the first
/// value that it cannot use.
void CheckAnalysisInputs(const EconomicDataSet& data);

/// A loan of nothing has no payments, and one without interest is paid back in equal parts.
LoanSchedule ComputeLoanSchedule(const LoanTerms& loan);

/// Each item's depreciation and replacement cash, summed for years 1 to the horizon.
void ComputeDepreciationAndReplacement(const EconomicDataSet& data, AnalysisPlan& plan);

/// Checks the inputs, then works out all that the trial rate does not change.
AnalysisPlan PrepareAnalysis(const EconomicDataSet& data);

/// The cash flows of both bases at one trial rate (%). Throws a ValueError for values so large
/// that a present worth cannot be computed.
TrialResults ComputeTrial(const EconomicDataSet& data, const AnalysisPlan& plan, float rate);

/// The largest and the smallest value in the table of a basis, its investment included.
struct ValueRange {
  float Largest = 0;
  float Smallest = 0;
};
ValueRange RangeOfTable(const CashFlows& flows, int horizon);

/// How the search for the rate of return of a basis has come out, so far.
enum class SearchVerdict {
  kPending,
  kFound,                   ///< The present worth changed sign, or reached 0, at this rate.
  kTrialLimit,              ///< No change of sign in the trials allowed.
  kBelowLowest,             ///< No change of sign before the rate fell below the lowest one tried.
  kNotSearched,             ///< The trials ran out on the capital basis.
  kNotSearchedBelowLowest,  ///< The capital search ended below the lowest rate tried.
  kStartsBelowLowest,       ///< The expected rate, where the search starts, is below the lowest.
};

struct BasisOutcome {
  SearchVerdict Verdict = SearchVerdict::kPending;
  float Rate = 0;  ///< % a year, when found
};

/// Steps the trial rate by 1/16 of a percentage point, up while the final present worth is
/// positive and down while it is negative, until it changes sign: first on the capital basis, then
/// on the equity basis from the rate where the capital search stopped.
class RateOfReturnSearch {
 public:
  static constexpr int kMostTrials = 600;
  static constexpr float kStep = 0.0625F;       ///< percentage points
  static constexpr float kLowestRate = 0.001F;  ///< %

  RateOfReturnSearch(const EconomicDataSet& data, const AnalysisPlan& plan);

  /// Computes the trial at the current rate.
  const TrialResults& Evaluate();

  /// Whether the tables are due at this trial: the first, the last, or a stop.
  bool ShowsTables() const;

  /// Goes on to the next trial rate. False once the search is over.
  bool Advance();

  int Iteration() const { return iteration_; }
  float Rate() const { return rate_; }
  const TrialResults& Results() const { return results_; }

  /// What this trial concludes for a basis, once `Evaluate` has run.
  BasisOutcome Outcome(Basis basis) const;

 private:
  bool CapitalStops() const;
  float StepToward(Basis basis) const;

  const EconomicDataSet& data_;
  const AnalysisPlan& plan_;
  TrialResults results_;
  float rate_;
  float step_ = kStep;
  int iteration_ = 1;
  Basis searched_ = Basis::kCapital;
  float capital_product_ = 0;  // Final present worth at the last trial times the one at this trial.
  float equity_product_ = 0;
  float last_capital_ = 0;
  float last_equity_ = 0;
  SearchVerdict capital_outcome_ = SearchVerdict::kPending;  // Once the equity basis is searched.
  float capital_rate_ = 0;
};

}  // namespace greenhouse::economics
