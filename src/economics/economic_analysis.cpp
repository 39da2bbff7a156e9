/*
 * Turns an economic data set into yearly cash flows and steps a trial rate until their cumulative
 * present worth changes sign. PrepareAnalysis checks the inputs and builds a plan that holds for
 * every rate; ComputeTrial reads the data and that plan to fill the tables of both bases for one
 * rate. RateOfReturnSearch joins the two: the caller alternates Evaluate and Advance until Advance
 * returns false. The loan and depreciation steps turn inputs into whole numbers that serve as
 * divisors and array indices, so the check has to come before them.
 */
#include "economics/economic_analysis.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "text/errors.h"
#include "text/numbers.h"

namespace greenhouse::economics {
namespace {

// Indexed like the data set's Investments, so both must keep the same order. The names are worded
// to follow "The SERVICE LIFE of".
constexpr std::array<std::string_view, kInvestmentItems> kItemNames = {"the buildings",
                                                                       "heating",
                                                                       "lighting",
                                                                       "ventilation",
                                                                       "insulation",
                                                                       "irr. & fert.",
                                                                       "benches & transport",
                                                                       "handling & storage",
                                                                       "shipping",
                                                                       "miscellaneous"};

// Raises in double and rounds once to float, which loses less than repeated single-precision
// products would.
float Power(float base, int exponent) {
  return static_cast<float>(std::pow(static_cast<double>(base), exponent));
}

/// Grows a first-year amount by an inflation rate (%) over so many years.
float Inflated(float amount, float inflation, int years) {
  return amount * Power(1 + inflation / 100, years);
}

// The floor comparison rejects fractions such as 2.5, and a NaN fails the range comparisons, so it
// is rejected too.
bool IsWholeBetween(float value, int least, int most) {
  return value >= static_cast<float>(least) && value <= static_cast<float>(most) &&
         value == std::floor(value);
}

/// 1 for a value that is not negative: a present worth of 0 starts a rising search.
float Direction(float value) { return value < 0 ? -1.0F : 1.0F; }

// Unlike Direction, keeps 0 apart, so that a present worth of exactly 0 counts as a crossing when
// signs are multiplied.
float Sign(float value) {
  if (value == 0) return 0;
  return value < 0 ? -1.0F : 1.0F;
}

/// The monthly amounts carried to December at the trial rate, December's unchanged.
float YearEndValue(const MonthlySeries& amounts, float rate) {
  // A yearly rate of 12 % gives 1.01 a month: 100 in January grows for 11 months to about 111.57,
  // while 100 in December has exponent 0 and stays 100.
  const float monthly_growth = 1 + 0.01F * rate / 12;
  float sum = 0;
  for (int month = 1; month <= kMonths; ++month) {
    sum += amounts[month - 1] * Power(monthly_growth, kMonths - month);
  }
  return sum;
}

/// What is still owed after so many level payments: the amount lent less the payments, each grown
/// at the loan's rate to that day. In one step, since a balance carried from payment to payment
/// drifts by dollars in single precision.
float BalanceAfter(float amount, float payment, float periodic_rate, int payments) {
  // The general formula divides by the rate, so a loan without interest needs its own case.
  if (periodic_rate == 0) return amount - payment * static_cast<float>(payments);
  const float growth = Power(1 + periodic_rate, payments);
  return amount * growth - payment * (growth - 1) / periodic_rate;
}

// Years count from 1. For a cost of 1000 and a life of 4, schedule 1 gives 250 each year, and
// schedule 2 gives 400, 300, 200 and 100. Any other schedule gives no depreciation. The callers
// make sure that the life is at least 1 before they divide by it.
float DepreciationOf(int schedule, float cost, float life, int year) {
  if (schedule == 1) return cost / life;
  if (schedule == 2) return cost * (life - static_cast<float>(year) + 1) / (life * (life + 1)) * 2;
  return 0;
}

}  // namespace

// The comparison can be exact because small whole numbers have exact float forms; 5 or 2.5 matches
// no entry.
bool IsPaymentSchedule(float payments_per_year) {
  return std::ranges::any_of(kPaymentsPerYear, [payments_per_year](int payments) {
    return static_cast<float>(payments) == payments_per_year;
  });
}

std::string PaymentSchedulesText() {
  std::string text;
  for (const int payments : kPaymentsPerYear) {
    // The separator is chosen by comparing with the last value, so the text follows the list if
    // entries change, as long as the last value is not repeated.
    if (!text.empty()) text += payments == kPaymentsPerYear.back() ? " or " : ", ";
    text += std::to_string(payments);
  }
  return text;
}

std::optional<std::string> PaymentsObjection(float payments_per_year) {
  if (IsPaymentSchedule(payments_per_year)) return std::nullopt;
  return "Payments a year: " + PaymentSchedulesText();
}

// Gathers every reason, not just the first; an empty list means that the loan can be used.
std::vector<std::string> LoanObjections(const LoanTerms& loan) {
  std::vector<std::string> objections;
  if (loan.Amount == 0) return objections;  // The terms of no loan do not matter.
  if (!IsWholeBetween(loan.Life, 1, kLongestHorizon)) {
    objections.emplace_back("The LOAN LIFE must be a whole number of years from 1 to 20");
  }
  if (!IsPaymentSchedule(loan.PaymentsPerYear)) {
    objections.push_back("The PAYMENT SCHEDULE must be " + PaymentSchedulesText() + " a year");
  }
  if (loan.Interest < 0) objections.emplace_back("The INTEREST of the loan must not be negative");
  return objections;
}

std::vector<std::string> InvestmentObjections(int item, const Investment& investment) {
  if (item == 0) {
    if (IsWholeBetween(investment.ServiceLife, 1, kLongestHorizon)) return {};
    return {"The horizon, the buildings' SERVICE LIFE: whole years, 1 to 20"};
  }
  // An item with neither cost nor salvage adds nothing to the plan, so its service life may stay
  // at 0.
  const bool counts = investment.Cost != 0 || investment.SalvageValue != 0;
  if (!counts || investment.ServiceLife >= 1) return {};
  return {"The SERVICE LIFE of " + std::string(kItemNames[item]) + " must be at least 1 year"};
}

void CheckAnalysisInputs(const EconomicDataSet& data) {
  // The horizon first, then the loan, then the other items.
  std::vector<std::string> objections = InvestmentObjections(0, data.Investments[0]);
  if (objections.empty()) objections = LoanObjections(data.Loan);
  // The loop condition stops at the first objection, so the error names one value even when
  // several are wrong.
  for (int item = 1; item < kInvestmentItems && objections.empty(); ++item) {
    objections = InvestmentObjections(item, data.Investments[item]);
  }
  if (!objections.empty()) throw ValueError(objections.front());
}

// Needs terms that passed LoanObjections: the payments are a divisor here, and the years index
// arrays that end at year 20.
LoanSchedule ComputeLoanSchedule(const LoanTerms& loan) {
  LoanSchedule schedule;
  if (loan.Amount == 0) return schedule;
  const int payments = FloorToInt(loan.PaymentsPerYear);
  schedule.Years = FloorToInt(loan.Life);
  const float periodic_rate = 0.01F * loan.Interest / static_cast<float>(payments);
  if (periodic_rate == 0) {
    schedule.Payment = loan.Amount / static_cast<float>(payments * schedule.Years);
  } else {
    // The level payment that brings the balance to 0 at the end of the loan. For 1000 at 10 % with
    // two yearly payments, the factor is 1.21 and the payment about 576.19.
    const float factor = Power(1 + periodic_rate, payments * schedule.Years);
    schedule.Payment = loan.Amount / (factor - 1) * periodic_rate * factor;
  }
  // Payments fall at the end of each interval: 4 a year gives a spacing of 3 and fills months 3,
  // 6, 9 and 12.
  const int spacing = kMonths / payments;
  for (int month = spacing; month <= kMonths; month += spacing) {
    schedule.MonthlyPayments[month - 1] = schedule.Payment;
  }
  // This running balance serves only to find the interest part of each payment. The balances kept
  // in the schedule come from BalanceAfter, so rounding here does not reach the final repayment.
  float balance = loan.Amount;
  schedule.Balance[0] = loan.Amount;
  for (int year = 1; year <= schedule.Years; ++year) {
    for (int payment = 0; payment < payments; ++payment) {
      const float interest = balance * periodic_rate;
      schedule.Interest[year] += interest;
      balance -= schedule.Payment - interest;
    }
    schedule.Balance[year] =
        BalanceAfter(loan.Amount, schedule.Payment, periodic_rate, payments * year);
  }
  return schedule;
}

// Adds to the plan's yearly sums, so it expects them to be zero and the horizon to be set already.
void ComputeDepreciationAndReplacement(const EconomicDataSet& data, AnalysisPlan& plan) {
  const int horizon = plan.Horizon;
  // Kept outside the year loop because a replacement's inflated price is needed for its
  // depreciation in the years that follow.
  std::array<float, kInvestmentItems> replacement_cost{};
  for (int year = 1; year <= horizon; ++year) {
    for (int item = 0; item < kInvestmentItems; ++item) {
      const Investment& investment = data.Investments[item];
      const int schedule = FloorToInt(investment.DepreciationSchedule);
      const float life = investment.DepreciationLife;
      const int whole_life = FloorToInt(life);
      const int service_life = FloorToInt(investment.ServiceLife);
      float depreciation = 0;
      float replacement = 0;

      // The first purchase.
      if (whole_life >= year) depreciation = DepreciationOf(schedule, investment.Cost, life, year);

      // Replacements, and the depreciation of the latest one. Never in the horizon year. An item
      // with a service life below a year has neither cost nor salvage (see CheckAnalysisInputs).
      if (service_life >= 1 && service_life <= year && year != horizon) {
        // With a service life of 5 and a horizon of 12, replacements fall in years 5 and 10, and
        // year 7 is year 2 of the item bought in year 5.
        const int into_life = year % service_life;
        // A reference, so the price assigned in a replacement year stays in the array for later
        // years.
        float& cost = replacement_cost[item];
        if (into_life == 0) {
          cost = Inflated(investment.Cost, investment.Inflation, year);
          // The old item's salvage offsets the new price, both at this year's prices. With a cost
          // of 1000, a salvage value of 100, 10 % inflation and year 2, that is 1210 less 121, or
          // 1089.
          replacement = cost - Inflated(investment.SalvageValue, investment.Inflation, year);
        }
        if (service_life != year && into_life != 0 && whole_life >= into_life) {
          depreciation = DepreciationOf(schedule, cost, life, into_life);
        }
        // The last depreciation year of the previous replacement falls on this one.
        if (service_life != year && into_life == 0 && whole_life == service_life) {
          depreciation = 0;
          if (schedule == 1) depreciation = cost / life;
          if (schedule == 2) depreciation = cost / (life * (life + 1)) * 2;
        }
      }

      // Every item is sold at the horizon.
      if (year == horizon) {
        // Negative because it is income: ComputeTrial subtracts this amount, which raises the
        // horizon year's return.
        replacement = -Inflated(investment.SalvageValue, investment.Inflation, horizon);
      }
      plan.Depreciation[year] += depreciation;
      plan.ReplacementCash[year] += replacement;
    }
  }
}

// The order matters: the check guards the conversions, the horizon picks the balance to repay, and
// both horizon and plan feed the depreciation step.
AnalysisPlan PrepareAnalysis(const EconomicDataSet& data) {
  CheckAnalysisInputs(data);
  AnalysisPlan plan;
  plan.Horizon = FloorToInt(data.Investments[0].ServiceLife);
  plan.Loan = ComputeLoanSchedule(data.Loan);
  // A loan of 15 years with a horizon of 10 leaves the balance of year 10 to repay. A loan that
  // ends by the horizon leaves this at 0.
  if (plan.Loan.Years > plan.Horizon) plan.FinalRepayment = plan.Loan.Balance[plan.Horizon];
  ComputeDepreciationAndReplacement(data, plan);
  for (const Investment& investment : data.Investments) plan.TotalInvestment += investment.Cost;
  // Becomes negative when the loan exceeds the investment: the owner then starts with cash in
  // hand.
  plan.EquityInvestment = plan.TotalInvestment - data.Loan.Amount;
  return plan;
}

TrialResults ComputeTrial(const EconomicDataSet& data, const AnalysisPlan& plan, float rate) {
  TrialResults results{.Rate = rate};
  CashFlows& capital = results.Capital;
  CashFlows& equity = results.Equity;
  capital.Expense[0] = plan.TotalInvestment;
  capital.Return[0] = capital.PresentWorth[0] = -plan.TotalInvestment;
  equity.Expense[0] = plan.EquityInvestment;
  equity.Return[0] = equity.PresentWorth[0] = -plan.EquityInvestment;

  // Carried to December at the trial rate, like the costs and revenues, so these sums must be
  // recomputed for each trial.
  const float loan_payments = YearEndValue(plan.Loan.MonthlyPayments, rate);
  std::array<float, kCostItems> costs{};
  for (int item = 0; item < kCostItems; ++item) {
    costs[item] = YearEndValue(data.Costs[item].Amounts, rate);
  }
  std::array<float, kRevenueItems> revenues{};
  for (int item = 0; item < kRevenueItems; ++item) {
    revenues[item] = YearEndValue(data.Revenues[item].Amounts, rate);
  }

  const float tax_rate = data.Loan.TaxRate;
  // A loss pays no tax, but it earns no refund and is not carried to another year.
  const auto tax_on = [tax_rate](float taxable) {
    return taxable > 0 ? taxable * tax_rate * 0.01F : 0;
  };
  const float discount = 1 + 0.01F * rate;
  for (int year = 1; year <= plan.Horizon; ++year) {
    float revenue = 0;
    for (int item = 0; item < kRevenueItems; ++item) {
      // The exponent is one less than the year, so the entered amounts apply unchanged in year 1.
      revenue += Inflated(revenues[item], data.Revenues[item].Inflation, year - 1);
    }
    float running = revenue;
    for (int item = 0; item < kCostItems; ++item) {
      running -= Inflated(costs[item], data.Costs[item].Inflation, year - 1);
    }
    const float depreciation = plan.Depreciation[year];
    const float replacement = plan.ReplacementCash[year];
    float payments = year <= plan.Loan.Years ? loan_payments : 0;
    // Added as it stands, without monthly growth, because it falls due in December.
    if (year == plan.Horizon) payments += plan.FinalRepayment;

    // Depreciation lowers the taxable amount but is not itself cash. With 10000 running, 2000 of
    // depreciation, 25 % tax and no replacement, the tax is 2000 and the return 8000.
    capital.Return[year] = running - replacement - tax_on(running - depreciation);
    // Whole payments leave the owner's cash, but only their interest is deductible. Continuing
    // that example with payments of 3000, of which 1000 is interest, the tax is 1750 and the
    // return 5250.
    equity.Return[year] = running - payments - replacement -
                          tax_on(running - plan.Loan.Interest[year] - depreciation);
    for (CashFlows* flows : {&capital, &equity}) {
      flows->Revenue[year] = revenue;
      // Derived from the return, so it takes in tax and replacements, and on the equity basis the
      // loan payments as well.
      flows->Expense[year] = revenue - flows->Return[year];
      // Builds on the year before, so year 0 must be filled first. At 10 %, an outlay of 1000 and
      // a return of 1100 in year 1 add up to 0.
      flows->PresentWorth[year] =
          flows->PresentWorth[year - 1] + flows->Return[year] / Power(discount, year);
    }
  }
  for (const CashFlows* flows : {&capital, &equity}) {
    for (int year = 1; year <= plan.Horizon; ++year) {
      // An infinite or NaN revenue or return also makes the expense non-finite, so these two tests
      // cover all four columns. Without them, Sign would take a NaN for a positive present worth.
      if (!std::isfinite(flows->Expense[year]) || !std::isfinite(flows->PresentWorth[year])) {
        throw ValueError("The amounts or rates are too large to compute a present worth");
      }
    }
  }
  return results;
}

ValueRange RangeOfTable(const CashFlows& flows, int horizon) {
  // Year 0 holds the investment and its negative; where a loan exceeds the investment, the equity
  // is negative and the expense is the smaller of the two.
  const auto [smallest, largest] = std::minmax(flows.Expense[0], flows.Return[0]);
  // The present worth of year 0 equals its return, so starting from these two values covers it.
  ValueRange range{.Largest = largest, .Smallest = smallest};
  for (int year = 1; year <= horizon; ++year) {
    for (const float value :
         {flows.Revenue[year], flows.Expense[year], flows.Return[year], flows.PresentWorth[year]}) {
      range.Largest = std::max(range.Largest, value);
      range.Smallest = std::min(range.Smallest, value);
    }
  }
  return range;
}

// Keeps references, so the data set and the plan must outlive the search. The first trial uses the
// expected return of the loan line, even when no loan is taken.
RateOfReturnSearch::RateOfReturnSearch(const EconomicDataSet& data, const AnalysisPlan& plan)
    : data_(data), plan_(plan), rate_(data.Loan.ExpectedReturn) {}

const TrialResults& RateOfReturnSearch::Evaluate() {
  results_ = ComputeTrial(data_, plan_, rate_);
  const float capital = results_.Capital.FinalPresentWorth(plan_.Horizon);
  const float equity = results_.Equity.FinalPresentWorth(plan_.Horizon);
  // The first trial has no predecessor, so it is compared with itself: the product is 1, or 0 when
  // the present worth is exactly 0 and the search is already done.
  if (iteration_ == 1) {
    last_capital_ = capital;
    last_equity_ = equity;
    // A positive present worth calls for a higher rate, which discounts later returns more. The
    // direction then holds until the equity search takes over.
    step_ = Direction(capital) * kStep;
  }
  // Signs, not values, so that two small present worths cannot make a product of 0.
  capital_product_ = Sign(last_capital_) * Sign(capital);
  equity_product_ = Sign(last_equity_) * Sign(equity);
  return results_;
}

bool RateOfReturnSearch::CapitalStops() const {
  return searched_ == Basis::kCapital && (capital_product_ <= 0 || rate_ < kLowestRate);
}

bool RateOfReturnSearch::ShowsTables() const {
  return iteration_ == 1 || iteration_ == kMostTrials ||
         (searched_ == Basis::kCapital && capital_product_ <= 0) ||
         (searched_ == Basis::kEquity && equity_product_ <= 0) || rate_ < kLowestRate;
}

// Reads the results of the latest trial, so Evaluate must have run at the current rate.
float RateOfReturnSearch::StepToward(Basis basis) const {
  return Direction(results_.Of(basis).FinalPresentWorth(plan_.Horizon)) * kStep;
}

BasisOutcome RateOfReturnSearch::Outcome(Basis basis) const {
  // Once the equity search runs, later trials must not alter the capital result, so the stored one
  // is returned.
  if (basis == Basis::kCapital && searched_ == Basis::kEquity) {
    return {.Verdict = capital_outcome_, .Rate = capital_rate_};
  }
  // The equity search goes on from the rate where the capital search stops, at the next trial.
  const bool equity_waits = basis == Basis::kEquity && searched_ == Basis::kCapital;
  if (equity_waits && !CapitalStops()) {
    return {iteration_ == kMostTrials ? SearchVerdict::kNotSearched : SearchVerdict::kPending};
  }
  const float product = basis == Basis::kCapital ? capital_product_ : equity_product_;
  // Tested before the limits, so a crossing on the last trial or below the lowest rate still
  // counts as found. The rate is that of the trial after the change: 50 at 8 % and -20 at 8.0625 %
  // gives 8.0625.
  if (product <= 0) return {.Verdict = SearchVerdict::kFound, .Rate = rate_};
  if (rate_ < kLowestRate) {
    if (iteration_ == 1) return {SearchVerdict::kStartsBelowLowest};
    return {equity_waits ? SearchVerdict::kNotSearchedBelowLowest : SearchVerdict::kBelowLowest};
  }
  if (iteration_ == kMostTrials) {
    return {equity_waits ? SearchVerdict::kNotSearched : SearchVerdict::kTrialLimit};
  }
  return {};
}

bool RateOfReturnSearch::Advance() {
  // The capital search hands over to the equity search, unless the search ends here.
  const bool hands_over = CapitalStops();
  // Both searches share one count of trials. When the capital search stops, the equity search is
  // over as well if its present worth crossed at this same trial or the rate is below the lowest.
  if (iteration_ == kMostTrials || ((searched_ == Basis::kEquity || hands_over) &&
                                    (rate_ < kLowestRate || equity_product_ <= 0))) {
    return false;
  }
  if (hands_over) {
    // Must be read before the searched basis changes, since Outcome would then return the stored
    // fields that are being filled here.
    const BasisOutcome capital = Outcome(Basis::kCapital);
    capital_outcome_ = capital.Verdict;
    capital_rate_ = capital.Rate;
    step_ = StepToward(Basis::kEquity);
    searched_ = Basis::kEquity;
  }
  rate_ += step_;
  // The results still belong to the trial just finished; they are saved here because the next
  // Evaluate overwrites them.
  last_capital_ = results_.Capital.FinalPresentWorth(plan_.Horizon);
  last_equity_ = results_.Equity.FinalPresentWorth(plan_.Horizon);
  ++iteration_;
  return true;
}

}  // namespace greenhouse::economics
