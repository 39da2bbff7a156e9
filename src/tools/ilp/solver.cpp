#include "tools/ilp/solver.h"

#include <glpk.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "text/decimal.h"
#include "text/errors.h"
#include "tools/ilp/problem.h"
#include "tools/ilp/verdicts.h"
#include "tools/ilp/whole_optimum.h"

namespace greenhouse::ilp {
namespace {

constexpr int kSignificantDigits = 7;
constexpr int kNoiseFreeDigits = 12;

/// The model's rows, each between its limits.
std::vector<LpRow> RowsOf(const ReducedModel& model) {
  std::vector<LpRow> rows;
  for (const ModelRow& row : model.Rows) {
    LpRow& lp = rows.emplace_back(LpRow{.Coefficients = row.Coefficients});
    if (row.Sense != RowSense::kAtLeast) lp.High = row.Limit;
    if (row.Sense != RowSense::kAtMost) lp.Low = row.Limit;
  }
  return rows;
}

/// The reason for a status that is not an optimum, or nothing.
std::optional<std::string> Trouble(int code, int status) {
  if (code == GLP_ETMLIM) return "no optimum within the time limit";
  if (code == GLP_ENOPFS || status == GLP_NOFEAS || status == GLP_INFEAS)
    return std::string(kNoPlan);
  if (code == GLP_ENODFS || status == GLP_UNBND) return std::string(kUnbounded);
  if (code != 0 || status != GLP_OPT) return "the solver stopped without an optimum";
  return std::nullopt;
}

/// A basis from the simplex method, or from it with the rows scaled and a presolve, or the
/// standard one; from there the exact solver proves the optimum, or that there is none. Floating
/// point alone may call a badly scaled model unbounded or stop on it.
std::optional<std::string> SolveReal(glp_prob* lp, int time_limit_ms) {
  glp_smcp options;
  glp_init_smcp(&options);
  options.msg_lev = GLP_MSG_OFF;
  options.tm_lim = time_limit_ms / 4;
  if (glp_simplex(lp, &options) != 0) {
    glp_scale_prob(lp, GLP_SF_AUTO);
    glp_adv_basis(lp, 0);
    options.presolve = GLP_ON;
    if (glp_simplex(lp, &options) != 0) glp_std_basis(lp);
    options.presolve = GLP_OFF;
  }
  options.tm_lim = time_limit_ms / 2;
  // Each status is read after its method has run.
  const int code = glp_exact(lp, &options);
  if (auto trouble = Trouble(code, glp_get_status(lp))) return trouble;
  // The exact step leaves values that may be off in their tenth digit (11 as 10.9999999984), too
  // far for the answer's seven digits to be cut on the right side; the simplex method, started
  // from the confirmed basis, gives them again to the last binary digits where it agrees.
  const int polished = glp_simplex(lp, &options);
  if (Trouble(polished, glp_get_status(lp))) glp_exact(lp, &options);
  return Trouble(0, glp_get_status(lp));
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

/// Seven significant digits, as the answer file shows them; from the value without the noise of
/// its last binary digits, or from the value as it is.
double Shortened(double value, Direction direction, bool without_noise) {
  if (without_noise) value = WithoutNoise(value);
  if (value <= 0) return 0;
  const Cut cut = direction == Direction::kDown ? Cut::kDown
                  : direction == Direction::kUp ? Cut::kUp
                                                : Cut::kNearest;
  return Decimal::OfDouble(value).WithDigits(kSignificantDigits, cut).ToDouble();
}

/// Whether the values meet every row in the file's decimals.
bool MeetsEveryRow(const ReducedModel& model, const std::vector<double>& values) {
  try {
    for (const ModelRow& row : model.Rows) {
      Decimal sum;
      for (int j = 0; j < model.VariableCount; ++j)
        sum += Decimal::OfDouble(row.Coefficients[j]) * Decimal::OfDouble(values[j]);
      if (!Holds(row.Sense, sum, Decimal::OfDouble(row.Limit))) return false;
    }
  } catch (const ValueError&) {
    return false;
  }
  return true;
}

/// Without rows, each variable is 0 unless the objective grows with it.
SolverAnswer AnswerWithoutRows(const ReducedModel& model) {
  for (const double c : model.Objective) {
    if (model.Maximise ? c > 0 : c < 0) return Failure(kUnbounded);
  }
  return {.Values = std::vector<double>(model.VariableCount, 0), .Failure = ""};
}

/// The solver's answer, or why there is none.
struct Attempt {
  std::vector<double> Raw;  ///< The solver's values
  std::optional<std::string> Trouble;
};

Attempt Run(const ReducedModel& model, int time_limit_ms) {
  const Problem problem = BuildProblem(RowsOf(model), model.Objective, model.Maximise);
  glp_prob* lp = problem.get();
  Attempt attempt{.Raw = {}, .Trouble = SolveReal(lp, time_limit_ms)};
  for (int j = 1; j <= model.VariableCount && !attempt.Trouble; ++j)
    attempt.Raw.push_back(glp_get_col_prim(lp, j));
  return attempt;
}

}  // namespace

SolverAnswer Solve(const ReducedModel& model, int time_limit_ms) {
  glp_term_out(GLP_OFF);
  if (model.Rows.empty()) return AnswerWithoutRows(model);
  if (model.Method == Technique::kInteger) return ProvenWholeOptimum(model, time_limit_ms);
  const Attempt attempt = Run(model, time_limit_ms);
  if (attempt.Trouble) return Failure(*attempt.Trouble);
  const auto shortened = [&](bool without_noise) {
    SolverAnswer answer;
    for (int j = 0; j < model.VariableCount; ++j)
      answer.Values.push_back(Shortened(attempt.Raw[j], SafeDirection(model, j), without_noise));
    return answer;
  };
  // Taking the noise off may carry a value over a limit of many digits that stands a hair away
  // (283999999.9996 to 284000000 where 25 x <= 7099999999.99).
  SolverAnswer answer = shortened(true);
  if (MeetsEveryRow(model, answer.Values)) return answer;
  SolverAnswer as_it_is = shortened(false);
  return MeetsEveryRow(model, as_it_is.Values) ? as_it_is : answer;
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
