#include "tools/ilp/solver.h"

#include <glpk.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "text/errors.h"

namespace greenhouse::ilp {
namespace {

constexpr int kSignificantDigits = 7;
constexpr int kMostDecimals = 6;
constexpr int kNoiseFreeDigits = 12;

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
  if (auto trouble = Trouble(code, glp_get_status(lp))) return trouble;
  // The exact step leaves values that may be off in their tenth digit (11 as 10.9999999984), too
  // far for the answer's seven digits to be cut on the right side; the simplex method, started
  // from the confirmed basis, gives them again to the last binary digits.
  code = glp_simplex(lp, &options);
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

/// Without the noise of the last binary digits: 2.9999999999999996 is 3.
double WithoutNoise(double value) {
  if (value == 0) return 0;
  const double scale =
      std::pow(10.0, kNoiseFreeDigits - 1 - std::floor(std::log10(std::abs(value))));
  return std::nearbyint(value * scale) / scale;
}

enum class Direction { kDown, kUp, kNearest };

/// The way that a variable may be shortened without making any row harder to meet: down when
/// less of it never raises an "at most" row nor lowers an "at least" one, up in the opposite
/// case.
Direction SafeDirection(const ReducedModel& model, int variable) {
  bool down = true;
  bool up = true;
  for (const ModelRow& row : model.Rows) {
    const double a = row.Coefficients[variable];
    if (a == 0) continue;
    const bool raises_row = row.Sense == RowSense::kAtMost ? a > 0 : a < 0;
    if (row.Sense == RowSense::kEqual) {
      down = up = false;
    } else if (raises_row) {
      up = false;
    } else {
      down = false;
    }
  }
  return down ? Direction::kDown : up ? Direction::kUp : Direction::kNearest;
}

/// Seven significant digits, as the answer file shows them.
double Shortened(double value, Direction direction) {
  value = WithoutNoise(value);
  if (value <= 0) return 0;
  const double scale = std::pow(10.0, DecimalsOf(value));
  const double scaled = value * scale;
  switch (direction) {
    case Direction::kDown:
      return std::floor(scaled) / scale;
    case Direction::kUp:
      return std::ceil(scaled) / scale;
    case Direction::kNearest:
      break;
  }
  return std::nearbyint(scaled) / scale;
}

}  // namespace

SolverAnswer Solve(const ReducedModel& model, int time_limit_ms) {
  glp_term_out(GLP_OFF);
  const Problem problem = BuildProblem(model);
  glp_prob* lp = problem.get();
  const bool whole = model.Method == Technique::kInteger;
  if (auto trouble = whole ? SolveWhole(lp, time_limit_ms) : SolveReal(lp, time_limit_ms))
    return Failure(*trouble);

  SolverAnswer answer;
  for (int j = 1; j <= model.VariableCount; ++j) {
    const double value = whole ? std::nearbyint(glp_mip_col_val(lp, j))
                               : Shortened(glp_get_col_prim(lp, j), SafeDirection(model, j - 1));
    answer.Values.push_back(value);
  }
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
