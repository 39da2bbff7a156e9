#include "tools/ilp/whole_optimum.h"

#include <glpk.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/near_ties.h"
#include "common/whole_units.h"
#include "text/decimal.h"
#include "text/errors.h"
#include "tools/ilp/exact_lp.h"
#include "tools/ilp/exact_model.h"
#include "tools/ilp/problem.h"
#include "tools/ilp/verdicts.h"

namespace greenhouse::ilp {
namespace {

using Clock = std::chrono::steady_clock;
/// Whole numbers that double precision holds exactly, with room for a step of one.
constexpr double kLargestWhole = 9007199254740992.0;  // 2^53
constexpr double kLargestValue = kLargestWhole / 2;
/// How near a whole number a value from the floating-point simplex must come to be taken as one;
/// a plan so made is checked exactly anyway.
constexpr double kWholeTolerance = 1e-9;
/// The most steps of the simplex method for each row and variable, and the most time it takes,
/// for a node.
constexpr int kSimplexSteps = 20;
constexpr int kSimplexMs = 500;
/// Coefficients further apart than this are scaled for the simplex method.
constexpr double kScaledRange = 1e4;
/// The relative error of a node's bound: its values come from exact rationals rounded to double
/// precision, within a few units of their last binary place; this allows 64.
const double kBoundError = std::ldexp(1.0, -46);
/// The relative error of a sum of at most a few thousand products in long double precision is
/// below 1E-16; this allows ten times more.
constexpr long double kDualError = 1e-15L;
/// Of gains that nearly tie: what part of the time the best of their whole steps may take.
constexpr int kCoarsePartOfTheTime = 4;

/// Why the proof stops without a verdict.
struct Stopped {
  std::string Reason;
};

/// Two steps outward: beyond the decimal that a double stands nearest to, whichever side it lay.
double Outward(double value, double direction) {
  return std::nextafter(std::nextafter(value, direction), direction);
}

/// Rows in double precision that every whole-number plan meeting the file's rows meets.
struct Relaxation {
  std::vector<LpRow> Rows;
  bool NoPlan = false;  ///< Some row no whole-number plan meets.
};

/// The same whole plans in whole coefficients, exact in double precision, and the limit cut to a
/// whole number of their common divisor on the side that keeps them; a limit past 2^53 is taken
/// a step outward. False where the coefficients are not exact so.
bool AddWholeRow(const ModelRow& row, const ExactRow& exact, Relaxation& relaxation) {
  const WholeUnits whole = InWholeUnits(exact.Coefficients);
  const Decimal& limit = exact.Limit;
  if (whole.Divisor == 0) {  // No coefficient: every plan meets the row, or none does.
    if (!Holds(row.Sense, Decimal(), limit)) relaxation.NoPlan = true;
    // As a free row, so that GLPK, which takes no model without rows, has one.
    relaxation.Rows.push_back({.Coefficients = row.Coefficients});
    return true;
  }
  if (!whole.FitDouble()) return false;
  const Decimal scaled = Decimal::Of(limit.Units(), limit.Exponent() - whole.Exponent);
  LpRow lp;
  for (const WideInteger units : whole.Units) lp.Coefficients.push_back(ToDouble(units));
  std::optional<WideInteger> low;
  std::optional<WideInteger> high;
  if (row.Sense != RowSense::kAtLeast)
    high = FloorDivided(scaled.Floor().UnitsAt(0), whole.Divisor);
  if (row.Sense != RowSense::kAtMost) low = CeilDivided(scaled.Ceil().UnitsAt(0), whole.Divisor);
  if (low && high && *low > *high) {  // An equation that whole coefficients cannot meet.
    relaxation.NoPlan = true;
    return true;
  }
  if (high) lp.High = Outward(ToDouble(*high), kInfinity);
  if (low) lp.Low = Outward(ToDouble(*low), -kInfinity);
  if (high && std::abs(ToDouble(*high)) <= kLargestWhole) lp.High = ToDouble(*high);
  if (low && std::abs(ToDouble(*low)) <= kLargestWhole) lp.Low = ToDouble(*low);
  relaxation.Rows.push_back(std::move(lp));
  return true;
}

/// The row with its coefficients and limit rounded outward: an equation gives two rows.
void AddOutwardRows(const ModelRow& row, Relaxation& relaxation) {
  const auto add = [&](double coefficients_side, bool at_most) {
    LpRow lp;
    for (const double a : row.Coefficients)
      lp.Coefficients.push_back(a == 0 ? 0 : Outward(a, coefficients_side));
    (at_most ? lp.High : lp.Low) = Outward(row.Limit, at_most ? kInfinity : -kInfinity);
    relaxation.Rows.push_back(std::move(lp));
  };
  if (row.Sense != RowSense::kAtLeast) add(-kInfinity, true);
  if (row.Sense != RowSense::kAtMost) add(kInfinity, false);
}

Relaxation Relaxed(const ReducedModel& model, const ExactModel& exact) {
  Relaxation relaxation;
  for (std::size_t i = 0; i < model.Rows.size(); ++i) {
    const ModelRow& row = model.Rows[i];
    bool added = false;
    try {
      added = AddWholeRow(row, exact.Rows[i], relaxation);
    } catch (const ValueError&) {
      added = false;
    }
    if (!added) AddOutwardRows(row, relaxation);
  }
  return relaxation;
}

/// What a plan is worth, towards the better: in whole steps of one where the objective's
/// figures are exact so in double precision, else rounded outward with no step.
struct Worths {
  std::vector<double> Gains;       ///< What GLPK maximises.
  std::vector<WideInteger> Units;  ///< The gains as whole numbers, where Step is 1.
  double Step = 0;
  std::vector<Decimal> Exact;  ///< The objective, towards the better, in the file's decimals.
};

/// The objective as GLPK maximises it, in the file's decimals.
std::vector<Decimal> GainsOf(const ReducedModel& model, const ExactModel& exact) {
  std::vector<Decimal> gains;
  for (const Decimal& c : exact.Objective) gains.push_back(model.Maximise ? c : -c);
  return gains;
}

Worths WorthsOf(const std::vector<Decimal>& gains) {
  Worths worths{.Gains = {}, .Units = {}, .Step = 0, .Exact = gains};
  try {
    const WholeUnits whole = InWholeUnits(gains);
    if (whole.FitDouble()) {
      worths.Units = whole.Units;
      for (const WideInteger units : whole.Units) worths.Gains.push_back(ToDouble(units));
      worths.Step = 1;
      return worths;
    }
  } catch (const ValueError&) {
  }
  for (const Decimal& gain : gains)
    worths.Gains.push_back(gain.IsZero() ? 0 : Outward(gain.ToDouble(), kInfinity));
  return worths;
}

/// The relaxation, with the gains maximised, scaled where its coefficients lie far apart: that
/// helps the simplex method there, and costs time elsewhere.
Problem BuildRelaxed(const Relaxation& relaxation, const Worths& worths) {
  Problem problem = BuildProblem(relaxation.Rows, worths.Gains, true);
  double least = kInfinity;
  double most = 0;
  for (const LpRow& row : relaxation.Rows) {
    for (const double a : row.Coefficients) {
      if (a == 0) continue;
      least = std::min(least, std::abs(a));
      most = std::max(most, std::abs(a));
    }
  }
  if (most > least * kScaledRange) glp_scale_prob(problem.get(), GLP_SF_AUTO);
  return problem;
}

/// The most that the relaxation allows of each variable whatever the others are, from its rows
/// of no coefficient below 0, rounded up; infinity where none bounds it.
std::vector<double> ImpliedHighs(int columns, const Relaxation& relaxation) {
  std::vector<double> highs(columns, kInfinity);
  for (const LpRow& row : relaxation.Rows) {
    if (!(row.High >= 0 && row.High < kInfinity) ||
        std::ranges::any_of(row.Coefficients, [](double a) { return a < 0; }))
      continue;
    for (int j = 0; j < columns; ++j) {
      const double a = row.Coefficients[j];
      if (a > 0) highs[j] = std::min(highs[j], Outward(row.High / a, kInfinity));
    }
  }
  return highs;
}

/// Of each row, the variables whose coefficient is not 0.
std::vector<std::vector<int>> NonzeroColumns(const std::vector<LpRow>& rows) {
  std::vector<std::vector<int>> nonzero;
  for (const LpRow& row : rows) {
    std::vector<int>& columns = nonzero.emplace_back();
    for (std::size_t j = 0; j < row.Coefficients.size(); ++j) {
      if (row.Coefficients[j] != 0) columns.push_back(static_cast<int>(j));
    }
  }
  return nonzero;
}

/// Whether a whole plan meets every row in the file's decimals.
bool MeetsEveryRow(const std::vector<ExactRow>& rows, const std::vector<double>& plan) {
  for (const ExactRow& row : rows) {
    Decimal sum;
    for (std::size_t j = 0; j < plan.size(); ++j)
      sum += row.Coefficients[j] * Decimal::OfDouble(plan[j]);
    if (!Holds(row.Sense, sum, row.Limit)) return false;
  }
  return true;
}

/// GLPK's own whole-number plan of the relaxation, whose real optimum `lp` holds, where it meets
/// every row exactly.
std::optional<std::vector<double>> GlpkPlan(glp_prob* lp, const std::vector<ExactRow>& rows,
                                            int time_limit_ms) {
  const int columns = glp_get_num_cols(lp);
  for (int j = 1; j <= columns; ++j) glp_set_col_kind(lp, j, GLP_IV);
  glp_iocp options;
  glp_init_iocp(&options);
  options.msg_lev = GLP_MSG_OFF;
  options.presolve = GLP_OFF;  // From the real optimum, which the search starts from as well.
  options.tm_lim = time_limit_ms;
  options.tol_int = kWholeTolerance;
  std::optional<std::vector<double>> found;
  // A plan found before the time ran out serves as well.
  const int code = glp_intopt(lp, &options);
  if ((code == 0 || code == GLP_ETMLIM) &&
      (glp_mip_status(lp) == GLP_OPT || glp_mip_status(lp) == GLP_FEAS)) {
    std::vector<double> plan;
    for (int j = 1; j <= columns; ++j)
      plan.push_back(std::max(std::nearbyint(glp_mip_col_val(lp, j)), 0.0));
    try {
      if (std::ranges::all_of(plan, [](double v) { return v <= kLargestValue; }) &&
          MeetsEveryRow(rows, plan))
        found = std::move(plan);
    } catch (const ValueError&) {  // A plan that cannot be checked is not offered.
    }
  }
  for (int j = 1; j <= columns; ++j) glp_set_col_kind(lp, j, GLP_CV);
  return found;
}

/// A part of the whole-number plans: each value between its bounds.
struct Node {
  std::vector<double> Low;
  std::vector<double> High;
};

enum class LpStatus { kOptimal, kInfeasible, kUnbounded, kUnknown };

/// A depth-first branch and bound over the relaxation. The floating-point simplex, started from
/// the last basis, guides the branching; a node is closed only where it holds one plan, or where
/// it is proved to hold no plan that beats the best by a whole step: by a bound from multipliers
/// whatever their accuracy, summed with room for its rounding (Farkas's for a node without real
/// plans), or else by the exact solver.
class Search {
 public:
  /// From the plan `start`, where one is known that meets every row.
  Search(const ExactModel& model, const Relaxation& relaxation, Worths worths,
         Clock::time_point deadline, const std::optional<std::vector<double>>& start = {})
      : columns_(static_cast<int>(model.Objective.size())),
        worths_(std::move(worths)),
        problem_(BuildRelaxed(relaxation, worths_)),
        deadline_(deadline),
        lp_rows_(relaxation.Rows),
        nonzero_(NonzeroColumns(relaxation.Rows)),
        implied_high_(ImpliedHighs(columns_, relaxation)),
        rows_(model.Rows) {
    Seed();
    if (start && Meets(*start)) Offer(*start);
    std::vector<Node> open{{.Low = std::vector<double>(columns_, 0),
                            .High = std::vector<double>(columns_, kInfinity)}};
    while (!open.empty() && !unbounded_) {
      Node node = std::move(open.back());
      open.pop_back();
      Visit(node, open);
    }
  }

