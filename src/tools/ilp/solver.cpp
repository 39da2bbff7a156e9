#include "tools/ilp/solver.h"

#include <glpk.h>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "text/decimal.h"
#include "text/errors.h"
#include "tools/ilp/exact_lp.h"
#include "tools/ilp/exact_model.h"
#include "tools/ilp/verdicts.h"
#include "tools/ilp/whole_optimum.h"

namespace greenhouse::ilp {
namespace {

/// The answer file shows seven significant digits, more where seven cannot meet every row, and
/// at most the fifteen that a double holds for any decimal.
constexpr int kSignificantDigits = 7;
constexpr int kMostDigits = 15;

/// 10^exponent, for any exponent.
mpq_class PowerOfTen(long exponent) {
  mpz_class power;
  mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(exponent < 0 ? -exponent : exponent));
  return exponent < 0 ? mpq_class(1, power) : mpq_class(power);
}

/// A value above 0 with so many significant digits, cut down and up: one decimal where it has
/// no more digits.
std::vector<Decimal> CutsOf(const mpq_class& value, int digits) {
  if (value == 0) return {Decimal()};
  mpz_class low;  // 10^(digits - 1)
  mpz_ui_pow_ui(low.get_mpz_t(), 10, static_cast<unsigned long>(digits - 1));
  const mpz_class high = low * 10;
  // The place of the leading digit, estimated from the digits of the fraction's parts and then
  // corrected.
  long lead = static_cast<long>(mpz_sizeinbase(value.get_num_mpz_t(), 10)) -
              static_cast<long>(mpz_sizeinbase(value.get_den_mpz_t(), 10));
  for (;;) {
    const mpq_class scaled = value * PowerOfTen(digits - 1 - lead);
    mpz_class whole;
    mpz_fdiv_q(whole.get_mpz_t(), scaled.get_num_mpz_t(), scaled.get_den_mpz_t());
    if (whole >= high) {
      ++lead;
    } else if (whole < low) {
      --lead;
    } else {
      const int exponent = static_cast<int>(lead) - digits + 1;
      const Decimal down = Decimal::Of(whole.get_si(), exponent);
      if (scaled.get_den() == 1) return {down};
      return {down, Decimal::Of(whole.get_si() + 1, exponent)};
    }
  }
}

/// Whether less of a variable never makes a row harder to meet (no "at most" row grows and no
/// "at least" row falls), or more of it never does; such a value is cut on that side first.
enum class Side { kDown, kUp, kBoth };

Side SafeSide(const ExactModel& model, std::size_t variable) {
  bool down = true;
  bool up = true;
  for (const ExactRow& row : model.Rows) {
    const int sign = row.Coefficients[variable].Sign();
    if (sign == 0) continue;
    if (row.Sense == RowSense::kEqual) return Side::kBoth;
    if ((row.Sense == RowSense::kAtMost) == (sign > 0)) {
      up = false;
    } else {
      down = false;
    }
  }
  return down ? Side::kDown : up ? Side::kUp : Side::kBoth;
}

/// Of the plans whose values are the target's cut to so many digits, down or up, the best that
/// meets every row exactly, where it is worth the optimum but for less than the last of those
/// digits of the worth's largest term; nothing where none is.
std::optional<std::vector<Decimal>> PlanOfDigits(const ExactModel& model, bool maximise,
                                                 const ExactLpAnswer& optimum,
                                                 const std::vector<mpq_class>& target,
                                                 int digits) {
  const std::size_t columns = target.size();
  // Each value's first choice, and its other one where it has two.
  std::vector<Decimal> first;
  std::vector<std::size_t> twofold;
  std::vector<Decimal> other;
  for (std::size_t j = 0; j < columns; ++j) {
    std::vector<Decimal> cuts = CutsOf(target[j], digits);
    if (cuts.size() == 2) {
      const Side side = SafeSide(model, j);
      const bool nearer_up = Rational(cuts[1]) - target[j] < target[j] - Rational(cuts[0]);
      if (side == Side::kUp || (side == Side::kBoth && nearer_up)) std::swap(cuts[0], cuts[1]);
      if (side == Side::kBoth) {
        twofold.push_back(j);
        other.push_back(cuts[1]);
      }
    }
    first.push_back(cuts[0]);
  }
  // The sums of the first choices, and what each other choice adds to them.
  const auto sums = [&](const std::vector<Decimal>& plan, std::vector<mpq_class>& rows, mpq_class& worth) {
    rows.clear();
    for (const ExactRow& row : model.Rows) {
      mpq_class sum = 0;
      for (std::size_t j = 0; j < columns; ++j) sum += Rational(row.Coefficients[j]) * Rational(plan[j]);
      rows.push_back(sum);
    }
    worth = 0;
    for (std::size_t j = 0; j < columns; ++j) worth += Rational(model.Objective[j]) * Rational(plan[j]);
  };
  std::vector<mpq_class> base;
  mpq_class base_worth;
  sums(first, base, base_worth);
  std::vector<std::vector<mpq_class>> change(twofold.size());
  std::vector<mpq_class> worth_change;
  for (std::size_t k = 0; k < twofold.size(); ++k) {
    const std::size_t j = twofold[k];
    const mpq_class step = Rational(other[k]) - Rational(first[j]);
    for (const ExactRow& row : model.Rows) change[k].push_back(Rational(row.Coefficients[j]) * step);
    worth_change.push_back(Rational(model.Objective[j]) * step);
  }
  std::optional<std::size_t> chosen;
  mpq_class best;
  for (std::size_t mask = 0; mask < (std::size_t{1} << twofold.size()); ++mask) {
    bool meets = true;
    for (std::size_t i = 0; i < model.Rows.size() && meets; ++i) {
      mpq_class sum = base[i];
      for (std::size_t k = 0; k < twofold.size(); ++k) {
        if ((mask >> k) & 1U) sum += change[k][i];
      }
      meets = Holds(model.Rows[i].Sense, sum, Rational(model.Rows[i].Limit));
    }
    if (!meets) continue;
    mpq_class worth = base_worth;
    for (std::size_t k = 0; k < twofold.size(); ++k) {
      if ((mask >> k) & 1U) worth += worth_change[k];
    }
    if (!chosen || (maximise ? worth > best : worth < best)) {
      chosen = mask;
      best = worth;
    }
  }
  if (!chosen) return std::nullopt;
  mpq_class largest = 0;
  for (std::size_t j = 0; j < columns; ++j)
    largest = std::max(largest, mpq_class(abs(Rational(model.Objective[j]) * optimum.Values[j])));
  if (abs(best - optimum.Worth) > largest * PowerOfTen(1 - digits)) return std::nullopt;
  for (std::size_t k = 0; k < twofold.size(); ++k) {
    if ((*chosen >> k) & 1U) first[twofold[k]] = other[k];
  }
  return first;
}

/// A plan that leaves room in every "at most" and "at least" row, in proportion to the row's
/// largest figure, as much as there is up to that figure itself; nothing where there is none.
std::optional<std::vector<mpq_class>> InteriorPlan(const ExactModel& model) {
  ExactModel roomy;
  for (const ExactRow& row : model.Rows) {
    ExactRow& wider = roomy.Rows.emplace_back(row);
    Decimal size = row.Limit.Sign() < 0 ? -row.Limit : row.Limit;
    for (const Decimal& a : row.Coefficients) size = std::max(size, a.Sign() < 0 ? -a : a);
    wider.Coefficients.push_back(row.Sense == RowSense::kAtMost    ? size
                                 : row.Sense == RowSense::kAtLeast ? -size
                                                                   : Decimal());
  }
  ExactRow& most = roomy.Rows.emplace_back(ExactRow{.Limit = Decimal::Of(1)});
  most.Coefficients.assign(model.Objective.size() + 1, Decimal());
  most.Coefficients.back() = Decimal::Of(1);
  roomy.Objective.assign(model.Objective.size() + 1, Decimal());
  roomy.Objective.back() = Decimal::Of(1);
  ExactLpAnswer answer = SolveExactly(roomy, true);
  if (answer.Verdict != LpVerdict::kOptimal || answer.Values.back() <= 0) return std::nullopt;
  answer.Values.pop_back();
  return answer.Values;
}

/// The real-valued optimum, in the fewest digits from seven on that meet every row: its values
/// cut down or up, or else those of a plan a small part of the way from it towards one that
/// leaves room in every row that is not an equation, the smallest part that serves.
SolverAnswer LinearOptimum(const ReducedModel& model) {
  const ExactModel exact = ExactFiguresOf(model);
  const ExactLpAnswer optimum = SolveExactly(exact, model.Maximise);
  if (optimum.Verdict == LpVerdict::kInfeasible) return Failure(kNoPlan);
  if (optimum.Verdict == LpVerdict::kUnbounded) return Failure(kUnbounded);
  const auto answer_of = [](const std::vector<Decimal>& plan) {
    SolverAnswer answer;
    for (const Decimal& value : plan) answer.Values.push_back(value.ToDouble());
    return answer;
  };
  std::optional<std::optional<std::vector<mpq_class>>> interior;  // Sought once, where needed
  for (int digits = kSignificantDigits; digits <= kMostDigits; ++digits) {
    if (const auto plan = PlanOfDigits(exact, model.Maximise, optimum, optimum.Values, digits))
      return answer_of(*plan);
    if (!interior) interior = InteriorPlan(exact);
    if (!*interior) continue;
    // Parts of the way of a tenth of the last digit's place to ten times it: the worth gives
    // away no more than its last digits.
    for (int places = digits + 1; places >= digits - 1; --places) {
      const mpq_class part = PowerOfTen(-places);
      std::vector<mpq_class> target = optimum.Values;
      for (std::size_t j = 0; j < target.size(); ++j)
        target[j] += part * ((**interior)[j] - target[j]);
      if (const auto plan = PlanOfDigits(exact, model.Maximise, optimum, target, digits))
        return answer_of(*plan);
    }
  }
  return Failure("no decimal of up to 15 digits next to the optimum meets every constraint");
}

}  // namespace

SolverAnswer Solve(const ReducedModel& model, int time_limit_ms) {
  glp_term_out(GLP_OFF);
  if (model.Method == Technique::kInteger && !model.Rows.empty())
    return ProvenWholeOptimum(model, time_limit_ms);
  return LinearOptimum(model);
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
