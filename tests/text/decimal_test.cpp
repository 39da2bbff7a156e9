/*
 * Checks that decimal arithmetic is exact: texts and binary figures become decimals, and their
 * sums and products are compared for equality, with no tolerance. Operands written as text go
 * through D, so the later tests rest on the reading that the first one checks. Digits are dropped
 * only where a test asks for a cut, and a result too long to hold must throw.
 */
#include "text/decimal.h"

#include <gtest/gtest.h>

#include <vector>

#include "text/errors.h"

namespace greenhouse {
namespace {

// The text must be a valid number, since the optional is dereferenced unchecked; texts that should
// be refused go to Decimal::Parse directly.
Decimal D(std::string_view text) { return *Decimal::Parse(text); }

TEST(Decimal, ReadsTextsExactly) {
  const std::pair<std::string_view, std::string_view> cases[] = {{"62.4", "62.4"},
                                                                 {" .624 ", "0.624"},
                                                                 {"-1.5E+03", "-1500"},
                                                                 {"1E+09", "1000000000"},
                                                                 {"2.5E-08", "0.000000025"},
                                                                 {"139999.99", "139999.99"},
                                                                 {"007", "7"},
                                                                 {"1000000.01", "1000000.01"}};
  for (const auto& [text, digits] : cases) EXPECT_EQ(D(text).Text(), digits) << text;
  // Malformed texts give no value rather than an exception, even an exponent without digits before
  // it.
  EXPECT_FALSE(Decimal::Parse("").has_value());
  EXPECT_FALSE(Decimal::Parse("12a").has_value());
  EXPECT_FALSE(Decimal::Parse("E5").has_value());
}

TEST(Decimal, TakesTheDecimalThatAFigureStandsFor) {
  // 1.3 and 62.4 have no exact binary value; their decimals are what was typed.
  EXPECT_EQ(Decimal::OfFigure(1.3F), D("1.3"));
  // 1.3 x 38 = 49.4, and 1.3 x 10 = 13 makes it 62.4.
  EXPECT_EQ(Decimal::OfFigure(1.3F) * Decimal::OfFigure(38) + Decimal::OfFigure(1.3F) * D("10"),
            D("62.4"));
  EXPECT_EQ(Decimal::OfDouble(139999.99), D("139999.99"));
  EXPECT_EQ(Decimal::OfDouble(0.045140625), D("0.045140625"));
  // Single precision keeps 250000.09375 here; the shortest decimal that reads back as it is
  // 250000.1.
  EXPECT_EQ(Decimal::OfFigure(250000.1F), D("250000.1"));
}

TEST(Decimal, AddsMultipliesAndComparesWithoutRounding) {
  EXPECT_EQ(D("0.1") + D("0.2"), D("0.3"));
  EXPECT_EQ(D(".624") * D("100"), D("62.4"));
  EXPECT_EQ(D("4798.08") * D("111"), D("532586.88"));
  EXPECT_EQ(D("1000000") - D("999999"), D("1"));
  EXPECT_LT(D("999999.99"), D("1000000"));
  EXPECT_GT(D("1000000.01"), D("1000000"));
  EXPECT_LT(D("-3"), D("-2.99999999"));
  // Equality goes by value, so a trailing zero makes no difference.
  EXPECT_EQ(D("1.50") <=> D("1.5"), std::strong_ordering::equal);
  // These lie 51 powers of ten apart: comparing them must work even though their exact sum would
  // need 52 digits.
  EXPECT_LT(D("0.000000000000000000001"), D("1E+30"));
}

TEST(Decimal, GivesTheNearestDouble) {
  // The last value is above 2^53, where neighbouring doubles lie 16 apart; a result one step off
  // fails.
  for (const double value : {0.1, 139999.99, 532586.88, 1e30, 2.5e-8, -62.4, 0.045140625, 1e-300,
                             123456789012345678.0}) {
    EXPECT_EQ(Decimal::OfDouble(value).ToDouble(), value) << value;
  }
}

TEST(Decimal, CutsOnTheSideAsked) {
  EXPECT_EQ(D("2.999999").Floor(), D("2"));
  EXPECT_EQ(D("2.000001").Ceil(), D("3"));
  EXPECT_EQ(D("-2.5").Floor(), D("-3"));
  // The first argument is the power of ten of the last digit kept, so -2 keeps hundredths.
  EXPECT_EQ(D("532586.875").CutTo(-2, Cut::kNearest), D("532586.88"));
  // A tie goes away from zero; the even neighbour would be -0.12.
  EXPECT_EQ(D("-0.125").CutTo(-2, Cut::kNearest), D("-0.13"));
  EXPECT_EQ(D("62.39999").CutTo(-1, Cut::kUp), D("62.4"));
  EXPECT_EQ(D("1E-30").CutTo(0, Cut::kUp), D("1"));
  EXPECT_EQ(D("1E-30").CutTo(0, Cut::kDown), D("0"));
}

TEST(Decimal, DividesWholeNumbersDownAndUp) {
  const WideInteger big = WideInteger{1} << 100;  // Beyond 64 bits
  struct Case {
    WideInteger A, B, Floor, Ceil;
  };
  // Built-in division cuts toward zero, giving -3 for -7 / 2, so the floor has to go one lower, to
  // -4. Exact quotients such as 6 / 3 must not be moved either way.
  for (const Case& test : std::vector<Case>{{7, 2, 3, 4},
                                            {-7, 2, -4, -3},
                                            {6, 3, 2, 2},
                                            {-6, 3, -2, -2},
                                            {0, 5, 0, 0},
                                            {big + 1, 2, big / 2, big / 2 + 1},
                                            {-big - 1, 2, -big / 2 - 1, -big / 2},
                                            {big * 3 - 1, big, 2, 3}}) {
    EXPECT_TRUE(FloorDivided(test.A, test.B) == test.Floor);
    EXPECT_TRUE(CeilDivided(test.A, test.B) == test.Ceil);
  }
}

TEST(Decimal, RefusesWhatNeedsMoreThanItsDigits) {
  const Decimal big = D("12345678901234567891");  // Its square has 40 digits.
  EXPECT_THROW(big * big, ValueError);
  // The exact sum has 61 digits, and it is refused rather than rounded.
  EXPECT_THROW(D("1E+30") + D("1E-30"), ValueError);
  // 7.25 is 725 hundredths but 72.5 tenths, which is no whole count and so throws.
  EXPECT_EQ(D("7.25").UnitsAt(-2), 725);
  EXPECT_THROW(static_cast<void>(D("7.25").UnitsAt(-1)), ValueError);
}

}  // namespace
}  // namespace greenhouse
