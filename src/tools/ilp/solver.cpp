#include "tools/ilp/solver.h"

#include <glpk.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "text/errors.h"
#include "text/numbers.h"

namespace greenhouse::ilp {
namespace {

constexpr int kSignificantDigits = 7;
constexpr int kMostDecimals = 6;
constexpr int kMostRepairs = 10000;

using Problem = std::unique_ptr<glp_prob, decltype(&glp_delete_prob)>;

SolverAnswer Failure(std::string_view reason) {
  return {.Values = {}, .Failure = "NOT solved: " + std::string(reason)};
}

Problem BuildProblem(const ReducedModel& model) {
  Problem problem(glp_create_prob(), &glp_delete_prob);
  glp_prob* lp = problem.get();
  glp_set_obj_dir(lp, model.Maximise ? GLP_MAX : GLP_MIN);
  const int columns = model.VariableCount;
  glp_add_cols(lp, columns);
  for (int j = 1; j <= columns; ++j) {
    glp_set_col_bnds(lp, j, GLP_LO, 0, 0);
    glp_set_obj_coef(lp, j, model.Objective[j - 1]);
    if (model.Method == Technique::kInteger) glp_set_col_kind(lp, j, GLP_IV);
  }
  const int rows = static_cast<int>(model.Rows.size());
  if (rows > 0) glp_add_rows(lp, rows);
  std::vector<int> row_index{0};
  std::vector<int> column_index{0};
  std::vector<double> values{0};
  for (int i = 1; i <= rows; ++i) {
    const ModelRow& row = model.Rows[i - 1];
    const double limit = row.Limit;
    switch (row.Sense) {
      case RowSense::kAtMost:
        glp_set_row_bnds(lp, i, GLP_UP, 0, limit);
        break;
      case RowSense::kAtLeast:
        glp_set_row_bnds(lp, i, GLP_LO, limit, 0);
        break;
      case RowSense::kEqual:
        glp_set_row_bnds(lp, i, GLP_FX, limit, limit);
        break;
    }
    for (int j = 1; j <= columns; ++j) {
      if (row.Coefficients[j - 1] == 0) continue;
      row_index.push_back(i);
      column_index.push_back(j);
      values.push_back(row.Coefficients[j - 1]);
    }
  }
  glp_load_matrix(lp, static_cast<int>(values.size()) - 1, row_index.data(), column_index.data(),
                  values.data());
  return problem;
}

/// The reason for a status that is not an optimum, or nothing.
std::optional<std::string> Trouble(int code, int status) {
  if (code == GLP_ETMLIM) return "no optimum within the time limit";
  if (code == GLP_ENOPFS || status == GLP_NOFEAS || status == GLP_INFEAS)
    return "no plan meets every constraint";
  if (code == GLP_ENODFS || status == GLP_UNBND)
    return "the objective grows without bound (a crop that no constraint limits)";
  if (code != 0 || status != GLP_OPT) return "the solver stopped without an optimum";
  return std::nullopt;
}

std::optional<std::string> SolveReal(glp_prob* lp, int time_limit_ms) {
  glp_smcp options;
  glp_init_smcp(&options);
  options.msg_lev = GLP_MSG_OFF;
  options.tm_lim = time_limit_ms;
  int code = glp_simplex(lp, &options);
  if (auto trouble = Trouble(code, glp_get_status(lp))) return trouble;
  // Confirms the optimum in exact arithmetic, from the basis just found.
  code = glp_exact(lp, &options);
  return Trouble(code, glp_get_status(lp));
}

std::optional<std::string> SolveWhole(glp_prob* lp, int time_limit_ms) {
  glp_iocp options;
  glp_init_iocp(&options);
  options.msg_lev = GLP_MSG_OFF;
  options.presolve = GLP_ON;
  options.tm_lim = time_limit_ms;
  options.mip_gap = 0;
  const int code = glp_intopt(lp, &options);
  return Trouble(code, glp_mip_status(lp));
}

/// How many decimals a value keeps within seven significant digits.
int DecimalsOf(double value) {
  const int whole_digits = value < 1 ? 1 : static_cast<int>(std::floor(std::log10(value))) + 1;
  return std::clamp(kSignificantDigits - whole_digits, 0, kMostDecimals);
}

/// Down to a value that the answer file shows exactly.
double Shortened(double value, bool whole) {
  if (value <= 0) return 0;
  if (whole) return std::nearbyint(value);
  const double scale = std::pow(10.0, DecimalsOf(value));
  return std::floor(value * scale) / scale;
}

/// As the scheduling program will hold the value.
float AsRead(double value) { return LeadingNumber(NumberText(value)); }

/// The first "at most" row that the values break in single precision, if any.
const ModelRow* BrokenRow(const ReducedModel& model, const std::vector<double>& values) {
  for (const ModelRow& row : model.Rows) {
    if (row.Sense != RowSense::kAtMost) continue;
    float sum = 0;
    for (std::size_t j = 0; j < values.size(); ++j) sum += AsRead(values[j]) * row.Coefficients[j];
    if (sum > row.Limit) return &row;
  }
  return nullptr;
}

/// Takes a unit of its last decimal off the value that weighs most in a broken row, until none
/// is broken. Only rounding noise brings this about.
bool Repair(const ReducedModel& model, std::vector<double>& values) {
  const bool whole = model.Method == Technique::kInteger;
  for (int attempt = 0; attempt < kMostRepairs; ++attempt) {
    const ModelRow* row = BrokenRow(model, values);
    if (row == nullptr) return true;
    std::size_t heaviest = values.size();
    double weight = 0;
    for (std::size_t j = 0; j < values.size(); ++j) {
      const double share = values[j] * row->Coefficients[j];
      if (share > weight) heaviest = j, weight = share;
    }
    if (heaviest == values.size()) return false;
    double& value = values[heaviest];
    value = Shortened(value - (whole ? 1 : std::pow(10.0, -DecimalsOf(value))), whole);
  }
  return false;
}

}  // namespace

SolverAnswer Solve(const ReducedModel& model, int time_limit_ms) {
  glp_term_out(GLP_OFF);
  const Problem problem = BuildProblem(model);
  glp_prob* lp = problem.get();
  const bool whole = model.Method == Technique::kInteger;
  if (auto trouble = whole ? SolveWhole(lp, time_limit_ms) : SolveReal(lp, time_limit_ms))
    return Failure(*trouble);

  std::vector<double> values;
  for (int j = 1; j <= model.VariableCount; ++j) {
    values.push_back(Shortened(whole ? glp_mip_col_val(lp, j) : glp_get_col_prim(lp, j), whole));
  }
  if (!Repair(model, values)) return Failure("the optimum does not survive rounding");
  SolverAnswer answer;
  for (const double value : values) answer.Values.push_back(AsRead(value));
  return answer;
}

void SolveModelFile(Folder& folder, int time_limit_ms) {
  SolverAnswer answer;
  try {
    answer = Solve(ReadReducedModel(folder), time_limit_ms);
  } catch (const FileError& error) {
    answer = Failure(error.what());
  }
  folder.WriteText(kSolutionFile, SolutionText(answer));
}

}  // namespace greenhouse::ilp
