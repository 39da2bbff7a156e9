#include "scheduling/search/dense_simplex.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace greenhouse::scheduling {
namespace {

/// Of the simplex of the bound with real quantities: its most pivots, and the least magnitude of
/// a pivot and (as a part of the largest margin) of a gain it takes up.
constexpr int kSimplexRounds = 200;
constexpr double kPivotTolerance = 1e-9;

}  // namespace

void DenseSimplex::Reset(int variables, std::vector<double> room) {
  variables_ = variables;
  rows_ = static_cast<int>(room.size());
  columns_ = variables + rows_;
  value_ = std::move(room);
  table_.assign(static_cast<std::size_t>(rows_) * columns_, 0);
  upper_.assign(columns_, std::numeric_limits<double>::infinity());
  reduced_.assign(columns_, 0);
  at_upper_.assign(columns_, 0);
  basic_.assign(columns_, 0);
  basis_.resize(rows_);
  for (int i = 0; i < rows_; ++i) {
    basis_[i] = variables + i;
    basic_[variables + i] = 1;
    Term(i, variables + i) = 1;
  }
}

void DenseSimplex::Solve() {
  double largest = 1;
  for (int j = 0; j < variables_; ++j) largest = std::max(largest, std::abs(reduced_[j]));
  for (int round = 0; round < kSimplexRounds; ++round) {
    const int enter = Entering(kPivotTolerance * largest);
    if (enter < 0 || !Move(enter)) return;
  }
}

double DenseSimplex::Value(int variable) const {
  if (basic_[variable] == 0) return at_upper_[variable] != 0 ? upper_[variable] : 0;
  for (int i = 0; i < rows_; ++i) {
    if (basis_[i] == variable) return value_[i];
  }
  return 0;
}

/// Of a row: what a unit more of its room would gain, at least 0.
double DenseSimplex::Price(int row) const { return std::max(0.0, -reduced_[variables_ + row]); }

/// The column that gains most by leaving its bound; -1 where none gains more than `least`.
inline int DenseSimplex::Entering(double least) const {
  int enter = -1;
  for (int k = 0; k < columns_; ++k) {
    if (basic_[k] != 0 || !(upper_[k] > 0)) continue;
    const double gain = at_upper_[k] != 0 ? -reduced_[k] : reduced_[k];
    if (gain > least) {
      least = gain;
      enter = k;
    }
  }
  return enter;
}

/// Moves the column off its bound as far as the basis allows; false where nothing bounds it.
inline bool DenseSimplex::Move(int enter) {
  const double sign = at_upper_[enter] != 0 ? -1 : 1;
  double step = upper_[enter];
  int leave = -1;
  bool leaves_at_upper = false;
  for (int i = 0; i < rows_; ++i) {
    const double alpha = sign * Term(i, enter);
    const double upper = upper_[basis_[i]];
    double limit = std::numeric_limits<double>::infinity();
    if (alpha > kPivotTolerance) {
      limit = std::max(0.0, value_[i]) / alpha;
    } else if (alpha < -kPivotTolerance && std::isfinite(upper)) {
      limit = std::max(0.0, upper - value_[i]) / -alpha;
    }
    if (limit < step) {
      step = limit;
      leave = i;
      leaves_at_upper = alpha < 0;
    }
  }
  if (!std::isfinite(step)) return false;
  for (int i = 0; i < rows_; ++i) value_[i] -= sign * Term(i, enter) * step;
  if (leave < 0) {
    at_upper_[enter] = at_upper_[enter] != 0 ? 0 : 1;  // From one bound to the other.
    return true;
  }
  value_[leave] = at_upper_[enter] != 0 ? upper_[enter] - step : step;
  const int left = basis_[leave];
  basic_[left] = 0;
  at_upper_[left] = leaves_at_upper ? 1 : 0;
  basic_[enter] = 1;
  at_upper_[enter] = 0;
  basis_[leave] = enter;
  Pivot(leave, enter);
  return true;
}

inline void DenseSimplex::Pivot(int row, int column) {
  const double pivot = Term(row, column);
  for (int k = 0; k < columns_; ++k) Term(row, k) /= pivot;
  for (int i = 0; i < rows_; ++i) {
    const double factor = Term(i, column);
    if (i == row || factor == 0) continue;
    for (int k = 0; k < columns_; ++k) Term(i, k) -= factor * Term(row, k);
  }
  const double factor = reduced_[column];
  for (int k = 0; k < columns_; ++k) reduced_[k] -= factor * Term(row, k);
}

}  // namespace greenhouse::scheduling
