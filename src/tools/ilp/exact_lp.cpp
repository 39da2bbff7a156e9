#include "tools/ilp/exact_lp.h"

#include <cstddef>
#include <optional>
#include <utility>

namespace greenhouse::ilp {
namespace {

/// A dictionary: every basic variable as a constant plus a multiple of each nonbasic one, which
/// all stand at 0; the variables are the model's values, then one slack for each side of a row
/// (the room left: limit - sum for "at most", sum - limit for "at least"), each at least 0.
class Dictionary {
 public:
  Dictionary(const ExactModel& model, int columns) {
    for (int j = 0; j < columns; ++j) nonbasic_.push_back(j);
    for (const ExactRow& row : model.Rows) {
      std::vector<mpq_class> coefficients;
      for (const Decimal& a : row.Coefficients) coefficients.emplace_back(Rational(a));
      const mpq_class limit = Rational(row.Limit);
      const auto add = [&](int side) {  // +1: room below the limit, -1: above it.
        std::vector<mpq_class>& line = lines_.emplace_back();
        line.emplace_back(side * limit);
        for (const mpq_class& a : coefficients) line.emplace_back(-side * a);
        basic_.push_back(static_cast<int>(nonbasic_.size() + basic_.size()));
      };
      if (row.Sense != RowSense::kAtLeast) add(1);
      if (row.Sense != RowSense::kAtMost) add(-1);
    }
  }

  /// Finds a dictionary whose basic variables are all at least 0; false where none exists.
  bool MakeFeasible() {
    std::optional<std::size_t> lowest;
    for (std::size_t r = 0; r < lines_.size(); ++r) {
      if (lines_[r][0] < 0 && (!lowest || lines_[r][0] < lines_[*lowest][0])) lowest = r;
    }
    if (!lowest) return true;
    // An extra variable added to every slack, whose least value 0 leaves a feasible dictionary.
    const int extra = Variables();
    nonbasic_.push_back(extra);
    for (auto& line : lines_) line.emplace_back(1);
    objective_.assign(nonbasic_.size() + 1, 0);
    objective_.back() = -1;
    Pivot(*lowest, nonbasic_.size() - 1);
    Optimise();
    if (objective_[0] < 0) return false;
    for (std::size_t r = 0; r < lines_.size(); ++r) {
      if (basic_[r] != extra) continue;
      for (std::size_t k = 0; k < nonbasic_.size(); ++k) {
        if (lines_[r][k + 1] != 0) {
          Pivot(r, k);
          break;
        }
      }
    }
    for (std::size_t k = 0; k < nonbasic_.size(); ++k) {
      if (nonbasic_[k] != extra) continue;
      nonbasic_.erase(nonbasic_.begin() + static_cast<std::ptrdiff_t>(k));
      for (auto& line : lines_) line.erase(line.begin() + static_cast<std::ptrdiff_t>(k) + 1);
      break;
    }
    return true;
  }

  /// Sets the objective to gains × the model's values; false where it grows without bound.
  bool Maximise(const std::vector<mpq_class>& gains) {
    objective_.assign(nonbasic_.size() + 1, 0);
    for (std::size_t k = 0; k < nonbasic_.size(); ++k) {
      if (nonbasic_[k] < static_cast<int>(gains.size())) objective_[k + 1] = gains[nonbasic_[k]];
    }
    for (std::size_t r = 0; r < lines_.size(); ++r) {
      if (basic_[r] >= static_cast<int>(gains.size())) continue;
      for (std::size_t k = 0; k <= nonbasic_.size(); ++k)
        objective_[k] += gains[basic_[r]] * lines_[r][k];
    }
    return Optimise();
  }

  std::vector<mpq_class> Values(int columns) const {
    std::vector<mpq_class> values(columns, 0);
    for (std::size_t r = 0; r < lines_.size(); ++r) {
      if (basic_[r] < columns) values[basic_[r]] = lines_[r][0];
    }
    return values;
  }

 private:
  int Variables() const { return static_cast<int>(nonbasic_.size() + basic_.size()); }

  /// Bland's rule: the entering variable of least number whose gain is above 0, and the leaving
  /// one of least number among the rows that hold it least. False where none holds it.
  bool Optimise() {
    for (;;) {
      std::optional<std::size_t> entering;
      for (std::size_t k = 0; k < nonbasic_.size(); ++k) {
        if (objective_[k + 1] > 0 && (!entering || nonbasic_[k] < nonbasic_[*entering]))
          entering = k;
      }
      if (!entering) return true;
      std::optional<std::size_t> leaving;
      mpq_class least;
      for (std::size_t r = 0; r < lines_.size(); ++r) {
        const mpq_class& a = lines_[r][*entering + 1];
        if (a >= 0) continue;
        const mpq_class ratio = lines_[r][0] / -a;
        if (!leaving || ratio < least || (ratio == least && basic_[r] < basic_[*leaving])) {
          leaving = r;
          least = ratio;
        }
      }
      if (!leaving) return false;
      Pivot(*leaving, *entering);
    }
  }

  /// The basic variable of line r leaves, the nonbasic k enters.
  void Pivot(std::size_t r, std::size_t k) {
    std::vector<mpq_class>& pivot = lines_[r];
    const mpq_class a = pivot[k + 1];
    for (std::size_t l = 0; l < pivot.size(); ++l) {
      if (l == k + 1) {
        pivot[l] = 1 / a;
      } else {
        pivot[l] = -pivot[l] / a;
      }
    }
    const auto substitute = [&](std::vector<mpq_class>& line) {
      const mpq_class factor = line[k + 1];
      if (factor == 0) return;
      for (std::size_t l = 0; l < line.size(); ++l) {
        if (l == k + 1) {
          line[l] = factor * pivot[l];
        } else {
          line[l] += factor * pivot[l];
        }
      }
    };
    for (std::size_t s = 0; s < lines_.size(); ++s) {
      if (s != r) substitute(lines_[s]);
    }
    if (!objective_.empty()) substitute(objective_);
    std::swap(basic_[r], nonbasic_[k]);
  }

  std::vector<int> nonbasic_;
  std::vector<int> basic_;
  std::vector<std::vector<mpq_class>> lines_;  ///< Constant, then a coefficient for each nonbasic
  std::vector<mpq_class> objective_;
};

}  // namespace

ExactLpAnswer SolveExactly(const ExactModel& model, bool maximise) {
  const int columns = static_cast<int>(model.Objective.size());
  Dictionary dictionary(model, columns);
  if (!dictionary.MakeFeasible())
    return {.Verdict = LpVerdict::kInfeasible, .Values = {}, .Worth = 0};
  std::vector<mpq_class> gains;
  for (const Decimal& c : model.Objective) gains.push_back(maximise ? Rational(c) : -Rational(c));
  if (!dictionary.Maximise(gains))
    return {.Verdict = LpVerdict::kUnbounded, .Values = {}, .Worth = 0};
  ExactLpAnswer answer{
      .Verdict = LpVerdict::kOptimal, .Values = dictionary.Values(columns), .Worth = 0};
  for (int j = 0; j < columns; ++j) answer.Worth += Rational(model.Objective[j]) * answer.Values[j];
  return answer;
}

}  // namespace greenhouse::ilp