  const std::optional<std::vector<double>>& Best() const { return best_; }
  /// The relaxation has no bound; then the search ended at once.
  bool Unbounded() const { return unbounded_; }

 private:
  void Visit(const Node& node, std::vector<Node>& open);
  void Bound(const Node& node);
  void SplitAround(const Node& node, int j, double value, std::vector<Node>& open) const;
  /// Keeps a part for later unless the duals of the part that it comes from, which bound it as
  /// well, show that it cannot hold a better plan.
  void Open(Node node, const std::vector<double>& y, const std::vector<double>& step,
            std::vector<Node>& open) const {
    if (best_) {
      const std::optional<double> bound = SplitBound(node, y, step);
      if (bound && CannotBeat(*bound)) return;
    }
    open.push_back(std::move(node));
  }
  void Seed();
  LpStatus SolveNode(bool exact);
  int RemainingMs() const;
  std::vector<double> Values() const;
  double ExactBound(const std::vector<double>& values) const;
  /// What the multipliers alone add to a dual bound, whatever the node.
  struct RowSums {
    std::array<long double, kMostVariables> Reduced{};
    std::array<long double, kMostVariables> Size{};
    long double Bound = 0;
    long double Error = 0;
  };
  std::optional<double> DualBound(const Node& node, const std::vector<double>& y,
                                  bool gains = true) const;
  RowSums RowSumsOf(const std::vector<double>& y, bool gains = true) const;
  std::optional<double> DualBound(const Node& node, const RowSums& sums) const;
  bool ProvedEmpty(const Node& node) const;
  std::vector<double> RowDuals() const;
  std::vector<double> InverseRow(int variable) const;
  std::optional<double> SplitBound(const Node& part, const std::vector<double>& y,
                                   const std::vector<double>& step) const;
  std::vector<std::optional<double>> SplitBounds(const std::vector<const Node*>& parts,
                                                 const RowSums& at_y, const std::vector<double>& y,
                                                 const std::vector<double>& step) const;
  bool CannotBeat(double bound) const;
  bool CannotBeatByDuals(const Node& node) const {
    const std::optional<double> bound = DualBound(node, RowDuals());
    return bound && CannotBeat(*bound);
  }
  bool Meets(const std::vector<double>& plan) const;
  void Offer(const std::vector<double>& plan);
  void BoundByTheBest();
  void FixByReducedGains(Node& node, const std::vector<double>& y) const;
  bool Split(const Node& node, const std::vector<double>& values, std::vector<Node>& open);
  int ToSplitWhole(const Node& node, const std::vector<double>& plan) const;

