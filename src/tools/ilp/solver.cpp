#include "tools/ilp/solver.h"

#include <glpk.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "text/decimal.h"
#include "text/errors.h"

namespace greenhouse::ilp {
namespace {

constexpr int kSignificantDigits = 7;
/// Of the whole-number plans that the exact search tries, at the most.
constexpr double kMostPlans = 200000;
constexpr int kNoiseFreeDigits = 12;
/// How near a whole number the solver's value must come; the plan made whole is checked anyway.
constexpr double kWholeTolerance = 1e-9;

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

constexpr std::string_view kNoPlan = "no plan meets every constraint";
constexpr std::string_view kUnbounded =
    "the objective grows without bound (a crop that no constraint limits)";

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

/// With the presolve, or (it may round a bound near a whole number) from the real optimum.
std::optional<std::string> SolveWhole(glp_prob* lp, int time_limit_ms, bool presolve) {
  if (!presolve) {
    if (auto trouble = SolveReal(lp, time_limit_ms)) return trouble;
  }
  glp_iocp options;
  glp_init_iocp(&options);
  options.msg_lev = GLP_MSG_OFF;
  options.presolve = presolve ? GLP_ON : GLP_OFF;
  options.tm_lim = time_limit_ms;
  options.mip_gap = 0;
  options.tol_int = kWholeTolerance;
  const int code = glp_intopt(lp, &options);
  return Trouble(code, glp_mip_status(lp));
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

/// Whether a row's sum meets its limit, exactly.
bool Holds(RowSense sense, const Decimal& sum, const Decimal& limit) {
  return sense == RowSense::kAtMost    ? sum <= limit
         : sense == RowSense::kAtLeast ? sum >= limit
                                       : sum == limit;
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

/// The largest coefficient that double precision holds as a whole number.
constexpr double kLargestWhole = 9007199254740992.0;

/// The same whole-number plans, in rows of whole coefficients: each row times a power of ten,
/// its limit cut to a whole number on the side that keeps them. Nothing when an equation cannot
/// be met by whole coefficients.
std::optional<ReducedModel> ScaledToWhole(const ReducedModel& model) {
  ReducedModel scaled = model;
  for (ModelRow& row : scaled.Rows) {
    int exponent = 0;
    for (const double a : row.Coefficients) {
      if (a != 0) exponent = std::min(exponent, Decimal::OfDouble(a).Exponent());
    }
    const Decimal scale = Decimal::Of(1, -exponent);
    const auto whole = [&](double value) { return (Decimal::OfDouble(value) * scale).ToDouble(); };
    if (std::ranges::any_of(row.Coefficients,
                            [&](double a) { return std::abs(whole(a)) > kLargestWhole; }))
      continue;
    for (double& a : row.Coefficients) a = whole(a);
    const Decimal limit = Decimal::OfDouble(row.Limit) * scale;
    if (row.Sense == RowSense::kEqual && !limit.IsWhole()) return std::nullopt;
    row.Limit = (row.Sense == RowSense::kAtLeast ? limit.Ceil() : limit.Floor()).ToDouble();
  }
  return scaled;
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

Attempt Run(const ReducedModel& model, int time_limit_ms, bool presolve = true) {
  const Problem problem = BuildProblem(model);
  glp_prob* lp = problem.get();
  const bool whole = model.Method == Technique::kInteger;
  Attempt attempt{
      .Raw = {},
      .Trouble = whole ? SolveWhole(lp, time_limit_ms, presolve) : SolveReal(lp, time_limit_ms)};
  for (int j = 1; j <= model.VariableCount && !attempt.Trouble; ++j)
    attempt.Raw.push_back(whole ? glp_mip_col_val(lp, j) : glp_get_col_prim(lp, j));
  return attempt;
}

std::vector<double> MadeWhole(const std::vector<double>& raw) {
  std::vector<double> values(raw.size());
  std::ranges::transform(raw, values.begin(),
                         [](double value) { return std::max(std::nearbyint(value), 0.0); });
  return values;
}

/// A row in the file's decimals.
struct ExactRow {
  std::vector<Decimal> Coefficients;
  Decimal Limit;
  RowSense Sense = RowSense::kAtMost;
  /// An "at most" row without a coefficient below 0: a sum that passes its limit stays above it.
  bool Growing = false;
};

std::vector<ExactRow> ExactRows(const ReducedModel& model) {
  std::vector<ExactRow> rows;
  for (const ModelRow& row : model.Rows) {
    ExactRow& exact = rows.emplace_back();
    for (const double a : row.Coefficients) exact.Coefficients.push_back(Decimal::OfDouble(a));
    exact.Limit = Decimal::OfDouble(row.Limit);
    exact.Sense = row.Sense;
    exact.Growing =
        row.Sense == RowSense::kAtMost &&
        std::ranges::none_of(exact.Coefficients, [](const Decimal& a) { return a.Sign() < 0; });
  }
  return rows;
}

/// The most of each variable that some growing row allows whatever the others are, or
/// kLargestWhole where none bounds it; -1 for all where a growing row's limit is below 0.
std::vector<double> Highest(const ReducedModel& model, const std::vector<ExactRow>& rows) {
  std::vector<double> highest(model.VariableCount, kLargestWhole);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const ExactRow& row = rows[i];
    if (!row.Growing) continue;
    if (row.Limit.Sign() < 0) return std::vector<double>(model.VariableCount, -1);
    for (int j = 0; j < model.VariableCount; ++j) {
      const Decimal& a = row.Coefficients[j];
      if (a.IsZero()) continue;
      // The most units of a within the limit, from the nearest double and put right exactly.
      double most = std::floor(model.Rows[i].Limit / model.Rows[i].Coefficients[j]);
      if (!(most < kLargestWhole)) continue;
      while (most > 0 && a * Decimal::OfDouble(most) > row.Limit) --most;
      while (a * Decimal::OfDouble(most + 1) <= row.Limit) ++most;
      highest[j] = std::min(highest[j], most);
    }
  }
  return highest;
}

/// Tries every whole-number plan up to the highest values, in exact decimals, and keeps the first
/// best: the first variable changes slowest.
class PlanSearch {
 public:
  PlanSearch(const ReducedModel& model, std::vector<ExactRow> rows, std::vector<long> highest)
      : maximise_(model.Maximise),
        rows_(std::move(rows)),
        highest_(std::move(highest)),
        plan_(highest_.size()) {
    for (const double c : model.Objective) objective_.push_back(Decimal::OfDouble(c));
    Try(0, std::vector<Decimal>(rows_.size()), Decimal());
  }
  const std::optional<std::vector<double>>& Best() const { return best_; }

 private:
  /// The plans that keep the values before j; sums holds the rows' sums over them.
  void Try(std::size_t j, const std::vector<Decimal>& sums, const Decimal& worth) {
    if (j == plan_.size()) {
      for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (!Holds(rows_[i].Sense, sums[i], rows_[i].Limit)) return;
      }
      if (!best_ || (maximise_ ? worth > best_worth_ : worth < best_worth_)) {
        best_ = plan_;
        best_worth_ = worth;
      }
      return;
    }
    std::vector<Decimal> next(rows_.size());
    for (long x = 0; x <= highest_[j]; ++x) {
      const Decimal units = Decimal::Of(x);
      for (std::size_t i = 0; i < rows_.size(); ++i) {
        next[i] = sums[i] + rows_[i].Coefficients[j] * units;
        // More of this variable passes a growing row as well.
        if (rows_[i].Growing && next[i] > rows_[i].Limit) return;
      }
      plan_[j] = static_cast<double>(x);
      Try(j + 1, next, worth + objective_[j] * units);
    }
  }

  bool maximise_;
  std::vector<ExactRow> rows_;
  std::vector<long> highest_;
  std::vector<Decimal> objective_;
  std::vector<double> plan_;
  std::optional<std::vector<double>> best_;
  Decimal best_worth_;
};

/// Whether the plans to try might be few enough, in double precision and with room for its
/// rounding: a quick test before the exact one.
bool FewPlans(const ReducedModel& model) {
  std::vector<double> highest(model.VariableCount, kLargestWhole);
  for (const ModelRow& row : model.Rows) {
    if (row.Sense != RowSense::kAtMost ||
        std::ranges::any_of(row.Coefficients, [](double a) { return a < 0; }))
      continue;
    for (int j = 0; j < model.VariableCount; ++j) {
      const double a = row.Coefficients[j];
      if (a > 0) highest[j] = std::min(highest[j], std::floor(std::max(row.Limit, 0.0) / a) + 1);
    }
  }
  double plans = 1;
  for (const double most : highest) plans *= most + 1;
  return plans <= kMostPlans * 2;
}

/// The whole-number optimum by trying every plan that the growing rows leave room for, or a true
/// verdict that there is none; nothing where a variable has no such bound or the plans are too
/// many to try.
std::optional<SolverAnswer> Enumerated(const ReducedModel& model) {
  if (!FewPlans(model)) return std::nullopt;
  try {
    std::vector<ExactRow> rows = ExactRows(model);
    const std::vector<double> highest = Highest(model, rows);
    double plans = 1;
    for (const double most : highest) plans *= most + 1;
    if (plans == 0) return Failure(kNoPlan);
    if (plans > kMostPlans) return std::nullopt;
    const PlanSearch search(model, std::move(rows), {highest.begin(), highest.end()});
    if (!search.Best()) return Failure(kNoPlan);
    return SolverAnswer{.Values = *search.Best(), .Failure = ""};
  } catch (const ValueError&) {
    return std::nullopt;
  }
}

/// Whether a plan that meets every row is worth more than another, in the file's decimals.
bool Better(const ReducedModel& model, const std::vector<double>& plan,
            const std::vector<double>& other) {
  Decimal difference;
  for (int j = 0; j < model.VariableCount; ++j) {
    difference += Decimal::OfDouble(model.Objective[j]) *
                  (Decimal::OfDouble(plan[j]) - Decimal::OfDouble(other[j]));
  }
  return model.Maximise ? difference.Sign() > 0 : difference.Sign() < 0;
}

/// The whole-number optimum that meets every row exactly. The solver's tolerances and presolve
/// may break a row with its plan, miss the optimum or call the model infeasible: where the plans
/// are few, every one is tried in exact decimals. Else the solver's plan made whole where it
/// meets every row, or the best of those that its runs without a presolve and on the rows
/// scaled to whole coefficients give.
SolverAnswer SolveWholeExactly(const ReducedModel& model, int time_limit_ms) {
  if (auto answer = Enumerated(model)) return *answer;
  const Attempt first = Run(model, time_limit_ms);
  if (!first.Trouble && MeetsEveryRow(model, MadeWhole(first.Raw)))
    return {.Values = MadeWhole(first.Raw), .Failure = ""};
  const std::optional<ReducedModel> scaled = ScaledToWhole(model);
  if (!scaled) return Failure(kNoPlan);
  std::optional<std::vector<double>> best;
  for (const Attempt& attempt :
       {Run(model, time_limit_ms, false), Run(*scaled, time_limit_ms, false)}) {
    if (attempt.Trouble) continue;
    const std::vector<double> plan = MadeWhole(attempt.Raw);
    try {
      if (MeetsEveryRow(model, plan) && (!best || Better(model, plan, *best))) best = plan;
    } catch (const ValueError&) {
      continue;
    }
  }
  if (best) return {.Values = *best, .Failure = ""};
  if (first.Trouble) return Failure(*first.Trouble);
  return Failure("no whole-number plan was found that meets every row exactly");
}

}  // namespace

SolverAnswer Solve(const ReducedModel& model, int time_limit_ms) {
  glp_term_out(GLP_OFF);
  if (model.Rows.empty()) return AnswerWithoutRows(model);
  if (model.Method == Technique::kInteger) return SolveWholeExactly(model, time_limit_ms);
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
