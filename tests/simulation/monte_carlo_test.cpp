/*
 * Tables of outcomes and the samples drawn from them are checked against values worked by hand,
 * against the mean asked for, and at extreme spreads. A table gives each outcome a range of draws,
 * and a sample adds up the outcomes its draws fall on. Every RandomSource has a fixed seed, so the
 * tolerances meet the same draws on each run.
 */
#include "simulation/monte_carlo.h"

#include <gmock/gmock.h>

#include <cmath>

namespace greenhouse::simulation {
namespace {

TEST(MonteCarlo, MapsAPoissonOntoRangesOfTheDraws) {
  // Poisson 10 over 100 draws, worked by hand: U(i) = INT(99 x (C(i) + .005)).
  const OutcomeTable table = TabulateDistribution(Distribution::kPoisson, 10, 5, 100);
  // The deviation of 5 passed in is dropped for a Poisson.
  EXPECT_EQ(table.StdDev, 0);
  EXPECT_NEAR(table.Probability[3], 0.0075667, 1e-6);
  struct Range {
    int Outcome, Lower, Upper;
  };
  // For outcome 4, C(3) = .0103 and C(4) = .0293 give 1 and 3, so its range is 2 to 3. Ranges may
  // share a draw at the ends: 0 belongs to outcomes 0, 2 and 3, and 98 to both 17 and 18.
  for (const Range range : {Range{0, 0, 0},
                            {2, 0, 0},
                            {3, 0, 1},
                            {4, 2, 3},
                            {10, 46, 58},
                            {17, 97, 98},
                            {18, 98, 99}}) {
    EXPECT_EQ(table.Lower[range.Outcome], range.Lower) << range.Outcome;
    EXPECT_EQ(table.Upper[range.Outcome], range.Upper) << range.Outcome;
  }
  EXPECT_EQ(table.Last, 18);
  EXPECT_EQ(table.Upper[19], 0);
}

TEST(MonteCarlo, OneDrawCountsNothing) {
  RandomSource random(1);
  const Sample poisson = MonteCarloSample(Distribution::kPoisson, 5, 0, 1, random);
  EXPECT_EQ(poisson.Counted, 0);
  EXPECT_EQ(poisson.Result, 0);
  // A normal table has its mean at outcome 10, so a sum of nothing comes out as 300 - 10 = 290.
  EXPECT_EQ(MonteCarloSample(Distribution::kNormal, 300, 2, 1, random).Result, 290);
}

TEST(MonteCarlo, SamplesLieAroundTheMean) {
  struct Case {
    Distribution Kind;
    float Mean, StdDev, Tolerance;
  };
  RandomSource random(11);
  // The standard error of a Poisson mean over 1000 draws is about .1, .26 and .55 for 10, 69 and
  // 300, so each tolerance is over three of them.
  for (const Case c : {Case{Distribution::kNormal, 300, 2, 0.5},
                       {Distribution::kPoisson, 10, 0, 0.5},
                       {Distribution::kPoisson, 69, 0, 1.5},
                       {Distribution::kPoisson, 300, 0, 2}}) {
    const Sample sample = MonteCarloSample(c.Kind, c.Mean, c.StdDev, 1000, random);
    EXPECT_NEAR(sample.Result, c.Mean, c.Tolerance) << c.Mean;
    EXPECT_NEAR(SampleValue(c.Kind, c.Mean, c.StdDev, 1000, random), c.Mean, c.Tolerance) << c.Mean;
  }
}

TEST(MonteCarlo, ALargePoissonMeanIsShownAroundIt) {
  RandomSource random(2);
  const Sample sample = MonteCarloSample(Distribution::kPoisson, 300, 0, 1000, random);
  const OutcomeTable& table = sample.Table;
  EXPECT_LT(table.First, 260);
  EXPECT_GT(table.ValueOf(table.Last), 340);
  EXPECT_GT(sample.Counted, 950);
  float total = 0;
  // A sum near 1 shows that the shifted window leaves out almost none of the distribution.
  for (const float probability : table.Probability) total += probability;
  EXPECT_NEAR(total, 1, 0.01);
}

TEST(MonteCarlo, AWideNormalCountsOnlyTheDrawsOfItsTable) {
  // The outcomes 0 to 30 hold about .83 of a normal with a spread of 10 around 10, and the
  // expected sample is the sum of i x P(i), about 10.14.
  RandomSource random(4);
  float sum = 0;
  for (int k = 0; k < 200; ++k)
    sum += MonteCarloSample(Distribution::kNormal, 50, 10, 500, random).Result;
  EXPECT_NEAR(sum / 200, 50.14, 0.3);
}

TEST(MonteCarlo, ANarrowNormalFallsOnItsMean) {
  // The whole table lies on its centre, however narrow the spread, down to the smallest real.
  RandomSource random(5);
  // In single precision the square of 1e-38 is 0 and 1 / 1e-45 is infinite, hence the checks for
  // finite values below.
  for (const float std_dev : {0.01F, 1e-20F, 1e-38F, 1e-45F}) {
    const Sample sample = MonteCarloSample(Distribution::kNormal, 69, std_dev, 100, random);
    EXPECT_EQ(sample.Result, 69) << std_dev;
    EXPECT_EQ(sample.Table.Last, 10) << std_dev;
    EXPECT_TRUE(std::isfinite(sample.Table.Peak)) << std_dev;
    EXPECT_TRUE(std::isfinite(sample.Table.Cumulative[10])) << std_dev;
  }
}

TEST(MonteCarlo, TheGeneratorGoesOnFromSampleToSample) {
  RandomSource random(9);
  const float first = SampleValue(Distribution::kNormal, 69, 10, 10, random);
  bool differs = false;
  // Two samples of ten draws may agree by chance, so only five repeats in a row fail.
  for (int k = 0; k < 5 && !differs; ++k)
    differs = SampleValue(Distribution::kNormal, 69, 10, 10, random) != first;
  EXPECT_TRUE(differs);
}

}  // namespace
}  // namespace greenhouse::simulation
