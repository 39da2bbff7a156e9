#include "common/whole_units.h"

#include <gmock/gmock.h>

#include "text/errors.h"

namespace greenhouse {
namespace {

using testing::ElementsAre;

WholeUnits InWholeUnits(const std::vector<double>& figures) {
  std::vector<Decimal> decimals;
  for (const double figure : figures) decimals.push_back(Decimal::OfDouble(figure));
  return greenhouse::InWholeUnits(decimals);
}

TEST(WholeUnits, AreTheFiguresDecimalsInTheirLeastUnit) {
  // 1.5 has tenths, 200 hundreds: whole in tenths, and never coarser than `most`.
  EXPECT_EQ(CommonExponent({*Decimal::Parse("1.5"), *Decimal::Parse("200"), Decimal()}, 0), -1);
  EXPECT_EQ(CommonExponent({*Decimal::Parse("200"), *Decimal::Parse("3000")}, 0), 0);
  EXPECT_EQ(CommonExponent({*Decimal::Parse("200"), *Decimal::Parse("3000")}, 5), 2);
  EXPECT_EQ(CommonExponent({Decimal()}, 7), 7);
  // .5, 1.25 and 0 are 50, 125 and 0 hundredths, or 2, 5 and 0 of 25 hundredths.
  const WholeUnits whole = InWholeUnits({.5, 1.25, 0});
  EXPECT_THAT(whole.Units, ElementsAre(2, 5, 0));
  EXPECT_EQ(whole.Exponent, -2);
  EXPECT_EQ(whole.Divisor, 25);
  EXPECT_TRUE(whole.FitDouble());
  // 62.4 is the decimal of the double nearest it, not 62.399999999999999.
  EXPECT_THAT(InWholeUnits({62.4}).Units, ElementsAre(1));
  EXPECT_EQ(InWholeUnits({62.4}).Divisor, 624);
  EXPECT_EQ(InWholeUnits({0, 0}).Divisor, 0);
  // 1E+16 units are past 2^53, what double precision holds whole; 1E+39 past 38 digits.
  EXPECT_FALSE(InWholeUnits({1e16, 1}).FitDouble());
  EXPECT_TRUE(InWholeUnits({9007199254740992.0, 1}).FitDouble());
  EXPECT_THROW(InWholeUnits({1e37, .01}), ValueError);
}

}  // namespace
}  // namespace greenhouse
