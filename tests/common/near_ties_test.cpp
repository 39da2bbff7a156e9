#include "common/near_ties.h"

#include <gmock/gmock.h>

#include <limits>

namespace greenhouse {
namespace {

using testing::ElementsAreArray;
using testing::Optional;

TEST(NearMultiples, FindsTheStepThatMarginsNearlyTieOn) {
  constexpr double kFree = std::numeric_limits<double>::infinity();
  struct Case {
    std::vector<WideInteger> Margins;  // In cents, or thousandths
    std::vector<double> Reach;
    std::optional<std::vector<WideInteger>> Multiples;
  };
  const std::vector<Case> cases = {
      // A cent apart over 30 steps each: 60 cents of rests, far below 100 dollars.
      {.Margins = {10000, 10001, 10002}, .Reach = {30, 30, 30}, .Multiples = {{1, 1, 1}}},
      // 4798.08 and 3199.68 are 1.44 from 3 and 2 steps of 1599.84, the least margin in halves.
      {.Margins = {479808, 319968}, .Reach = {30, 30}, .Multiples = {{3, 2}}},
      // 1, .333 and .667 in thousandths are a thousandth from 3, 1 and 2 steps of .333.
      {.Margins = {1000, 333, 667}, .Reach = {10, 10, 10}, .Multiples = {{3, 1, 2}}},
      // .1 and .3 are whole multiples of .1: their ties are exact.
      {.Margins = {1, 3}, .Reach = {30, 30}, .Multiples = std::nullopt},
      // 1 and 2.5 are whole multiples of .5.
      {.Margins = {10, 25}, .Reach = {30, 30}, .Multiples = std::nullopt},
      // Rests of 1.44 over 10,000 steps add up to far more than a few steps of 1599.84.
      {.Margins = {479808, 319968}, .Reach = {10000, 10000}, .Multiples = std::nullopt},
      // A rest that nothing bounds.
      {.Margins = {10000, 10001}, .Reach = {30, kFree}, .Multiples = std::nullopt},
      // A margin of 0 or below that can move; one that cannot move takes no part.
      {.Margins = {10000, 0}, .Reach = {30, 30}, .Multiples = std::nullopt},
      {.Margins = {10000, 10001, -500}, .Reach = {30, 30, 0}, .Multiples = {{1, 1, 0}}},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(NearMultiples(test.Margins, test.Reach), test.Multiples)
        << "margins " << static_cast<long>(test.Margins[0]) << ", "
        << static_cast<long>(test.Margins[1]);
  }
}

/// Of figures as their decimals.
std::optional<std::vector<double>> CoarseMultiples(const std::vector<double>& gains,
                                                   const std::vector<double>& reach) {
  std::vector<Decimal> decimals;
  for (const double gain : gains) decimals.push_back(Decimal::OfDouble(gain));
  return greenhouse::CoarseMultiples(decimals, reach);
}

TEST(CoarseMultiples, AreTheNearMultiplesOfFiguresAsDoubles) {
  // The figures' decimals, whatever their scale: 4798.08 and 3199.68 as 3 and 2 steps of
  // 1599.84, in dollars as in thousands of dollars.
  EXPECT_THAT(CoarseMultiples({4798.08, 3199.68}, {30, 30}), Optional(ElementsAreArray({3, 2})));
  EXPECT_THAT(CoarseMultiples({4.79808, 3.19968}, {30, 30}), Optional(ElementsAreArray({3, 2})));
  // A gain of 0 that can move does not tie.
  EXPECT_EQ(CoarseMultiples({0, 100.01}, {30, 30}), std::nullopt);
  // 1E+37 beside .01 needs more digits than whole units hold, 1E+30 more than the margins that
  // take part; a multiple of 2^52 more than double precision holds with room.
  EXPECT_EQ(CoarseMultiples({1e37, 100.01}, {30, 30}), std::nullopt);
  EXPECT_EQ(CoarseMultiples({1e30, 100.01}, {30, 30}), std::nullopt);
  // 1 and 1.01 are a step each; a gain that cannot move is as many steps as it is dollars.
  EXPECT_THAT(CoarseMultiples({1, 1.01, 1e15}, {1, 1, 0}),
              Optional(ElementsAreArray({1.0, 1.0, 1e15})));
  EXPECT_EQ(CoarseMultiples({1, 1.01, 1e17}, {1, 1, 0}), std::nullopt);
}

}  // namespace
}  // namespace greenhouse
