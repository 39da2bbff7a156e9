#include <gmock/gmock.h>

#include "layout_study/layout_quantity.h"
#include "text/errors.h"

namespace greenhouse::layout_study {
namespace {

StudyInputs BuiltIn(int layout = 1, FixedPair fixed = FixedPair::kBenchSize) {
  return {.Parameters = {}, .Code = LayoutCodeOf(layout), .Fixed = fixed};
}

float Quantity(int option, const StudyInputs& inputs, float k2 = 2, float k1 = 2) {
  return ComputeLayoutQuantity(option, k2, k1, inputs);
}

// Layout 1 (C1 = 2, C2 = 1), K1 = K2 = 2, worked by hand from the built-in values.
TEST(LayoutQuantity, AgreesWithTheBuiltInLayoutWorkedByHand) {
  struct Case {
    int Option;
    float Bench, Area;  // The bench fixed, then the growing area fixed.
    float Tolerance;
  };
  // TOPT: ((75.4717 + 24.1509 + 6.03774) x 16 + 4416) x 2 / .875 / 6000 with the bench fixed,
  // ((75.4717 + 241.509 + 120.755) x 8 + 4416) x 2 / .875 / 6000 with the area fixed.
  // SU: 38.4 / (9.6 x 6.4) x 100, and 63.2 x 64 x 100 / 4300.8.
  // The area fixed gives a bench of (64 / 2 - .4) / 2 by (67.2 - 3.2) / 4.
  for (const Case& c : {Case{1, 2.3263F, 3.0163F, 1e-4F},
                        {2, 62.5F, 94.0476F, 1e-4F},
                        {3, 12.8F, 64, 1e-5F},
                        {4, 9.6F, 67.2F, 1e-5F},
                        {5, 1.2288F, 43.008F, 1e-5F},
                        {6, 3, 15.8F, 1e-5F},
                        {7, 1.6F, 16, 1e-5F},
                        {8, 4.8F, 252.8F, 1e-4F}}) {
    EXPECT_NEAR(Quantity(c.Option, BuiltIn()), c.Bench, c.Tolerance) << c.Option;
    EXPECT_NEAR(Quantity(c.Option, BuiltIn(1, FixedPair::kGrowingArea)), c.Area, c.Tolerance)
        << c.Option;
  }
}

TEST(LayoutQuantity, TheFixedPairDoesNotMoveWithK1OrK2) {
  for (const float k : {1.0F, 7.0F, 40.0F}) {
    EXPECT_FLOAT_EQ(Quantity(6, BuiltIn(), k, 3 * k), 3);
    EXPECT_FLOAT_EQ(Quantity(8, BuiltIn(), k, 3 * k), 4.8F);
    EXPECT_FLOAT_EQ(Quantity(3, BuiltIn(4, FixedPair::kGrowingArea), k, 3 * k), 64);
    EXPECT_FLOAT_EQ(Quantity(5, BuiltIn(4, FixedPair::kGrowingArea), k, 3 * k), 43.008F);
  }
  // With the bench fixed, space utilisation does not depend on the number of bays.
  EXPECT_FLOAT_EQ(Quantity(2, BuiltIn(), 2), Quantity(2, BuiltIn(), 18));
}

TEST(LayoutQuantity, TheLayoutCodeScalesTheBlocks) {
  // Layout 4 (2-2-4): twice the blocks along the house, so twice the length and transports.
  EXPECT_FLOAT_EQ(Quantity(3, BuiltIn(4)), 25.6F);
  // Layout 2 (1-1-1): one block across, so a growing width of 2 x 1.6 + 3.2.
  EXPECT_FLOAT_EQ(Quantity(4, BuiltIn(2)), 6.4F);
  for (int option = 1; option <= kQuantities; ++option) {
    for (const FixedPair fixed : {FixedPair::kBenchSize, FixedPair::kGrowingArea}) {
      EXPECT_EQ(Quantity(option, BuiltIn(2, fixed), 6, 4),
                Quantity(option, BuiltIn(3, fixed), 6, 4));
    }
  }
}

TEST(LayoutQuantity, AFixedAreaCanGiveANegativeBenchAndAnUnknownOptionGivesZero) {
  // 64 / 200 - .4 is below 0: shown as it comes.
  EXPECT_FLOAT_EQ(Quantity(6, BuiltIn(1, FixedPair::kGrowingArea), 200), -0.04F);
  EXPECT_EQ(Quantity(0, BuiltIn()), 0);
  EXPECT_EQ(Quantity(9, BuiltIn()), 0);
}

TEST(Sweep, TakesTenStepsOfEachVariableAndCanTurnThemRound) {
  StudyInputs inputs = BuiltIn();
  inputs.Parameters.K1Initial = 1.1F;
  inputs.Parameters.K1Interval = 1.1F;  // Summed up, ten of them would overshoot 1.1 + 9 x 1.1.
  const Sweep along_k1 = ComputeSweep(4, true, inputs);
  EXPECT_FLOAT_EQ(along_k1.Along.Last(), 11);
  // W = K1 x 2 x 1.6 + 3.2, whatever K2 is.
  EXPECT_FLOAT_EQ(along_k1.Values[9][0], 1.1F * 3.2F + 3.2F);
  EXPECT_FLOAT_EQ(along_k1.Values[0][9], 11 * 3.2F + 3.2F);

  const Sweep along_k2 = ComputeSweep(4, false, inputs);
  EXPECT_FLOAT_EQ(along_k2.Curves.At(9), 11);
  EXPECT_FLOAT_EQ(along_k2.Values[9][0], 11 * 3.2F + 3.2F);
}

TEST(Sweep, RefusesAResultTooLargeToShow) {
  StudyInputs inputs = BuiltIn();
  inputs.Parameters.K1Initial = 1e9F;
  inputs.Parameters.K2Initial = 1e9F;
  inputs.Parameters.BenchLength = 1e9F;
  inputs.Parameters.BusyRatio = 1e-9F;
  EXPECT_THROW(ComputeSweep(1, true, inputs), ValueError);
}

}  // namespace
}  // namespace greenhouse::layout_study
