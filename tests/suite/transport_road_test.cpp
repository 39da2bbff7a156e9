#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "support/tmux_session.h"
#include "text/strings.h"

namespace greenhouse {
namespace {

using testing::AllOf;
using testing::DoubleNear;
using testing::Each;
using testing::ElementsAreArray;
using testing::Ge;
using testing::Le;
using testing::Pointwise;
using testing::SizeIs;
using testing::StartsWith;

constexpr int kWeeks = 52;
constexpr double kSlack = 1e-6;  // of a row's limit, for the digits the files keep

bool Holds(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }

std::vector<double> NumbersOf(std::string_view text) {
  std::istringstream stream{std::string(text)};
  std::vector<double> numbers;
  for (double number = 0; stream >> number;) numbers.push_back(number);
  return numbers;
}

/// A plan of the solution file: its count, then as many quantities in thousands of pots.
std::vector<double> ReadPlan(const std::string& solution) {
  const std::vector<double> numbers = NumbersOf(solution);
  if (numbers.empty() || numbers[0] + 1 > static_cast<double>(numbers.size())) return {};
  return {numbers.begin() + 1, numbers.begin() + 1 + static_cast<std::ptrdiff_t>(numbers[0])};
}

double Dot(const std::vector<double>& a, const std::vector<double>& b) {
  double sum = 0;
  for (std::size_t j = 0; j < std::min(a.size(), b.size()); ++j) sum += a[j] * b[j];
  return sum;
}

/// A row of a model: the sum of coefficient times quantity is at most the limit.
struct Row {
  std::vector<double> Coefficients;
  double Limit = 0;
};

struct Model {
  std::vector<double> Objective;
  std::vector<Row> Rows;
};

bool Fits(const Model& model, const std::vector<double>& plan) {
  return std::ranges::all_of(model.Rows, [&](const Row& row) {
    return Dot(row.Coefficients, plan) <= row.Limit * (1 + kSlack);
  });
}

/// The best objective of the whole plans between two bounds that fit, by trying every one.
double BestWholePlan(const Model& model, const std::vector<double>& from,
                     const std::vector<double>& to, std::vector<double>& plan) {
  if (plan.size() == from.size()) return Fits(model, plan) ? Dot(model.Objective, plan) : -1;
  double best = -1;
  const double first = from[plan.size()];
  for (int step = 0; first + step <= to[plan.size()]; ++step) {
    plan.push_back(first + step);
    best = std::max(best, BestWholePlan(model, from, to, plan));
    plan.pop_back();
  }
  return best;
}

/// The crops of the starter scheduling file, in their order.
struct Crop {
  std::string Header;
  double OperatingCost = 0;
  double GrossMargin = 0;
  std::vector<double> WeeklyArea = std::vector<double>(kWeeks, 0);
};

std::vector<Crop> ReadCrops(const std::string& scheduling) {
  std::vector<Crop> crops;
  const std::vector<std::string> lines = Split(scheduling, '\n');
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    const auto value_below = [&] { return std::stod(lines.at(i + 1)); };
    if (Holds(line, "<") && Holds(line, ">")) crops.push_back({.Header = line});
    if (crops.empty()) continue;
    if (line.starts_with("OPERATING COST")) crops.back().OperatingCost = value_below();
    if (line.starts_with("gross margin")) crops.back().GrossMargin = value_below();
    const std::size_t slash = line.find('/');
    if (Holds(line, ")") && slash != std::string::npos && Holds(line, "\\")) {
      crops.back().WeeklyArea.at(std::stoi(line) - 1) = std::stod(line.substr(slash + 1));
    }
  }
  return crops;
}

/// The model that the starter files pose with the space, budget and market constraints: a crop
/// earns its gross margin on every square metre and week that it occupies.
Model StarterModel(const std::vector<Crop>& crops, const std::string& defaults) {
  const std::vector<std::string> lines = Split(defaults, '\n');
  const double growing_area = std::stod(lines.at(8));
  const double budget_without_labour = NumbersOf(lines.at(19)).at(1);
  Model model;
  for (int week = 0; week < kWeeks; ++week) {
    Row& space = model.Rows.emplace_back(Row{.Limit = growing_area});
    for (const Crop& crop : crops) space.Coefficients.push_back(crop.WeeklyArea[week]);
  }
  Row& budget = model.Rows.emplace_back(Row{.Limit = budget_without_labour});
  for (std::size_t j = 0; j < crops.size(); ++j) {
    budget.Coefficients.push_back(crops[j].OperatingCost);
    Row& market = model.Rows.emplace_back(Row{.Limit = std::stod(lines.at(30 + j))});
    market.Coefficients.assign(crops.size(), 0);
    market.Coefficients[j] = 1;
    double area_weeks = 0;
    for (const double area : crops[j].WeeklyArea) area_weeks += area;
    model.Objective.push_back(crops[j].GrossMargin * area_weeks);
  }
  return model;
}

/// The work description names every crop of the scheduling file and gives a block for every week
/// with labour, each task by the text of its code.
void ExpectWorkDescription(const std::string& description, const std::string& scheduling,
                           const std::string& task_codes) {
  std::vector<std::string> crops;
  int weeks_with_labour = 0;
  for (const std::string& line : Split(scheduling, '\n')) {
    if (Holds(line, "<") && Holds(line, ">")) crops.push_back("Name of Crop : " + line);
    const std::size_t labour = line.find('\\');
    if (Holds(line, ")") && Holds(line, "|") && labour != std::string::npos &&
        std::stod(line.substr(labour + 1)) > 0) {
      ++weeks_with_labour;
    }
  }
  const std::vector<std::string> tasks = Split(task_codes, '\n');
  std::vector<std::string> named_crops;
  int week_blocks = 0;
  int task_lines = 0;
  for (const std::string& line : Split(description, '\n')) {
    if (line.starts_with("Name of Crop : ")) named_crops.push_back(line);
    if (line.starts_with("Week ")) ++week_blocks;
    if (line.starts_with(Blanks(10)) && line.size() > 17 && IsDigit(line[10])) {
      ++task_lines;
      EXPECT_EQ(line.substr(17), TrimRight(tasks.at(std::stoi(line.substr(10, 2))))) << line;
    }
  }
  EXPECT_THAT(named_crops, ElementsAreArray(crops));
  EXPECT_EQ(week_blocks, weeks_with_labour);
  EXPECT_GT(task_lines, week_blocks);
}

/// Goes through the five result tables, a page a key, and back to the main menu.
void ShowTablesOneToFive(TmuxSession& session) {
  session.WaitFor("OUTPUT TABLE  I :");
  for (const std::string_view page :
       {"OUTPUT TABLE  II : week 1 to week 18", "OUTPUT TABLE  II : week 19 to week 36",
        "OUTPUT TABLE  II : week 37 to week 52",
        "OUTPUT TABLE  III :", "LABOR requirement  (week 1 - 18)",
        "LABOR requirement  (week 19 - 36)", "LABOR requirement  (week 37 - 52)",
        "PROFITs per sq. m", "OPeration COSTs of CROPS", "CROPs' OP. COST"}) {
    session.Press(" ", page);
  }
  session.Press(" ", "Select one option <1:A>");
}

std::string Typed(double number) { return std::to_string(static_cast<long>(number)) + "\n"; }

// The scheduling job from end to end: the work description in the viewer, the real plan of the
// linear technique, a search for whole pots around it, the plan of the integer technique, and the
// five result tables after each. Space, budget and market limits bind the plans.
TEST(TransportRoad, FromTheWorkDescriptionToTheIntegerPlan) {
  TmuxSession session(80, 25);
  const std::string scheduling = session.Files().ReadText("DEFAULT.SCH");
  const std::string starter_defaults = session.Files().ReadText("VARN_O.DFT");
  const std::vector<Crop> crops = ReadCrops(scheduling);
  ASSERT_THAT(crops, SizeIs(5));
  const Model starter = StarterModel(crops, starter_defaults);

  session.Start("varn_o", "OPTIMIZATION   MODULE");
  session.Press(" ", "Select one option <1:A>");
  session.Press("1", "about  CROP  and  MARKET");
  session.Press("2", "LIST  CULTURAL.SCH");
  session.WaitFor("Labor Requirement and List of Tasks for selected CROPs");
  session.Press("x", "Select one option <1: 6>");
  ExpectWorkDescription(session.Files().ReadText("CULTURAL.SCH"), scheduling,
                        session.Files().ReadText("CODE.TXT"));
  session.Press("0", "Select one option <1:A>");

  session.Press("4", "about CONSTRAINTS");
  session.Press("135", "5. add MARKET constraints to option 2                    ON");
  session.Press("0", "Select one option <1:A>");
  session.Press("6", "OUTPUT TABLE  I :");
  ShowTablesOneToFive(session);
  ASSERT_TRUE(session.Files().Exists("RUN.LP"));
  const std::string lp_model = session.Files().ReadText("aft_sort.dat");
  EXPECT_THAT(lp_model, StartsWith("LP\n"));
  EXPECT_FALSE(session.Files().Exists("bef_sort.dat"));
  const std::vector<double> lp_plan = ReadPlan(session.Files().ReadText("aft_ilp.dat"));
  ASSERT_THAT(lp_plan, SizeIs(crops.size()));
  EXPECT_TRUE(Fits(starter, lp_plan));
  const double lp_objective = Dot(starter.Objective, lp_plan);
  // The solver maximised what the crops earn on their space.
  const std::vector<std::string> lp_lines = Split(lp_model, '\n');
  const auto kept_rows = static_cast<std::size_t>(NumbersOf(lp_lines.at(1)).at(0));
  EXPECT_THAT(NumbersOf(lp_lines.at(kept_rows + 7)),
              Pointwise(DoubleNear(0.05), starter.Objective));

  // The search runs over whole pots around the real solution and keeps the best that fits.
  session.Press("7", "B)ack to main menu or Press <Enter> to continue");
  session.Press("\n", "Number of unknown (Type of Crops)");
  std::vector<double> from;
  std::vector<double> to;
  for (const double quantity : lp_plan) {
    from.push_back(std::max(0.0, std::floor(quantity) - 2));
    to.push_back(std::ceil(quantity) + 1);
    session.Type(Typed(from.back()) + Typed(to.back()));
  }
  ShowTablesOneToFive(session);
  session.Press("8", "Gateway to DOS, File I/O and  Help");
  // The search's plan lives in memory; saving the defaults writes it out.
  session.Press("40", "Select one option <1:A>");
  const std::vector<std::string> saved = Split(session.Files().ReadText("VARN_O.DFT"), '\n');
  std::vector<double> search_plan;
  for (std::size_t j = 0; j < crops.size(); ++j) search_plan.push_back(std::stod(saved.at(20 + j)));
  for (std::size_t j = 0; j < crops.size(); ++j) {
    EXPECT_EQ(search_plan[j], std::round(search_plan[j])) << "crop " << j + 1;
    EXPECT_THAT(search_plan[j], AllOf(Ge(from[j]), Le(to[j]))) << "crop " << j + 1;
  }
  EXPECT_TRUE(Fits(starter, search_plan));
  const double search_objective = Dot(starter.Objective, search_plan);
  std::vector<double> tried;
  EXPECT_THAT(search_objective,
              DoubleNear(BestWholePlan(starter, from, to, tried), kSlack * search_objective));
  EXPECT_LE(search_objective, lp_objective);

  session.Press("4", "about CONSTRAINTS");
  session.Press("6", "Integer Linear Programming       ILP");
  session.Press("0", "Select one option <1:A>");
  session.Press("6", "OUTPUT TABLE  I :");
  ShowTablesOneToFive(session);
  EXPECT_THAT(session.Files().ReadText("aft_sort.dat"), StartsWith("ILP\n"));
  const std::string commands = session.Files().ReadText("RUN.ILP");
  for (std::size_t j = 1; j <= crops.size(); ++j) {
    EXPECT_TRUE(Holds(commands, "\n GIN X" + std::to_string(j) + "\n")) << j;
  }
  const std::vector<double> ilp_plan = ReadPlan(session.Files().ReadText("aft_ilp.dat"));
  ASSERT_THAT(ilp_plan, SizeIs(crops.size()));
  for (const double quantity : ilp_plan) EXPECT_EQ(quantity, std::round(quantity));
  EXPECT_THAT(ilp_plan, Each(Ge(0)));
  EXPECT_TRUE(Fits(starter, ilp_plan));
  // The integer optimum is no better than the real one, and no worse than any whole plan.
  const double ilp_objective = Dot(starter.Objective, ilp_plan);
  EXPECT_LE(ilp_objective, lp_objective * (1 + kSlack));
  EXPECT_GE(ilp_objective, search_objective * (1 - kSlack));

  EXPECT_EQ(session.Finish("a"), 0);
}

}  // namespace
}  // namespace greenhouse
