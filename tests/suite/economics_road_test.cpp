#include <gmock/gmock.h>

#include <cmath>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

#include "common/economic_data.h"
#include "common/monthly_series.h"
#include "support/tmux_session.h"
#include "text/strings.h"

namespace greenhouse {
namespace {

using testing::DoubleNear;
using testing::FloatNear;
using testing::Pointwise;

float Total(const MonthlySeries& series) {
  return std::accumulate(series.begin(), series.end(), 0.0F);
}

std::string WholeDollars(float amount) { return std::to_string(std::lround(amount)); }

/// A line of the cost-data program's operating-cost menu as it shows the item's cost.
std::string OperatingCostLine(std::string_view label, const std::string& cost) {
  return Fit(label, 50) + " " + cost;
}

/// The first number on a line of a text file, lines counted from 1.
float FirstNumberOn(const std::string& file, int line) {
  return std::stof(Split(file, '\n').at(line - 1));
}

/// Lines of the cost-data program's defaults file.
constexpr int kLightingCostLine = 12;
constexpr int kHeatingCostLine = 13;
constexpr int kVentilationCostLine = 15;
constexpr int kRevenueLine = 25;

/// Within a tenth of the other.
testing::Matcher<float> Near(float amount) { return FloatNear(amount, 0.1F * amount); }

/// One result table of the report: its basis, trial rate, investment and final present worth.
struct ResultTable {
  std::string Basis;
  double Rate = 0;
  double Investment = 0;
  double FinalPresentWorth = 0;
};

std::vector<ResultTable> ReadResultTables(const std::string& report) {
  std::vector<ResultTable> tables;
  for (const std::string& line : Split(report, '\n')) {
    std::istringstream stream(line);
    std::vector<std::string> words;
    for (std::string word; stream >> word;) words.push_back(word);
    if (words.size() == 2 && words[1] == "BASIS") tables.push_back({.Basis = words[0]});
    if (tables.empty()) continue;
    if (words.size() == 6 && words[1] == "0") {
      tables.back().Rate = std::stod(words[0]);
      tables.back().Investment = std::stod(words[3]);
    }
    if (words.size() == 5 && IsDigit(words[0][0])) {
      tables.back().FinalPresentWorth = std::stod(words[4]);
    }
  }
  return tables;
}

std::vector<ResultTable> TablesOf(const std::vector<ResultTable>& tables, std::string_view basis) {
  std::vector<ResultTable> chosen;
  for (const ResultTable& table : tables) {
    if (table.Basis == basis) chosen.push_back(table);
  }
  return chosen;
}

// The economics job from end to end: the cost-data program runs the lighting program and the
// heating and ventilation program, takes their annual costs, exports its data set and runs the
// economic evaluation, which imports that data set and the four monthly series and finds the rate
// of return on both bases. A child that failed would stop the road with its message on the screen.
TEST(EconomicsRoad, FromTheCostDataToBothRatesOfReturn) {
  TmuxSession session(80, 25);
  const std::string starter_costs = session.Files().ReadText("palix.dft");
  session.Start("palix", "economic evaluation imports");
  session.Press(" ", "Select <1:7>");
  session.Press("2", "OPERATING COST (in dollar)");

  session.Press("1", "Run 'lumagrow' program");
  session.Press("1", "LIGHTING  VS  YIELDING");
  session.Press("5\n", "MOLES/M^2/DAY");
  session.Press("\n", "LIGHTING COST");
  session.Press("\n6\n", "HOW MANY CROPS ?");
  session.Press("12\n100\n15\n1\n1\n", "the AMOUNT of YIELDS");
  session.Press("\n", "OPERATING SCHEDULE in JULIAN DATES");
  session.Press("\n", "OPERATING SCHEDULE in CALENDAR DATES");
  session.Press("\n", "WHOLEPRICE :");
  session.Press("\n", "SELECT <1:7>");
  session.Press("0\n", "OPERATING COST (in dollar)");
  const MonthlySeries lighting = ReadMonthlySeriesFile(session.Files(), "ligcost.dat");
  const MonthlySeries revenue = ReadMonthlySeriesFile(session.Files(), "yieldwp.dat");
  const std::string lighting_cost = WholeDollars(Total(lighting));
  session.Press("12" + lighting_cost + "\n",
                OperatingCostLine(" 1. Lighting and Yield (Brel and Dorn) ", lighting_cost));

  session.Press("2", "Run 'thermvex' program");
  session.Press("1", "Ver. 4.0");
  session.Press(" ", "Edit the System Governing Parameters");
  session.Press("r", "Execute the program");
  session.Press("\n", "TOTAL HEAT LOSS");
  session.Press("{PgDn}{PgDn}{PgDn}", "Total Heating Cost per ft");
  session.Press("{PgDn}", "OK <Y/N>");
  session.Press("\n\n\n\n{PgDn}", "per BAY");
  session.Press("{PgDn}", "Average operating hours for Ventilation");
  session.Press("{PgDn}", "total ventilation cost");
  session.Press("{PgDn}", "EVAPORATIVE");
  session.Press("{PgDn}q", "QUIT this program");
  session.Press("\n", "OPERATING COST (in dollar)");
  const MonthlySeries heating = ReadMonthlySeriesFile(session.Files(), "heat.dat");
  const MonthlySeries ventilation = ReadMonthlySeriesFile(session.Files(), "venti.dat");
  const std::string heating_cost = WholeDollars(Total(heating));
  const std::string ventilation_cost = WholeDollars(Total(ventilation));
  session.Press("22" + heating_cost + "\n",
                OperatingCostLine(" 2. Heating OP. Cost (Prof. Marston)", heating_cost));
  session.Press("4" + ventilation_cost + "\n",
                OperatingCostLine(" 4. Ventilation OP. Cost", ventilation_cost));

  // The four series describe the greenhouse of the cost data's own figures.
  EXPECT_THAT(Total(lighting), Near(FirstNumberOn(starter_costs, kLightingCostLine)));
  EXPECT_THAT(Total(heating), Near(FirstNumberOn(starter_costs, kHeatingCostLine)));
  EXPECT_THAT(Total(ventilation), Near(FirstNumberOn(starter_costs, kVentilationCostLine)));
  EXPECT_THAT(Total(revenue), Near(FirstNumberOn(starter_costs, kRevenueLine)));

  session.Press("\n", "Select <1:7>");
  session.Press("5", "select <1:5>");
  session.Press("4\n", "Select <1:7>");
  const EconomicDataSet exported = ReadDataFile(session.Files(), "palix.dat");

  session.Press("6", "Software developed by");
  session.Press(" ", "M A I N    M E N U");
  session.Press("5", "see default data file");
  session.Press("5", "Import some UPDATE data into MEMORY");
  session.Press("6", "READ data: enter filename");
  session.Type("palix.DAT\n1234x");
  session.Press("x", "M A I N    M E N U");

  // The first trial with both graphs, the capital stop with its graph, the equity table at that
  // rate, and the equity stop with its graph. The main menu names the capital too, so the first
  // table is told by its heading.
  session.Press("4", "Return %");
  session.Press("\n", "1: REVENUE");
  session.Press("x", "EQUITY");
  session.Press("\n", "1: REVENUE");
  session.Press("x", "CAPITAL");
  session.Press("\n", "1: REVENUE");
  session.Press("\n", "EQUITY");
  session.Press("\n", "CAPITAL");
  session.Press("\n", "EQUITY");
  session.Press("\n", "1: REVENUE");
  session.Press("x", "M A I N    M E N U");
  session.Press("7", "Save current values as DEFAULT");
  session.Press("Y\n", "Select <1:7>");
  EXPECT_EQ(session.Finish("7"), 0);

  // The evaluation worked on the exported data set with the four series in place of its lighting,
  // heating and ventilation costs and of its sales of product.
  const EconomicDataSet evaluated = ReadDataFile(session.Files(), "ruvi.dft");
  EXPECT_THAT(evaluated.Costs[0].Amounts, Pointwise(FloatNear(0.005F), lighting));
  EXPECT_THAT(evaluated.Costs[1].Amounts, Pointwise(FloatNear(0.005F), heating));
  EXPECT_THAT(evaluated.Costs[3].Amounts, Pointwise(FloatNear(0.005F), ventilation));
  EXPECT_THAT(evaluated.Revenues[0].Amounts, Pointwise(FloatNear(0.005F), revenue));
  EXPECT_THAT(evaluated.Costs[2].Amounts, Pointwise(FloatNear(0.005F), exported.Costs[2].Amounts));
  EXPECT_THAT(evaluated.Revenues[1].Amounts,
              Pointwise(FloatNear(0.005F), exported.Revenues[1].Amounts));
  EXPECT_THAT(exported.Costs[0].Amounts[0] * 12, FloatNear(Total(lighting), 0.06F));

  double investment = 0;
  for (const Investment& item : exported.Investments) investment += item.Cost;

  const std::vector<ResultTable> tables = ReadResultTables(session.Files().ReadText("ODRE.rlt"));
  const std::vector<ResultTable> capital = TablesOf(tables, "CAPITAL");
  const std::vector<ResultTable> equity = TablesOf(tables, "EQUITY");
  ASSERT_GE(capital.size(), 2);
  ASSERT_GE(equity.size(), 2);
  EXPECT_THAT(capital[0].Investment, DoubleNear(investment, 1));
  EXPECT_THAT(equity[0].Investment, DoubleNear(investment - exported.Loan.Amount, 1));

  // At each basis's stop the present worth has come to zero within a step of the search, at a
  // rate that such a house can earn.
  const ResultTable& capital_stop = capital[1];
  const ResultTable& equity_stop = equity.back();
  EXPECT_THAT(capital_stop.FinalPresentWorth, DoubleNear(0, 0.01 * capital_stop.Investment));
  EXPECT_THAT(equity_stop.FinalPresentWorth, DoubleNear(0, 0.01 * equity_stop.Investment));
  EXPECT_GT(capital_stop.Rate, 2);
  EXPECT_LT(capital_stop.Rate, 15);
  EXPECT_GT(equity_stop.Rate, 2);
  EXPECT_LT(equity_stop.Rate, 15);

  // The costs typed from the children's results outlive the export.
  const std::string saved_costs = session.Files().ReadText("palix.dft");
  EXPECT_EQ(FirstNumberOn(saved_costs, kLightingCostLine), std::round(Total(lighting)));
  EXPECT_EQ(FirstNumberOn(saved_costs, kHeatingCostLine), std::round(Total(heating)));
}

}  // namespace
}  // namespace greenhouse
