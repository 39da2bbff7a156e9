#include <gmock/gmock.h>

#include "scheduling/number_fields.h"

namespace greenhouse::scheduling {
namespace {

TEST(FittedNumber, KeepsTheMagnitudeOfALongValue) {
  EXPECT_EQ(FittedNumber(0.01234567F, 8), ".0123457");
}

}  // namespace
}  // namespace greenhouse::scheduling
