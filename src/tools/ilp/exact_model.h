// The model in its file's decimals, and in exact rationals for the exact simplex method.
#pragma once

#include <gmpxx.h>

#include <vector>

#include "common/reduced_model.h"
#include "text/decimal.h"

namespace greenhouse::ilp {

/// A row as the file writes it.
struct ExactRow {
  std::vector<Decimal> Coefficients;
  Decimal Limit;
  RowSense Sense = RowSense::kAtMost;
};

/// Every figure exactly as the file writes it: where the model was read from a file, its digits,
/// all of them; else the shortest decimal of each double.
struct ExactModel {
  std::vector<ExactRow> Rows;
  std::vector<Decimal> Objective;
};

ExactModel ExactFiguresOf(const ReducedModel& model);

/// The rational that a decimal stands for.
mpq_class Rational(const Decimal& value);

/// Whether a row's sum meets its limit, exactly.
template <typename Number>
bool Holds(RowSense sense, const Number& sum, const Number& limit) {
  return sense == RowSense::kAtMost    ? sum <= limit
         : sense == RowSense::kAtLeast ? sum >= limit
                                       : sum == limit;
}

}  // namespace greenhouse::ilp
