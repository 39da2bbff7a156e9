/*
 * Checks how CountedValues lists the values from a start to an end by a step, and when it throws
 * ValueError instead.
 */
#include <gmock/gmock.h>

#include "device_comparison/comparison_run.h"
#include "text/errors.h"

namespace greenhouse::device_comparison {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(CountedValues, IncludeTheEndAndRunEitherWay) {
  EXPECT_THAT(CountedValues(50, 55, 1, 100, "x"), ElementsAre(50, 51, 52, 53, 54, 55));
  // 30 would pass the end, so the list stops at 20.
  EXPECT_THAT(CountedValues(0, 25, 10, 100, "x"), ElementsAre(0, 10, 20));
  EXPECT_THAT(CountedValues(14, 6, -4, 100, "x"), ElementsAre(14, 10, 6));
  EXPECT_THAT(CountedValues(14, 6, 2, 100, "x"), IsEmpty());
  // Floats near 1e9 lie 64 apart, so adding 1 changes nothing, yet a start equal to the end still
  // gives its one value.
  EXPECT_THAT(CountedValues(1e9F, 1e9F, 1, 100, "x"), ElementsAre(1e9F));
}

TEST(CountedValues, RefuseASweepTooLongToShow) {
  try {
    CountedValues(6, 14, 0.01F, 200, "wages");
    ADD_FAILURE();
  } catch (const ValueError& error) {
    // 8 / .01 makes 800 steps, and the start itself is the 801st value.
    EXPECT_STREQ(error.what(), "From 6 to 14 by .01 are 801 wages; at most 200 can be shown");
  }
  // A step lost in the size of the values would never end.
  EXPECT_THROW(CountedValues(1e8F, 1.1e8F, 1, 1 << 30, "x"), ValueError);
}

}  // namespace
}  // namespace greenhouse::device_comparison
