#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <vector>

#include "economics/economic_analysis.h"
#include "text/errors.h"

namespace greenhouse::economics {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::FloatNear;
using testing::HasSubstr;

/// Buildings of $1000 over two years, straight line, and $700 of sales in each December.
EconomicDataSet TwoYearGreenhouse() {
  EconomicDataSet data;
  data.Investments[0] = {
      .Cost = 1000, .ServiceLife = 2, .DepreciationLife = 2, .DepreciationSchedule = 1};
  data.Revenues[0].Amounts[11] = 700;
  data.Loan.ExpectedReturn = 20;
  return data;
}

/// The item under test is the heating, so that the buildings alone set the horizon.
EconomicDataSet OneItem(const Investment& item, float horizon) {
  EconomicDataSet data;
  data.Investments[0].ServiceLife = horizon;
  data.Investments[1] = item;
  return data;
}

std::vector<float> Years(const YearlyValues& values, int horizon) {
  return {values.begin() + 1, values.begin() + horizon + 1};
}

struct SearchTrace {
  std::vector<int> TableTrials;
  BasisOutcome Capital;
  BasisOutcome Equity;
  int Trials = 0;
};

SearchTrace Search(const EconomicDataSet& data) {
  const AnalysisPlan plan = PrepareAnalysis(data);
  RateOfReturnSearch search(data, plan);
  SearchTrace trace;
  do {
    search.Evaluate();
    if (search.ShowsTables()) trace.TableTrials.push_back(search.Iteration());
    trace.Capital = search.Outcome(Basis::kCapital);
    trace.Equity = search.Outcome(Basis::kEquity);
    trace.Trials = search.Iteration();
  } while (search.Advance());
  return trace;
}

/// The balance of a loan of level payments after so many of them, in double precision: the
/// present worth of the payments still to come.
double OwedAfter(double amount, double interest, int payments_a_year, int years, int made) {
  const double rate = interest / 100 / payments_a_year;
  const int payments = payments_a_year * years;
  const double payment = amount * rate / (1 - std::pow(1 + rate, -payments));
  return payment * (1 - std::pow(1 + rate, made - payments)) / rate;
}

float Owed(double amount, double interest, int payments_a_year, int years, int made) {
  return static_cast<float>(OwedAfter(amount, interest, payments_a_year, years, made));
}

/// The rate (%) from 0 to 100 at which a present worth, positive below it and negative above it,
/// is nothing, by bisection.
double RateWhereWorthless(const std::function<double(double rate)>& worth) {
  double low = 0;
  double high = 100;
  for (int i = 0; i < 60; ++i) {
    const double middle = (low + high) / 2;
    (worth(middle) > 0 ? low : high) = middle;
  }
  return low;
}

/// The rate (%) at which cash flows of years 0, 1, 2, ... are worth nothing today.
double RateOfReturn(const std::vector<double>& flows) {
  return RateWhereWorthless([&](double rate) {
    double sum = 0;
    for (std::size_t year = 0; year < flows.size(); ++year) {
      sum += flows[year] / std::pow(1 + rate / 100, static_cast<double>(year));
    }
    return sum;
  });
}

/// $500 at 10 %, paid yearly over so many years; a tax of 50 % and an expected return of 10 %.
LoanTerms SmallLoan(float years) {
  return {.Amount = 500,
          .Interest = 10,
          .Life = years,
          .PaymentsPerYear = 1,
          .TaxRate = 50,
          .ExpectedReturn = 10};
}

TEST(LoanSchedule, LevelPaymentsFallInTheMonthsOfTheSchedule) {
  const LoanSchedule monthly =
      ComputeLoanSchedule({.Amount = 10000, .Interest = 12, .Life = 1, .PaymentsPerYear = 12});
  EXPECT_THAT(monthly.Payment, FloatNear(888.49F, 0.01F));
  // Twelve payments less the amount lent.
  EXPECT_THAT(monthly.Interest[1], FloatNear(661.85F, 0.05F));
  EXPECT_EQ(monthly.Interest[2], 0);

  const std::pair<float, std::vector<int>> cases[] = {
      {4, {3, 6, 9, 12}}, {3, {4, 8, 12}}, {2, {6, 12}}, {1, {12}}, {6, {2, 4, 6, 8, 10, 12}}};
  for (const auto& [payments, months] : cases) {
    const LoanSchedule loan = ComputeLoanSchedule(
        {.Amount = 10000, .Interest = 12, .Life = 3, .PaymentsPerYear = payments});
    std::vector<int> paid;
    for (int month = 1; month <= 12; ++month) {
      if (loan.MonthlyPayments[month - 1] != 0) paid.push_back(month);
    }
    EXPECT_EQ(paid, months) << payments;
  }
}

TEST(LoanSchedule, WithoutInterestOrWithoutALoan) {
  const LoanSchedule free =
      ComputeLoanSchedule({.Amount = 12000, .Interest = 0, .Life = 2, .PaymentsPerYear = 12});
  EXPECT_EQ(free.Payment, 500);
  EXPECT_EQ(free.Interest[1], 0);
  // With no loan the other values do not matter.
  const LoanSchedule none = ComputeLoanSchedule({.Amount = 0, .Interest = 0, .Life = 99});
  EXPECT_EQ(none.Payment, 0);
  EXPECT_EQ(none.Years, 0);
}

TEST(LoanSchedule, KnowsWhatIsStillOwedAtTheEndOfEachYear) {
  const LoanTerms terms = {.Amount = 200000, .Interest = 9, .Life = 15, .PaymentsPerYear = 12};
  const LoanSchedule loan = ComputeLoanSchedule(terms);
  EXPECT_EQ(loan.Balance[0], 200000);
  for (const int year : {1, 8, 14}) {
    EXPECT_THAT(loan.Balance[year], FloatNear(Owed(200000, 9, 12, 15, 12 * year), 1)) << year;
  }
  EXPECT_THAT(loan.Balance[8], FloatNear(126081.38F, 1));
  EXPECT_THAT(loan.Balance[15], FloatNear(0, 1));

  const LoanSchedule quarterly =
      ComputeLoanSchedule({.Amount = 10000, .Interest = 12, .Life = 5, .PaymentsPerYear = 4});
  EXPECT_THAT(quarterly.Balance[2], FloatNear(Owed(10000, 12, 4, 5, 8), 0.05F));
  const LoanSchedule free =
      ComputeLoanSchedule({.Amount = 12000, .Interest = 0, .Life = 4, .PaymentsPerYear = 12});
  EXPECT_EQ(free.Balance[3], 3000);
}

TEST(Depreciation, StraightLineWithReplacementsAndSalvageAtTheHorizon) {
  const AnalysisPlan plan = PrepareAnalysis(OneItem({.Cost = 1000,
                                                     .ServiceLife = 5,
                                                     .SalvageValue = 100,
                                                     .DepreciationLife = 5,
                                                     .DepreciationSchedule = 1},
                                                    12));
  EXPECT_THAT(Years(plan.Depreciation, 12),
              ElementsAre(200, 200, 200, 200, 200, 200, 200, 200, 200, 200, 200, 0));
  EXPECT_THAT(Years(plan.ReplacementCash, 12),
              ElementsAre(0, 0, 0, 0, 900, 0, 0, 0, 0, 900, 0, -100));
}

TEST(Depreciation, SumOfTheYearsDigitsAndInflatedReplacements) {
  // 4/10, 3/10, 2/10 and 1/10 of the cost; then of the replacement cost, 1000 x 1.1^3 = 1331,
  // until the next replacement ends it before its third year.
  const AnalysisPlan plan = PrepareAnalysis(OneItem({.Cost = 1000,
                                                     .Inflation = 10,
                                                     .ServiceLife = 3,
                                                     .DepreciationLife = 4,
                                                     .DepreciationSchedule = 2},
                                                    7));
  const std::vector<float> expected = {400, 300, 200, 532.4F, 399.3F, 0, 0};
  const std::vector<float> depreciation = Years(plan.Depreciation, 7);
  for (int year = 0; year < 7; ++year) {
    EXPECT_THAT(depreciation[year], FloatNear(expected[year], 0.05F)) << year + 1;
  }
  // Replaced in years 3 and 6 at 1331 and 1771.56; sold for nothing at the horizon.
  EXPECT_THAT(plan.ReplacementCash[3], FloatNear(1331, 0.05F));
  EXPECT_THAT(plan.ReplacementCash[6], FloatNear(1771.56F, 0.05F));
  EXPECT_EQ(plan.ReplacementCash[7], 0);
}

TEST(Depreciation, ItemsKeepTheirOwnReplacementCost) {
  EconomicDataSet data = OneItem(
      {.Cost = 1000, .ServiceLife = 2, .DepreciationLife = 2, .DepreciationSchedule = 1}, 6);
  data.Investments[2] = {.Cost = 3000,
                         .Inflation = 100,
                         .ServiceLife = 3,
                         .DepreciationLife = 3,
                         .DepreciationSchedule = 1};
  const AnalysisPlan plan = PrepareAnalysis(data);
  // 500 + 1000; in year 4 the second item depreciates 3000 x 2^3 / 3 = 8000.
  EXPECT_THAT(Years(plan.Depreciation, 6), ElementsAre(1500, 1500, 1500, 8500, 8500, 0));
  EXPECT_THAT(Years(plan.ReplacementCash, 6), ElementsAre(0, 1000, 24000, 1000, 0, 0));
}

TEST(CashFlows, ReturnsAndPresentWorthOfBothBases) {
  EconomicDataSet data = TwoYearGreenhouse();
  data.Loan = {.Amount = 500, .Interest = 10, .Life = 1, .PaymentsPerYear = 1, .TaxRate = 50};
  const AnalysisPlan plan = PrepareAnalysis(data);
  EXPECT_EQ(plan.TotalInvestment, 1000);
  EXPECT_EQ(plan.EquityInvestment, 500);

  const TrialResults trial = ComputeTrial(data, plan, 25);
  // Capital: 700 less half of 700 - 500 of depreciation.
  EXPECT_THAT(Years(trial.Capital.Return, 2), ElementsAre(600, 600));
  EXPECT_THAT(Years(trial.Capital.Expense, 2), ElementsAre(100, 100));
  EXPECT_THAT(trial.Capital.PresentWorth[2], FloatNear(-1000 + 600 / 1.25F + 600 / 1.5625F, 1e-3F));
  // Equity: 700 less the payment of 550 and half of 700 - 50 - 500.
  EXPECT_THAT(Years(trial.Equity.Return, 2), ElementsAre(FloatNear(75, 1e-3F), 600));
  EXPECT_THAT(trial.Equity.PresentWorth[1], FloatNear(-500 + 60, 1e-3F));
  EXPECT_EQ(trial.Equity.Expense[0], 500);
}

TEST(CashFlows, ALoanThatOutlivesTheHorizonIsPaidBackInItsLastYear) {
  // $500 at 10 % in three yearly payments, over a horizon of two years, and a tax of 50 %.
  EconomicDataSet data = TwoYearGreenhouse();
  data.Loan = SmallLoan(3);
  const double payment = 500 * 0.1 / (1 - std::pow(1.1, -3));  // 201.06
  const double interest_1 = 50;
  const double interest_2 = (500 - (payment - interest_1)) * 0.1;
  const double owed = OwedAfter(500, 10, 1, 3, 2);  // 182.78, the last payment less its interest
  const AnalysisPlan plan = PrepareAnalysis(data);
  EXPECT_THAT(plan.FinalRepayment, FloatNear(static_cast<float>(owed), 0.01F));

  const TrialResults trial = ComputeTrial(data, plan, 15);
  // Depreciation 500 a year; the interest is deducted, the repayment is not.
  const double return_1 = 700 - payment - (700 - interest_1 - 500) / 2;
  const double return_2 = 700 - payment - owed - (700 - interest_2 - 500) / 2;
  EXPECT_THAT(trial.Equity.Return[1], FloatNear(static_cast<float>(return_1), 0.01F));
  EXPECT_THAT(trial.Equity.Return[2], FloatNear(static_cast<float>(return_2), 0.01F));
  EXPECT_THAT(trial.Equity.Expense[2], FloatNear(static_cast<float>(700 - return_2), 0.01F));
  // The capital basis knows no loan.
  EXPECT_THAT(Years(trial.Capital.Return, 2), ElementsAre(600, 600));

  const SearchTrace trace = Search(data);
  const double rate = RateOfReturn({-500, return_1, return_2});
  EXPECT_EQ(trace.Equity.Verdict, SearchVerdict::kFound);
  EXPECT_THAT(static_cast<double>(trace.Equity.Rate), DoubleNear(rate, 0.0625));
  EXPECT_GE(static_cast<double>(trace.Equity.Rate),
            rate);  // Stepped up from the capital rate of 13.125 %.

  // A loan that ends with the horizon leaves nothing to pay back.
  data.Loan.Life = 2;
  const AnalysisPlan paid_off = PrepareAnalysis(data);
  EXPECT_EQ(paid_off.FinalRepayment, 0);
  const double payment_2 = 500 * 0.1 / (1 - std::pow(1.1, -2));  // 288.10
  const double shorter_2 = 700 - payment_2 - (700 - (500 - (payment_2 - 50)) * 0.1 - 500) / 2;
  EXPECT_THAT(ComputeTrial(data, paid_off, 15).Equity.Return[2],
              FloatNear(static_cast<float>(shorter_2), 0.01F));
}

TEST(CashFlows, TheBalanceOfALongLoanLowersTheEquityRate) {
  // $490,000 of buildings over 8 years, $7,310 of sales each month, no tax, and a loan of $200,000
  // at 9 % over 15 years, paid monthly. Without its balance the equity rate would be 16.8 %.
  EconomicDataSet data;
  data.Investments[0] = {.Cost = 490000, .ServiceLife = 8};
  data.Revenues[0].Amounts.fill(7310);
  data.Loan = {
      .Amount = 200000, .Interest = 9, .Life = 15, .PaymentsPerYear = 12, .ExpectedReturn = 10};
  const double owed = OwedAfter(200000, 9, 12, 15, 96);
  EXPECT_THAT(owed, DoubleNear(126081, 0.5));

  // The equity rate of such a loan, worked out alone: each month's sales and payment carried to
  // December at the trial rate, and what is still owed paid in the eighth December.
  const auto equity_rate = [](double payment, double balance) {
    return RateWhereWorthless([&](double rate) {
      double december = 0;
      for (int month = 1; month <= 12; ++month) december += std::pow(1 + rate / 1200, 12 - month);
      double sum = -290000;
      for (int year = 1; year <= 8; ++year) {
        const double flow = (7310 - payment) * december - (year == 8 ? balance : 0);
        sum += flow / std::pow(1 + rate / 100, year);
      }
      return sum;
    });
  };
  const double payment = 200000 * 0.0075 / (1 - std::pow(1.0075, -180));
  EXPECT_THAT(equity_rate(payment, 0), DoubleNear(16.8, 0.05));
  const double rate = equity_rate(payment, owed);
  EXPECT_THAT(rate, DoubleNear(10.76, 0.01));

  const AnalysisPlan plan = PrepareAnalysis(data);
  EXPECT_THAT(plan.FinalRepayment, FloatNear(static_cast<float>(owed), 1));
  SearchTrace trace = Search(data);
  EXPECT_EQ(trace.Equity.Verdict, SearchVerdict::kFound);
  // Found stepping up from the capital rate, below it.
  EXPECT_GE(static_cast<double>(trace.Equity.Rate), rate);
  EXPECT_LT(static_cast<double>(trace.Equity.Rate), rate + 0.0625);

  // A loan of 8 years ends with the horizon: nothing is left to pay back.
  data.Loan.Life = 8;
  EXPECT_EQ(PrepareAnalysis(data).FinalRepayment, 0);
  const double eight_year_rate = equity_rate(200000 * 0.0075 / (1 - std::pow(1.0075, -96)), 0);
  trace = Search(data);
  EXPECT_GE(static_cast<double>(trace.Equity.Rate), eight_year_rate);
  EXPECT_LT(static_cast<double>(trace.Equity.Rate), eight_year_rate + 0.0625);

  // The capital basis knows no loan.
  EconomicDataSet without_loan = data;
  without_loan.Loan.Amount = 0;
  EXPECT_EQ(ComputeTrial(data, plan, 10).Capital.PresentWorth,
            ComputeTrial(without_loan, PrepareAnalysis(without_loan), 10).Capital.PresentWorth);
}

TEST(CashFlows, MonthlyAmountsAreCarriedToDecemberAndInflatedYearByYear) {
  EconomicDataSet data = TwoYearGreenhouse();
  data.Revenues[0].Amounts = {};
  data.Revenues[1].Amounts[10] = 1000;  // November's, a month at 12 % / 12.
  data.Revenues[1].Inflation = 10;
  data.Costs[4].Amounts[11] = 100;
  data.Costs[4].Inflation = 50;
  const TrialResults trial = ComputeTrial(data, PrepareAnalysis(data), 12);
  EXPECT_THAT(Years(trial.Capital.Revenue, 2),
              ElementsAre(FloatNear(1010, 0.01F), FloatNear(1111, 0.01F)));
  EXPECT_THAT(Years(trial.Capital.Return, 2),
              ElementsAre(FloatNear(910, 0.01F), FloatNear(961, 0.01F)));
}

TEST(RateSearch, FindsTheCapitalRateThenGoesOnToTheEquityRate) {
  EconomicDataSet data = TwoYearGreenhouse();
  data.Loan = SmallLoan(1);
  // By hand, 600x^2 + 600x = 1000 gives 13.07 % and 600x^2 + 75x = 500 gives 17.30 %.
  const SearchTrace trace = Search(data);
  EXPECT_EQ(trace.Capital.Verdict, SearchVerdict::kFound);
  EXPECT_EQ(trace.Capital.Rate, 13.125F);
  EXPECT_EQ(trace.Equity.Verdict, SearchVerdict::kFound);
  EXPECT_EQ(trace.Equity.Rate, 17.3125F);
  EXPECT_THAT(trace.TableTrials, ElementsAre(1, 51, 118));
  EXPECT_EQ(trace.Trials, 118);
}

TEST(RateSearch, BothBasesCanStopAtTheSameTrial) {
  // Without a loan the bases agree: 700x^2 + 700x = 1000 gives 25.69 %, above 20 %.
  const SearchTrace trace = Search(TwoYearGreenhouse());
  EXPECT_EQ(trace.Capital.Rate, 25.75F);
  EXPECT_EQ(trace.Equity.Rate, 25.75F);
  EXPECT_THAT(trace.TableTrials, ElementsAre(1, 93));
}

TEST(RateSearch, SaysWhenNoChangeOfSignIsFound) {
  EconomicDataSet losing = TwoYearGreenhouse();
  losing.Revenues[0].Amounts[11] = 100;
  losing.Loan.ExpectedReturn = 5;
  SearchTrace trace = Search(losing);
  EXPECT_EQ(trace.Capital.Verdict, SearchVerdict::kBelowLowest);
  // The equity search would go on from there, but no rate below the lowest is tried.
  EXPECT_EQ(trace.Equity.Verdict, SearchVerdict::kNotSearchedBelowLowest);
  EXPECT_THAT(trace.TableTrials, ElementsAre(1, 81));

  EconomicDataSet free = TwoYearGreenhouse();
  free.Investments[0].Cost = 0;
  trace = Search(free);
  EXPECT_EQ(trace.Capital.Verdict, SearchVerdict::kTrialLimit);
  EXPECT_EQ(trace.Equity.Verdict, SearchVerdict::kNotSearched);
  EXPECT_THAT(trace.TableTrials, ElementsAre(1, 600));

  // A rate below the lowest at the start ends the search there, before either basis is searched.
  EconomicDataSet low = TwoYearGreenhouse();
  low.Loan.ExpectedReturn = 0;
  trace = Search(low);
  EXPECT_EQ(trace.Trials, 1);
  EXPECT_EQ(trace.Capital.Verdict, SearchVerdict::kStartsBelowLowest);
  EXPECT_EQ(trace.Equity.Verdict, SearchVerdict::kStartsBelowLowest);
}

TEST(RateSearch, APresentWorthOfZeroIsTheRate) {
  EconomicDataSet nothing = TwoYearGreenhouse();
  nothing.Investments[0].Cost = 0;
  nothing.Revenues[0].Amounts = {};
  const SearchTrace trace = Search(nothing);
  EXPECT_EQ(trace.Trials, 1);
  EXPECT_EQ(trace.Capital.Verdict, SearchVerdict::kFound);
  EXPECT_EQ(trace.Equity.Rate, 20);
}

TEST(AnalysisInputs, NamesTheValueThatPreventsTheAnalysis) {
  const std::pair<std::function<void(EconomicDataSet&)>, std::string> cases[] = {
      {[](auto& data) { data.Investments[0].ServiceLife = 21; }, "horizon"},
      {[](auto& data) { data.Investments[0].ServiceLife = 2.5F; }, "horizon"},
      {[](auto& data) { data.Investments[0].ServiceLife = 0; }, "horizon"},
      {[](auto& data) { data.Loan = {.Amount = 1, .Life = 21, .PaymentsPerYear = 12}; },
       "LOAN LIFE"},
      {[](auto& data) { data.Loan = {.Amount = 1, .Life = 5, .PaymentsPerYear = 5}; },
       "PAYMENT SCHEDULE"},
      {[](auto& data) { data.Loan = {.Amount = 1, .Life = 5, .PaymentsPerYear = 0}; },
       "PAYMENT SCHEDULE"},
      {[](auto& data) { data.Investments[4] = {.ServiceLife = 0.5F, .SalvageValue = 10}; },
       "insulation"},
  };
  for (const auto& [change, named] : cases) {
    EconomicDataSet data = TwoYearGreenhouse();
    change(data);
    try {
      PrepareAnalysis(data);
      ADD_FAILURE() << named;
    } catch (const ValueError& error) {
      EXPECT_THAT(error.what(), HasSubstr(named));
    }
  }
  // An item with no cost and no salvage needs no service life, and without a loan its terms do
  // not matter.
  EconomicDataSet data = TwoYearGreenhouse();
  data.Investments[9].ServiceLife = -3;
  data.Loan.PaymentsPerYear = 7;
  EXPECT_NO_THROW(PrepareAnalysis(data));
}

TEST(TableRange, StartsFromTheInvestment) {
  const EconomicDataSet data = TwoYearGreenhouse();
  const TrialResults trial = ComputeTrial(data, PrepareAnalysis(data), 20);
  const ValueRange range = RangeOfTable(trial.Capital, 2);
  EXPECT_EQ(range.Largest, 1000);
  EXPECT_EQ(range.Smallest, -1000);
}

}  // namespace
}  // namespace greenhouse::economics
