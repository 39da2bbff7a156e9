/*
 * Carries a model's numbers into exact arithmetic without rounding. ExactFiguresOf gathers the
 * decimals of the rows and the objective, and Rational turns one decimal into a GMP fraction.
 */
#include "tools/ilp/exact_model.h"

#include <cstdint>

namespace greenhouse::ilp {

ExactModel ExactFiguresOf(const ReducedModel& model) {
  ExactModel exact;
  // Figures is one flat list, read in the order of the calls below: each row's coefficients, then
  // its limit, and the objective last. With two rows of three coefficients the objective starts at
  // index 8. A list that is too short makes at() throw.
  std::size_t next = 0;
  const auto figure = [&](double value) {
    return model.Figures.empty() ? Decimal::OfDouble(value) : model.Figures.at(next++);
  };
  for (const ModelRow& row : model.Rows) {
    ExactRow& written = exact.Rows.emplace_back(ExactRow{.Sense = row.Sense});
    for (const double a : row.Coefficients) written.Coefficients.push_back(figure(a));
    written.Limit = figure(row.Limit);
  }
  for (const double c : model.Objective) exact.Objective.push_back(figure(c));
  return exact;
}

mpq_class Rational(const Decimal& value) {
  const WideInteger units = value.Units();
  const bool negative = units < 0;
  const WideInteger magnitude = negative ? -units : units;  // Below 10^38, so of 127 bits
  constexpr int kHalf = 64;
  // The magnitude goes over in two halves of 64 bits, high × 2^64 + low; the sign is taken off
  // before and put back after.
  mpz_class whole(static_cast<std::uint64_t>(magnitude >> kHalf));
  whole <<= kHalf;
  whole += mpz_class(static_cast<std::uint64_t>(magnitude & ~std::uint64_t{0}));
  if (negative) whole = -whole;
  mpz_class power;
  const int exponent = value.Exponent();
  mpz_ui_pow_ui(power.get_mpz_t(), 10,
                static_cast<unsigned long>(exponent < 0 ? -exponent : exponent));
  mpq_class rational = exponent < 0 ? mpq_class(whole, power) : mpq_class(whole * power);
  // GMP expects fractions in lowest terms for arithmetic and comparison: 25 units with exponent -1
  // are 25/10 and become 5/2.
  rational.canonicalize();
  return rational;
}

}  // namespace greenhouse::ilp
