#include "tools/ilp/solver.h"

#include <glpk.h>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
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
  mpz_ui_pow_ui(power.get_mpz_t(), 10,
                static_cast<unsigned long>(exponent < 0 ? -exponent : exponent));
  return exponent < 0 ? mpq_class(1, power) : mpq_class(power);
}

/// The place of the leading digit of a value above 0: 0 for 1 to 9.99..., -1 for .1 to .99...
long LeadingPlace(const mpq_class& value) {
  // Estimated from the digits of the fraction's parts, then corrected.
  long lead = static_cast<long>(mpz_sizeinbase(value.get_num_mpz_t(), 10)) -
              static_cast<long>(mpz_sizeinbase(value.get_den_mpz_t(), 10));
  while (value < PowerOfTen(lead)) --lead;
  while (value >= PowerOfTen(lead + 1)) ++lead;
  return lead;
}

/// A value above 0 with so many significant digits, cut down and up: one decimal where it has
/// no more digits.
std::vector<Decimal> CutsOf(const mpq_class& value, int digits) {
  if (value == 0) return {Decimal()};
  const int exponent = static_cast<int>(LeadingPlace(value)) - digits + 1;
  const mpq_class scaled = value * PowerOfTen(-exponent);
  mpz_class whole;
  mpz_fdiv_q(whole.get_mpz_t(), scaled.get_num_mpz_t(), scaled.get_den_mpz_t());
  const Decimal down = Decimal::Of(whole.get_si(), exponent);
  if (scaled.get_den() == 1) return {down};
  return {down, Decimal::Of(whole.get_si() + 1, exponent)};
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

/// A target's values cut to so many digits: each value's first choice, and a second one for the
/// values whose rows may need either.
struct Choices {
  std::vector<Decimal> First;
  std::vector<std::size_t> Twofold;  ///< The values with a second choice
  std::vector<Decimal> Second;
};

Choices ChoicesOf(const ExactModel& model, const std::vector<mpq_class>& target, int digits) {
  Choices choices;
  for (std::size_t j = 0; j < target.size(); ++j) {
    std::vector<Decimal> cuts = CutsOf(target[j], digits);
    if (cuts.size() == 2) {
      const Side side = SafeSide(model, j);
      const bool nearer_up = Rational(cuts[1]) - target[j] < target[j] - Rational(cuts[0]);
      if (side == Side::kUp || (side == Side::kBoth && nearer_up)) std::swap(cuts[0], cuts[1]);
      if (side == Side::kBoth) {
        choices.Twofold.push_back(j);
        choices.Second.push_back(cuts[1]);
      }
    }
    choices.First.push_back(cuts[0]);
  }
  return choices;
}

/// Each row's sum and the worth of a plan, exactly.
struct Sums {
  std::vector<mpq_class> Rows;
  mpq_class Worth;
};

Sums SumsOf(const ExactModel& model, const std::vector<Decimal>& plan) {
  Sums sums;
  for (const ExactRow& row : model.Rows) {
    mpq_class& sum = sums.Rows.emplace_back(0);
    for (std::size_t j = 0; j < plan.size(); ++j)
      sum += Rational(row.Coefficients[j]) * Rational(plan[j]);
  }
  for (std::size_t j = 0; j < plan.size(); ++j)
    sums.Worth += Rational(model.Objective[j]) * Rational(plan[j]);
  return sums;
}

/// Of the plans that take the second choice of the values whose bits are set, the best that
/// meets every row, with its worth; nothing where none does.
std::optional<std::pair<std::size_t, mpq_class>> BestChoice(const ExactModel& model, bool maximise,
                                                            const Choices& choices) {
  const Sums first = SumsOf(model, choices.First);
  // What the second choice of each value adds to each row and to the worth.
  std::vector<Sums> change;
  for (std::size_t k = 0; k < choices.Twofold.size(); ++k) {
    const std::size_t j = choices.Twofold[k];
    const mpq_class step = Rational(choices.Second[k]) - Rational(choices.First[j]);
    Sums& adds = change.emplace_back();
    for (const ExactRow& row : model.Rows)
      adds.Rows.emplace_back(Rational(row.Coefficients[j]) * step);
    adds.Worth = Rational(model.Objective[j]) * step;
  }
  std::vector<mpq_class> limits;
  for (const ExactRow& row : model.Rows) limits.push_back(Rational(row.Limit));
  std::optional<std::pair<std::size_t, mpq_class>> best;
  for (std::size_t mask = 0; mask < (std::size_t{1} << change.size()); ++mask) {
    const auto taken = [&](std::size_t k) { return ((mask >> k) & 1U) != 0; };
    bool meets = true;
    for (std::size_t i = 0; i < model.Rows.size() && meets; ++i) {
      mpq_class sum = first.Rows[i];
      for (std::size_t k = 0; k < change.size(); ++k) {
        if (taken(k)) sum += change[k].Rows[i];
      }
      meets = Holds(model.Rows[i].Sense, sum, limits[i]);
    }
    if (!meets) continue;
    mpq_class worth = first.Worth;
    for (std::size_t k = 0; k < change.size(); ++k) {
      if (taken(k)) worth += change[k].Worth;
    }
    if (!best || (maximise ? worth > best->second : worth < best->second)) best = {mask, worth};
  }
  return best;
}

/// Whether a worth is the optimum's but for less than the last of seven digits of each of the
/// worth's terms, all that cutting each value to seven digits can cost.
bool NearlyTheOptimum(const ExactModel& model, const ExactLpAnswer& optimum,
                      const mpq_class& worth) {
  mpq_class terms = 0;
  for (std::size_t j = 0; j < optimum.Values.size(); ++j)
    terms += abs(Rational(model.Objective[j]) * optimum.Values[j]);
  return abs(worth - optimum.Worth) <= terms * PowerOfTen(1 - kSignificantDigits);
}

/// Of the plans whose values are the target's cut to so many digits, down or up, the best that
/// meets every row exactly, where it is worth the optimum but for less than the last of seven
/// digits of each of the worth's terms, all that cutting each value to seven digits can cost;
/// nothing where none is.
std::optional<std::vector<Decimal>> PlanOfDigits(const ExactModel& model, bool maximise,
                                                 const ExactLpAnswer& optimum,
                                                 const std::vector<mpq_class>& target, int digits) {
  Choices choices = ChoicesOf(model, target, digits);
  const auto best = BestChoice(model, maximise, choices);
  if (!best || !NearlyTheOptimum(model, optimum, best->second)) return std::nullopt;
  for (std::size_t k = 0; k < choices.Twofold.size(); ++k) {
    if (((best->first >> k) & 1U) != 0) choices.First[choices.Twofold[k]] = choices.Second[k];
  }
  return choices.First;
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

/// The part of the way from the optimum towards the interior plan that leaves each row that is
/// not an equation room for the values to be cut to so many digits either way: each row's room
/// there grows with the part as the room at the interior plan does.
mpq_class PartOfTheWay(const ExactModel& model, const std::vector<mpq_class>& optimum,
                       const std::vector<mpq_class>& interior, int digits) {
  std::vector<mpq_class> unit;  // Of the last digit that each value may have
  for (std::size_t j = 0; j < optimum.size(); ++j) {
    const mpq_class larger = std::max(abs(optimum[j]), abs(interior[j]));
    unit.push_back(larger == 0 ? mpq_class(0) : PowerOfTen(LeadingPlace(larger) - digits + 1));
  }
  mpq_class part = 0;
  for (const ExactRow& row : model.Rows) {
    if (row.Sense == RowSense::kEqual) continue;
    mpq_class room = -Rational(row.Limit);
    mpq_class cut = 0;
    for (std::size_t j = 0; j < interior.size(); ++j) {
      const mpq_class a = Rational(row.Coefficients[j]);
      room += a * interior[j];
      cut += abs(a) * unit[j];
    }
    if (row.Sense == RowSense::kAtMost) room = -room;
    if (room > 0) part = std::max(part, mpq_class(cut / room));
  }
  return part;
}

/// The decimal that a rational stands for, where it has one of at most the most digits.
std::optional<Decimal> DecimalOf(const mpq_class& value) {
  mpz_class denominator = value.get_den();
  int exponent = 0;
  mpz_class numerator = value.get_num();
  // A finite decimal has a denominator of twos and fives alone.
  while (mpz_divisible_ui_p(denominator.get_mpz_t(), 10) != 0) {
    denominator /= 10;
    --exponent;
  }
  while (mpz_divisible_ui_p(denominator.get_mpz_t(), 2) != 0) {
    denominator /= 2;
    numerator *= 5;
    --exponent;
  }
  while (mpz_divisible_ui_p(denominator.get_mpz_t(), 5) != 0) {
    denominator /= 5;
    numerator *= 2;
    --exponent;
  }
  if (denominator != 1) return std::nullopt;
  while (numerator != 0 && mpz_divisible_ui_p(numerator.get_mpz_t(), 10) != 0) {
    numerator /= 10;
    ++exponent;
  }
  if (mpz_sizeinbase(numerator.get_mpz_t(), 10) > kMostDigits) return std::nullopt;
  return Decimal::Of(numerator.get_si(), exponent);
}

/// The least step counts k, upward and downward, for which rest - step x k is a whole multiple
/// of `odd`; nothing where there is none.
std::optional<std::pair<mpz_class, mpz_class>> StepsToAMultiple(const mpz_class& rest,
                                                                const mpz_class& step,
                                                                const mpz_class& odd) {
  mpz_class common;
  mpz_gcd(common.get_mpz_t(), step.get_mpz_t(), odd.get_mpz_t());
  if (mpz_divisible_p(rest.get_mpz_t(), common.get_mpz_t()) == 0) return std::nullopt;
  const mpz_class modulus = odd / common;
  if (modulus == 1) return std::pair{mpz_class(0), mpz_class(0)};
  mpz_class reduced_step = step / common;
  mpz_mod(reduced_step.get_mpz_t(), reduced_step.get_mpz_t(), modulus.get_mpz_t());
  mpz_class inverse;
  if (mpz_invert(inverse.get_mpz_t(), reduced_step.get_mpz_t(), modulus.get_mpz_t()) == 0) {
    return std::nullopt;
  }
  mpz_class k = (rest / common) * inverse;
  mpz_mod(k.get_mpz_t(), k.get_mpz_t(), modulus.get_mpz_t());
  return std::pair{k, mpz_class(k - modulus)};
}

/// The factor of a decimal's digits that is prime to ten: what must divide a value for the value
/// divided by the decimal to have a finite decimal.
mpz_class OddFactorOf(const mpq_class& value) {
  mpz_class odd = abs(value.get_num());
  while (mpz_divisible_ui_p(odd.get_mpz_t(), 2) != 0) odd /= 2;
  while (mpz_divisible_ui_p(odd.get_mpz_t(), 5) != 0) odd /= 5;
  return odd;
}

/// One equation and the value that carries it, worked out from the others exactly.
struct Equation {
  /// A rest or a step needs at most so many decimals to be whole.
  static constexpr std::size_t kMostScaleDigits = 60;

  /// What the equation leaves to the carrier after the other values of a plan.
  mpq_class RestOf(const std::vector<Decimal>& plan) const {
    mpq_class rest = Rational(Row.Limit);
    for (std::size_t j = 0; j < plan.size(); ++j) {
      if (j != Carrier) rest -= Rational(Row.Coefficients[j]) * Rational(plan[j]);
    }
    return rest;
  }

  const ExactRow& Row;
  std::size_t Carrier;

  /// The plan with the carrier's value that meets the equation, where that is a decimal of at
  /// most the most digits and not below 0.
  std::optional<std::vector<Decimal>> Completed(std::vector<Decimal> plan) const {
    const auto value = DecimalOf(RestOf(plan) / Rational(Row.Coefficients[Carrier]));
    if (!value || value->Sign() < 0) return std::nullopt;
    plan[Carrier] = *value;
    return plan;
  }

  /// The plans in which one other value is moved from `cut` by the fewest units up or down that
  /// let the carrier's value be a decimal.
  std::vector<std::vector<Decimal>> PlansMoving(std::size_t moved, const std::vector<Decimal>& cut,
                                                const mpq_class& unit) const {
    const mpq_class rest = RestOf(cut);
    // In units so small that the rest and a step of the moved value are whole.
    const mpq_class step = Rational(Row.Coefficients[moved]) * unit;
    mpz_class scale = 1;
    while (mpz_divisible_p(scale.get_mpz_t(), rest.get_den_mpz_t()) == 0 ||
           mpz_divisible_p(scale.get_mpz_t(), step.get_den_mpz_t()) == 0) {
      scale *= 10;
      if (mpz_sizeinbase(scale.get_mpz_t(), 10) > kMostScaleDigits) return {};
    }
    const auto steps =
        StepsToAMultiple(mpq_class(rest * scale).get_num(), mpq_class(step * scale).get_num(),
                         OddFactorOf(Rational(Row.Coefficients[Carrier])));
    std::vector<std::vector<Decimal>> plans;
    if (!steps) return plans;
    for (const mpz_class& k : {steps->first, steps->second}) {
      const auto value = DecimalOf(Rational(cut[moved]) + mpq_class(k) * unit);
      if (!value || value->Sign() < 0) continue;
      std::vector<Decimal> plan = cut;
      plan[moved] = *value;
      if (auto completed = Completed(plan)) plans.push_back(*std::move(completed));
    }
    return plans;
  }
};

/// For a model of one equation, where no plan of cut values meets it: the other values cut to so
/// many digits, one of them moved by a few units of its last digit so that the value that carries
/// most of the equation, worked out from it exactly, is a decimal; the best such plan that meets
/// every row and is worth the optimum as nearly as cutting to seven digits allows, else nothing.
std::optional<std::vector<Decimal>> PlanOnTheEquation(const ExactModel& model, bool maximise,
                                                      const ExactLpAnswer& optimum,
                                                      const std::vector<mpq_class>& target,
                                                      int digits) {
  const auto is_equation = [](const ExactRow& row) { return row.Sense == RowSense::kEqual; };
  if (std::ranges::count_if(model.Rows, is_equation) != 1) return std::nullopt;
  const ExactRow& row = *std::ranges::find_if(model.Rows, is_equation);
  const auto share = [&](std::size_t j) -> mpq_class {
    return abs(Rational(row.Coefficients[j]) * target[j]);
  };
  std::size_t carrier = 0;
  for (std::size_t j = 1; j < target.size(); ++j) {
    if (share(j) > share(carrier)) carrier = j;
  }
  if (share(carrier) == 0) return std::nullopt;
  const Equation equation{.Row = row, .Carrier = carrier};
  const std::vector<Decimal> cut = ChoicesOf(model, target, digits).First;
  // The unit of the moved value's last digit: that of the carrier's.
  const mpq_class unit = PowerOfTen(LeadingPlace(target[carrier]) - digits + 1);
  std::optional<std::pair<std::vector<Decimal>, mpq_class>> best;
  for (std::size_t moved = 0; moved < target.size(); ++moved) {
    if (moved == carrier || row.Coefficients[moved].IsZero()) continue;
    for (std::vector<Decimal>& plan : equation.PlansMoving(moved, cut, unit)) {
      const Sums sums = SumsOf(model, plan);
      bool meets = true;
      for (std::size_t i = 0; i < model.Rows.size() && meets; ++i) {
        meets = Holds(model.Rows[i].Sense, sums.Rows[i], Rational(model.Rows[i].Limit));
      }
      if (!meets || !NearlyTheOptimum(model, optimum, sums.Worth)) continue;
      if (!best || (maximise ? sums.Worth > best->second : sums.Worth < best->second)) {
        best = {std::move(plan), sums.Worth};
      }
    }
  }
  if (!best) return std::nullopt;
  return best->first;
}

/// The real-valued optimum, in the fewest digits from seven on that meet every row: its values
/// cut down or up, or else those of a plan a small part of the way from it towards one that
/// leaves room in every row that is not an equation, the part that leaves the cuts room.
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
    if (const auto plan = PlanOnTheEquation(exact, model.Maximise, optimum, optimum.Values, digits))
      return answer_of(*plan);
    if (!interior) interior = InteriorPlan(exact);
    if (!*interior) continue;
    // Parts of the way of a tenth of the last digit's place to ten times it, and the part that
    // leaves every row room for the cuts and ten times that, the smallest first.
    const mpq_class room = PartOfTheWay(exact, optimum.Values, **interior, digits);
    std::vector<mpq_class> parts = {room, room * 10};
    for (int places = digits + 1; places >= digits - 1; --places)
      parts.push_back(PowerOfTen(-places));
    std::ranges::sort(parts);
    for (const mpq_class& part : parts) {
      if (part > 1) break;
      std::vector<mpq_class> target = optimum.Values;
      for (std::size_t j = 0; j < target.size(); ++j)
        target[j] += part * ((**interior)[j] - target[j]);
      if (const auto plan = PlanOfDigits(exact, model.Maximise, optimum, target, digits))
        return answer_of(*plan);
      if (const auto plan = PlanOnTheEquation(exact, model.Maximise, optimum, target, digits))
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