  int columns_;
  Worths worths_;
  Problem problem_;
  Clock::time_point deadline_;
  std::vector<LpRow> lp_rows_;
  std::vector<std::vector<int>> nonzero_;  ///< Of each row, the variables of a coefficient
  std::vector<double> implied_high_;
  std::vector<ExactRow> rows_;
  std::optional<std::vector<double>> best_;
  Decimal best_worth_;
  bool unbounded_ = false;
};

/// GLPK's own whole-number plan, where it meets every row exactly, as the first best: with the
/// optimum known, the proof has little left to do.
void Search::Seed() {
  if (SolveNode(false) != LpStatus::kOptimal) return;
  if (auto plan = GlpkPlan(problem_.get(), rows_, RemainingMs() / 4)) Offer(*plan);
}

int Search::RemainingMs() const {
  const auto left =
      std::chrono::duration_cast<std::chrono::milliseconds>(deadline_ - Clock::now()).count();
  if (left <= 0)
    throw Stopped{
        "the proof of the whole-number optimum did not end within the "
        "time limit"};
  return static_cast<int>(left);
}

LpStatus Search::SolveNode(bool exact) {
  glp_prob* lp = problem_.get();
  glp_smcp options;
  glp_init_smcp(&options);
  options.msg_lev = GLP_MSG_OFF;
  // From the last node's basis, which the new bounds leave dual feasible, the dual method.
  options.meth = glp_get_status(lp) == GLP_UNDEF ? GLP_PRIMAL : GLP_DUALP;
  options.tm_lim = RemainingMs();
  if (!exact) {
    // The simplex method may stall on badly scaled rows: then the exact solver takes over.
    options.it_lim = kSimplexSteps * (static_cast<int>(lp_rows_.size()) + columns_ + 10);
    options.tm_lim = std::min(options.tm_lim, kSimplexMs);
  }
  int code = exact ? glp_exact(lp, &options) : glp_simplex(lp, &options);
  if (exact && code != 0 && code != GLP_ETMLIM) {
    glp_std_basis(lp);  // The simplex may have left a basis that the exact solver cannot use.
    options.tm_lim = RemainingMs();
    code = glp_exact(lp, &options);
  }
  RemainingMs();
  if (code != 0) return LpStatus::kUnknown;
  switch (glp_get_status(lp)) {
    case GLP_OPT:
      return LpStatus::kOptimal;
    case GLP_NOFEAS:
      return LpStatus::kInfeasible;
    case GLP_UNBND:
      return LpStatus::kUnbounded;
    default:
      return LpStatus::kUnknown;
  }
}

std::vector<double> Search::Values() const {
  std::vector<double> values;
  for (int j = 1; j <= columns_; ++j) values.push_back(glp_get_col_prim(problem_.get(), j));
  if (std::ranges::any_of(values, [](double v) { return !(std::abs(v) <= kLargestValue); }))
    throw Stopped{"a value passes the whole numbers that double precision holds exactly"};
  return values;
}

/// The exact solver's optimum, from its values rounded to double precision, taken upward by
/// their error.
double Search::ExactBound(const std::vector<double>& values) const {
  long double bound = 0;
  long double size = 0;
  for (int j = 0; j < columns_; ++j) {
    const long double term = static_cast<long double>(worths_.Gains[j]) * values[j];
    bound += term;
    size += std::abs(term);
  }
  return Outward(static_cast<double>(bound + size * kBoundError), kInfinity);
}

/// A bound on the worth of every plan of the node from the floating-point simplex's row duals,
/// whatever their accuracy: for any multipliers y, worth = y (A x) + (gains - y A) x, and each
/// part is at most its largest value over the rows' and the variables' ranges. Summed in long
/// double precision and taken upward by far more than its rounding; nothing where a part has
/// no bound.
std::optional<double> Search::DualBound(const Node& node, const std::vector<double>& y,
                                        bool gains) const {
  return DualBound(node, RowSumsOf(y, gains));
}

/// The part of the bound that the multipliers alone give: y times the rows' sides, and the
/// reduced gains. A coefficient of 0 adds nothing to them where the multiplier is finite.
Search::RowSums Search::RowSumsOf(const std::vector<double>& y, bool gains) const {
  RowSums sums;
  if (gains) std::ranges::copy(worths_.Gains, sums.Reduced.begin());
  for (std::size_t i = 0; i < lp_rows_.size(); ++i) {
    const LpRow& row = lp_rows_[i];
    const double side = y[i] > 0 ? row.High : row.Low;
    if (y[i] == 0 || !std::isfinite(side)) continue;  // Taken as 0, which is as sound.
    sums.Bound += static_cast<long double>(y[i]) * side;
    sums.Error += std::abs(static_cast<long double>(y[i]) * side);
    const auto add = [&](int j) {
      const long double part = static_cast<long double>(y[i]) * row.Coefficients[j];
      sums.Reduced[j] -= part;
      sums.Size[j] += std::abs(part);
    };
    if (std::isfinite(y[i])) {
      for (const int j : nonzero_[i]) add(j);
    } else {
      for (int j = 0; j < columns_; ++j) add(j);
    }
  }
  return sums;
}

/// The bound over the node's ranges of the variables, from the multipliers' sums.
std::optional<double> Search::DualBound(const Node& node, const RowSums& sums) const {
  long double bound = sums.Bound;
  long double error = sums.Error;
  for (int j = 0; j < columns_; ++j) {
    const long double reduced = sums.Reduced[j];
    const double high = std::min(node.High[j], implied_high_[j]);
    const double x = reduced > 0 ? high : node.Low[j];
    if (!std::isfinite(x)) return std::nullopt;
    bound += reduced * x;
    error += (sums.Size[j] + std::abs(reduced)) * std::abs(x);
  }
  return Outward(static_cast<double>(bound + error * kDualError), kInfinity);
}

std::vector<double> Search::RowDuals() const {
  std::vector<double> y;
  for (std::size_t i = 1; i <= lp_rows_.size(); ++i)
    y.push_back(glp_get_row_dual(problem_.get(), static_cast<int>(i)));
  return y;
}

/// The row of the basis inverse for a basic variable (GLPK's number: rows first, then columns):
/// the way that the multipliers move in one step of the dual simplex method that takes it out.
/// Empty where there is no such row.
std::vector<double> Search::InverseRow(int variable) const {
  glp_prob* lp = problem_.get();
  const int rows = static_cast<int>(lp_rows_.size());
  if (rows == 0 || !glp_bf_exists(lp)) return {};
  std::vector<double> row(rows + 1, 0);
  for (int k = 1; k <= rows; ++k) {
    if (glp_get_bhead(lp, k) == variable) row[k] = 1;
  }
  glp_btran(lp, row.data());
  row.erase(row.begin());
  return row;
}

/// The least bound of a part of the node over multipliers one step of the dual simplex method
/// away, either way along the inverse row: where the multipliers or the reduced gains pass 0.
std::optional<double> Search::SplitBound(const Node& part, const std::vector<double>& y,
                                         const std::vector<double>& step) const {
  return SplitBounds({&part}, RowSumsOf(y), y, step).front();
}

/// SplitBound of each part, the multipliers' sums at each step shared.
std::vector<std::optional<double>> Search::SplitBounds(const std::vector<const Node*>& parts,
                                                       const RowSums& at_y,
                                                       const std::vector<double>& y,
                                                       const std::vector<double>& step) const {
  std::vector<std::optional<double>> least(parts.size());
  for (std::size_t p = 0; p < parts.size(); ++p) least[p] = DualBound(*parts[p], at_y);
  if (step.empty()) return least;
  std::array<double, kMostVariables> reduced{};
  std::ranges::copy(worths_.Gains, reduced.begin());
  std::array<double, kMostVariables> change{};
  for (std::size_t i = 0; i < lp_rows_.size(); ++i) {
    if (!std::isfinite(y[i]) || !std::isfinite(step[i])) {
      for (int j = 0; j < columns_; ++j) {
        reduced[j] -= y[i] * lp_rows_[i].Coefficients[j];
        change[j] -= step[i] * lp_rows_[i].Coefficients[j];
      }
      continue;
    }
    for (const int j : nonzero_[i]) {
      reduced[j] -= y[i] * lp_rows_[i].Coefficients[j];
      change[j] -= step[i] * lp_rows_[i].Coefficients[j];
    }
  }
  std::vector<double> ratios;
  for (std::size_t i = 0; i < y.size(); ++i) {
    if (step[i] != 0 && y[i] != 0) ratios.push_back(-y[i] / step[i]);
  }
  for (int j = 0; j < columns_; ++j) {
    if (change[j] != 0) ratios.push_back(-reduced[j] / change[j]);
  }
  // The bound is convex along the line: from the nearest breaks outward, each way, while it
  // falls.
  std::ranges::sort(ratios, [](double a, double b) { return std::abs(a) < std::abs(b); });
  std::vector<double> moved(y.size());
  for (const double side : {1.0, -1.0}) {
    std::vector<std::optional<double>> last = least;
    std::vector<bool> falling(parts.size(), true);
    for (const double ratio : ratios) {
      if (!(ratio * side > 0)) continue;
      if (std::ranges::none_of(falling, std::identity())) break;
      for (std::size_t i = 0; i < y.size(); ++i) moved[i] = y[i] + ratio * step[i];
      const RowSums sums = RowSumsOf(moved);
      for (std::size_t p = 0; p < parts.size(); ++p) {
        if (!falling[p]) continue;
        const std::optional<double> bound = DualBound(*parts[p], sums);
        if (!bound || (last[p] && *bound >= *last[p])) {
          falling[p] = false;
          continue;
        }
        last[p] = bound;
        if (!least[p] || *bound < *least[p]) least[p] = bound;
      }
    }
  }
  return least;
}

/// Whether the simplex method's verdict that the node holds no real plan is proved by Farkas's
/// multipliers: the inverse row of the variable that it could not bring within its bounds, either
/// way, gives 0 = y (A x) - (y A) x a bound below 0 over the rows' and variables' ranges.
bool Search::ProvedEmpty(const Node& node) const {
  const int variable = glp_get_unbnd_ray(problem_.get());
  if (variable <= 0) return false;
  std::vector<double> y = InverseRow(variable);
  if (y.empty()) return false;
  for (int side = 0; side < 2; ++side) {
    const std::optional<double> bound = DualBound(node, y, false);
    if (bound && *bound < 0) return true;
    for (double& v : y) v = -v;
  }
  return false;
}

/// Whether no plan below a proved bound can be worth a step more than the best one.
bool Search::CannotBeat(double bound) const {
  if (!best_) return false;
  const double best = best_worth_.ToDouble();
  return bound < best + worths_.Step - std::abs(best) * kBoundError;
}

bool Search::Meets(const std::vector<double>& plan) const { return MeetsEveryRow(rows_, plan); }

/// Keeps a plan that meets every row where it is worth more than the best so far. The worth is
/// in the gains' whole units where there are such, which orders plans as the decimals do.
void Search::Offer(const std::vector<double>& plan) {
  Decimal worth;
  for (int j = 0; j < columns_; ++j) {
    worth += worths_.Step == 1 ? Decimal::Of(worths_.Units[j] * static_cast<WideInteger>(plan[j]))
                               : worths_.Exact[j] * Decimal::OfDouble(plan[j]);
  }
  if (!best_ || worth > best_worth_) {
    best_ = plan;
    best_worth_ = worth;
    BoundByTheBest();
  }
}

/// Where no variable gains, a better plan than the best loses less than it: each variable is at
/// most the best worth over its own loss, a bound for the variables that no row bounds. Taken
/// upward by far more than the rounding of the division.
void Search::BoundByTheBest() {
  const auto gains = [&](int j) {
    return worths_.Step == 1 ? worths_.Gains[j] : worths_.Exact[j].ToDouble();
  };
  for (int j = 0; j < columns_; ++j) {
    if (gains(j) > 0) return;
  }
  const double best = best_worth_.ToDouble();
  for (int j = 0; j < columns_; ++j) {
    if (gains(j) == 0) continue;
    const double most = best / gains(j);
    implied_high_[j] = std::min(implied_high_[j], most + std::abs(most) * kBoundError + 1);
  }
}

/// Narrows the node to the values that may still beat the best plan: each unit of a value away
/// from the end that the multipliers' bound takes it at lowers that bound by its reduced gain, so
/// a value is at most so many units from that end, once the bound of all plans a unit further
/// is proved unable to beat the best.
void Search::FixByReducedGains(Node& node, const std::vector<double>& y) const {
  const RowSums at_y = RowSumsOf(y);
  const std::optional<double> bound = DualBound(node, at_y);
  if (!bound) return;
  const double best = best_worth_.ToDouble();
  for (int j = 0; j < columns_; ++j) {
    long double reduced = worths_.Gains[j];
    for (std::size_t i = 0; i < lp_rows_.size(); ++i)
      reduced -= static_cast<long double>(y[i]) * lp_rows_[i].Coefficients[j];
    const double high = std::min(node.High[j], implied_high_[j]);
    if (reduced == 0 || !std::isfinite(high)) continue;
    const double units = std::floor(static_cast<double>((*bound - best) / std::abs(reduced)));
    if (!(units >= 0 && units < high - node.Low[j])) continue;
    Node beyond = node;
    if (reduced < 0) {
      beyond.Low[j] = node.Low[j] + units + 1;
    } else {
      beyond.High[j] = high - units - 1;
    }
    const std::optional<double> beyond_bound = DualBound(beyond, at_y);
    if (!beyond_bound || !CannotBeat(*beyond_bound)) continue;
    if (reduced < 0) {
      node.High[j] = node.Low[j] + units;
    } else {
      node.Low[j] = high - units;
    }
  }
}

/// How far a value lies from a whole number strictly inside the node's bounds; 0 where it is
/// whole or cannot be split.
double Fraction(const Node& node, const std::vector<double>& values, int j) {
  const double v = values[j];
  const double off = std::abs(v - std::nearbyint(v));
  if (off <= kWholeTolerance * std::max(1.0, std::abs(v))) return 0;
  if (std::floor(v) < node.Low[j] || std::ceil(v) > node.High[j]) return 0;
  return off;
}

/// Splits the node on a value that is not whole, false where there is none. Once there is a best
/// plan, on the value whose two parts' bounds one dual step away fall furthest, and a part that
/// cannot beat the best plan is dropped at once; before, on the value furthest from whole.
bool Search::Split(const Node& whole_node, const std::vector<double>& values,
                   std::vector<Node>& open) {
  const std::vector<double> y = RowDuals();
  Node node = whole_node;
  if (best_) FixByReducedGains(node, y);
  const RowSums at_y = RowSumsOf(y);
  const std::optional<double> bound = best_ ? DualBound(node, at_y) : std::nullopt;
  constexpr double kDropped = 1e300;
  const auto fall = [&](const std::optional<double>& part) {
    if (!part) return 0.0;
    return CannotBeat(*part) ? kDropped : std::max(*bound - *part, 0.0);
  };
  int chosen = -1;
  double best_score = 0;
  std::pair<double, double> falls;
  for (int j = 0; j < columns_; ++j) {
    const double fraction = Fraction(node, values, j);
    if (fraction == 0) continue;
    double score = fraction;
    std::pair<double, double> these{0, 0};
    if (bound) {
      Node down = node;
      Node up = node;
      down.High[j] = std::floor(values[j]);
      up.Low[j] = std::ceil(values[j]);
      const std::vector<double> step = InverseRow(static_cast<int>(lp_rows_.size()) + j + 1);
      const std::vector<std::optional<double>> parts = SplitBounds({&down, &up}, at_y, y, step);
      these = {fall(parts[0]), fall(parts[1])};
      score = (std::min(these.first, 1e150) + 1e-6) * (std::min(these.second, 1e150) + 1e-6);
    }
    if (score > best_score) {
      best_score = score;
      chosen = j;
      falls = these;
    }
  }
  if (chosen < 0) return false;
  Node down = node;
  Node up = node;
  down.High[chosen] = std::floor(values[chosen]);
  up.Low[chosen] = std::ceil(values[chosen]);
  // The nearer side last, so that it comes first.
  const bool up_first = values[chosen] - down.High[chosen] > 0.5;
  std::vector<Node> parts;
  if (falls.first < kDropped) parts.push_back(std::move(down));
  if (falls.second < kDropped) parts.push_back(std::move(up));
  if (parts.size() == 2 && !up_first) std::swap(parts[0], parts[1]);
  for (Node& part : parts) open.push_back(std::move(part));
  return true;
}

/// A variable not yet fixed, from a row that the plan breaks where it breaks one.
int Search::ToSplitWhole(const Node& node, const std::vector<double>& plan) const {
  const auto free = [&](int j) { return node.Low[j] < node.High[j]; };
  for (const ExactRow& row : rows_) {
    Decimal sum;
    for (int j = 0; j < columns_; ++j) sum += row.Coefficients[j] * Decimal::OfDouble(plan[j]);
    if (Holds(row.Sense, sum, row.Limit)) continue;
    for (int j = 0; j < columns_; ++j) {
      if (free(j) && !row.Coefficients[j].IsZero()) return j;
    }
  }
  for (int j = 0; j < columns_; ++j) {
    if (free(j)) return j;
  }
  return -1;
}

void Search::Bound(const Node& node) {
  for (int j = 1; j <= columns_; ++j) {
    const double low = node.Low[j - 1];
    const double high = node.High[j - 1];
    glp_set_col_bnds(problem_.get(), j,
                     high == kInfinity ? GLP_LO
                     : low == high     ? GLP_FX
                                       : GLP_DB,
                     low, high == kInfinity ? 0 : high);
  }
}

/// Below, at and above a whole value: the doubles hid a fraction, or the bound is too near the
/// best plan to tell.
void Search::SplitAround(const Node& node, int j, double value, std::vector<Node>& open) const {
  Node below = node;
  Node at = node;
  Node above = node;
  below.High[j] = value - 1;
  at.Low[j] = at.High[j] = value;
  above.Low[j] = value + 1;
  const std::vector<double> y = RowDuals();
  if (above.Low[j] <= above.High[j]) Open(std::move(above), y, {}, open);
  if (below.Low[j] <= below.High[j]) Open(std::move(below), y, {}, open);
  Open(std::move(at), y, {}, open);
}

void Search::Visit(const Node& node, std::vector<Node>& open) {
  Bound(node);
  bool exact = false;
  LpStatus status = SolveNode(false);
  // The floating-point answer only guides; what closes the node is the exact one.
  const auto confirm = [&] {
    if (exact) return false;
    exact = true;
    status = SolveNode(true);
    return true;
  };
  for (;;) {
    if (status == LpStatus::kUnknown) {
      if (confirm()) continue;
      throw Stopped{"the exact solver stopped without a verdict"};
    }
    if (status == LpStatus::kInfeasible) {
      if (!exact && ProvedEmpty(node)) return;
      if (confirm()) continue;
      return;
    }
    if (status == LpStatus::kUnbounded) {
      if (confirm()) continue;
      unbounded_ = true;
      return;
    }
    // Where the simplex's duals prove the bound, the exact solver is not needed.
    if (!exact && best_ && CannotBeatByDuals(node)) return;
    const std::vector<double> values = Values();
    if (CannotBeat(ExactBound(values))) {
      if (confirm()) continue;
      return;
    }
    if (Split(node, values, open)) return;
    std::vector<double> plan(columns_);
    for (int j = 0; j < columns_; ++j)
      plan[j] = std::clamp(std::nearbyint(values[j]), node.Low[j], node.High[j]);
    const bool meets = Meets(plan);
    if (meets) Offer(plan);
    const int j = ToSplitWhole(node, plan);
    if (j < 0) return;  // The node holds this plan alone.
    if (!exact && CannotBeatByDuals(node)) return;
    if (confirm()) continue;
    SplitAround(node, j, plan[j], open);
    return;
  }
}

/// Of gains that nearly tie (see NearMultiples), the row "the multiples times the values at most
/// K", K the most whole steps that any whole plan takes: every whole plan that meets the file's
/// rows meets it, so it may join the relaxation, where it makes the bounds tight; a plan of K
/// steps is a good first best. K is the best worth of the multiples alone, which nearly all tie
/// and so are quick to prove. Where every value that moves loses instead (a cost minimised), the
/// losses nearly tie, and the row is "at least K", K the fewest steps that any whole plan takes.
struct CoarseRow {
  LpRow Row;
  std::vector<double> Plan;  ///< Of K steps
};

/// How far each value can move: as far as the relaxation lets it, and where every value loses,
/// no further than a plan better than a first one can take of it: the real optimum's values
/// taken up, or else GLPK's plan within a part of the time.
std::optional<std::vector<double>> Reach(const ExactModel& model, const std::vector<Decimal>& gains,
                                         const Relaxation& relaxation, bool losses,
                                         Clock::time_point deadline) {
  std::vector<double> reach = ImpliedHighs(static_cast<int>(gains.size()), relaxation);
  if (!losses) return reach;
  const Problem problem = BuildRelaxed(relaxation, WorthsOf(gains));
  glp_smcp options;
  glp_init_smcp(&options);
  options.msg_lev = GLP_MSG_OFF;
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
  if (left.count() <= 0 || glp_simplex(problem.get(), &options) != 0 ||
      glp_get_status(problem.get()) != GLP_OPT)
    return std::nullopt;
  std::optional<std::vector<double>> plan = std::vector<double>();
  for (std::size_t j = 1; j <= gains.size(); ++j)
    plan->push_back(
        std::ceil(glp_get_col_prim(problem.get(), static_cast<int>(j)) - kWholeTolerance));
  if (!std::ranges::all_of(*plan, [](double v) { return v >= 0 && v <= kLargestValue; }) ||
      !MeetsEveryRow(model.Rows, *plan))
    plan =
        GlpkPlan(problem.get(), model.Rows, static_cast<int>(left.count()) / kCoarsePartOfTheTime);
  if (!plan) return std::nullopt;
  Decimal cost;
  for (std::size_t j = 0; j < gains.size(); ++j) cost -= gains[j] * Decimal::OfDouble((*plan)[j]);
  for (std::size_t j = 0; j < gains.size(); ++j) {
    if (gains[j].Sign() < 0) {
      const double most = cost.ToDouble() / -gains[j].ToDouble();
      reach[j] = std::min(reach[j], std::floor(most + std::abs(most) * kBoundError) + 1);
    }
  }
  return reach;
}

/// Nothing where the gains do not nearly tie, or where K is not proved soon.
std::optional<CoarseRow> FindCoarseRow(const ExactModel& model, const std::vector<Decimal>& gains,
                                       const Relaxation& relaxation, Clock::time_point deadline) {
  const int columns = static_cast<int>(gains.size());
  const bool losses = std::ranges::none_of(gains, [](const Decimal& g) { return g.Sign() > 0; });
  std::vector<Decimal> margins = gains;
  if (losses) {
    for (Decimal& margin : margins) margin = -margin;
  }
  std::optional<std::vector<double>> near;
  try {
    const std::optional<std::vector<double>> reach =
        Reach(model, gains, relaxation, losses, deadline);
    if (!reach) return std::nullopt;
    near = CoarseMultiples(margins, *reach);
  } catch (const ValueError&) {
    return std::nullopt;
  }
  if (!near) return std::nullopt;
  CoarseRow coarse;
  std::vector<Decimal> multiples;
  for (const double multiple : *near) {
    coarse.Row.Coefficients.push_back(multiple);
    multiples.push_back(Decimal::OfDouble(losses ? -multiple : multiple));
  }
  try {
    const Search search(model, relaxation, WorthsOf(multiples), deadline);
    if (search.Unbounded() || !search.Best()) return std::nullopt;
    coarse.Plan = *search.Best();
  } catch (const Stopped&) {
    return std::nullopt;
  } catch (const ValueError&) {
    return std::nullopt;
  }
  WideInteger steps = 0;
  for (int j = 0; j < columns; ++j) {
    steps += static_cast<WideInteger>(coarse.Row.Coefficients[j]) *
             static_cast<WideInteger>(coarse.Plan[j]);
  }
  if (!(ToDouble(steps) <= kLargestWhole)) return std::nullopt;
  (losses ? coarse.Row.Low : coarse.Row.High) = ToDouble(steps);
  return coarse;
}

}  // namespace

SolverAnswer ProvenWholeOptimum(const ReducedModel& model, int time_limit_ms) {
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(time_limit_ms);
  try {
    const ExactModel exact = ExactFiguresOf(model);
    const std::vector<Decimal> gains = GainsOf(model, exact);
    Relaxation relaxation = Relaxed(model, exact);
    if (relaxation.NoPlan) return Failure(kNoPlan);
    std::optional<std::vector<double>> start;
    const Clock::time_point coarse_deadline = std::min(
        deadline, Clock::now() + std::chrono::milliseconds(time_limit_ms) / kCoarsePartOfTheTime);
    if (std::optional<CoarseRow> coarse =
            FindCoarseRow(exact, gains, relaxation, coarse_deadline)) {
      relaxation.Rows.push_back(std::move(coarse->Row));
      start = std::move(coarse->Plan);
    }
    const Search search(exact, relaxation, WorthsOf(gains), deadline, start);
    if (search.Unbounded()) {
      // Unbounded where the real-valued model is and some whole plan meets every row: from it,
      // whole steps along a whole multiple of an unbounded direction keep meeting them. The
      // plan of fewest units is sought, which has a bound.
      const ExactLpAnswer real = SolveExactly(exact, model.Maximise);
      if (real.Verdict == LpVerdict::kInfeasible) return Failure(kNoPlan);
      const Search fewest(exact, relaxation,
                          WorthsOf(std::vector<Decimal>(model.VariableCount, Decimal::Of(-1))),
                          deadline);
      if (!fewest.Best()) return Failure(kNoPlan);
      if (real.Verdict == LpVerdict::kUnbounded) return Failure(kUnbounded);
      return Failure("the whole-number relaxation has no bound where the rows as written have one");
    }
    if (!search.Best()) return Failure(kNoPlan);
    return {.Values = *search.Best(), .Failure = ""};
  } catch (const Stopped& stopped) {
    return Failure(stopped.Reason);
  } catch (const ValueError& error) {
    return Failure(std::string("a plan cannot be checked exactly: ") + error.what());
  }
}

}  // namespace greenhouse::ilp
