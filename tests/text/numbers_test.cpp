#include "text/numbers.h"

#include <gtest/gtest.h>

#include <limits>

#include "text/errors.h"
#include "text/limits.h"
#include "text/mask.h"

namespace greenhouse {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

TEST(FreeForm, ShowsAtMostSevenDigits) {
  const std::pair<float, std::string_view> cases[] = {{0, " 0 "},
                                                      {-0.0F, " 0 "},
                                                      {64, " 64 "},
                                                      {0.53F, " .53 "},
                                                      {-0.5F, "-.5 "},
                                                      {619.8F, " 619.8 "},
                                                      {1.0F / 3, " .3333333 "},
                                                      {9999999, " 9999999 "},
                                                      {1e7F, " 1E+07 "},
                                                      {12345678, " 1.234568E+07 "},
                                                      {0.01234567F, " .01234567 "},
                                                      {1e-7F, " .0000001 "},
                                                      {2.5e-8F, " 2.5E-08 "},
                                                      {99.999999F, " 100 "}};
  for (const auto& [value, text] : cases) EXPECT_EQ(FreeForm(value), text);
}

TEST(LeadingNumber, TakesWhatLooksLikeANumber) {
  const std::pair<std::string_view, float> cases[] = {
      {"25abc", 25}, {"  -.5", -0.5F}, {"+3.", 3},  {"1e3x", 1000},
      {"2D2", 200},  {"7e", 7},        {"", 0},     {"abc", 0},
      {"inf", 0},    {"nan", 0},       {"0x10", 0}, {"1e99", std::numeric_limits<float>::max()}};
  for (const auto& [text, value] : cases) EXPECT_EQ(LeadingNumber(text), value) << text;
  EXPECT_EQ(ParseNumber(" 25 "), 25);
  EXPECT_EQ(ParseNumber("25abc"), std::nullopt);
}

TEST(ToInt, RoundsHalvesToEvenAndSaturates) {
  const std::pair<double, int> cases[] = {{17.5, 18},
                                          {18.5, 18},
                                          {-2.5, -2},
                                          {2.51, 3},
                                          {1e38, 1'000'000'000},
                                          {-kInfinity, -1'000'000'000},
                                          {std::numeric_limits<double>::quiet_NaN(), 0}};
  for (const auto& [value, whole] : cases) EXPECT_EQ(ToInt(value), whole) << value;
  EXPECT_EQ(FloorToInt(-0.1), -1);
  EXPECT_FLOAT_EQ(RoundToDecimals(-1.125F, 2), -1.12F);
}

TEST(Mask, LaysOutOneNumber) {
  const std::tuple<std::string_view, float, std::string_view> cases[] = {
      {"#####.##", 0.4F, "    0.40"},
      {"##.##", 2.675F, " 2.68"},
      {"###", 2.5F, "  3"},
      {"##.##", 99.999F, "%100.00"},
      {"##.##", -12.5F, "%-12.50"},
      {"#.##", -0.5F, "-.50"},
      {".##", 0.25F, ".25"},
      {"##.##", -0.001F, " 0.00"},
      {"##. x", 3, " 3. x"},
      {"No. ### <%>", 7, "No.   7 <%>"},
      {"#######.##", 836881.94F, " 836881.94"}};
  for (const auto& [mask, value, text] : cases) EXPECT_EQ(FormatMask(mask, value), text);
}

TEST(Mask, IsUsedAgainForFurtherValuesAndCutAtAnUnusedField) {
  EXPECT_EQ(FormatMask("<## ##.#>", 1, 2, 3), "< 1  2.0>< 3 ");
  EXPECT_EQ(FormatMask("\\  \\|\\  \\|", "MAINPATH", std::string("═")), "MAIN|═   |");
}

TEST(Numbers, NeverSpellInfinity) {
  EXPECT_THROW(FreeForm(kInfinity), ValueError);
  EXPECT_THROW(FormatMask("###", kInfinity - kInfinity), ValueError);
}

TEST(Limits, GiveTheReasonForARefusal) {
  EXPECT_EQ(Objection(0, kNotNegative), std::nullopt);
  EXPECT_EQ(Objection(-1, kNotNegative), "Must not be negative");
  EXPECT_EQ(Objection(0, kPositive), "Must be above 0");
  EXPECT_EQ(Objection(0.001F, Between(0.01F, 5)), "Must be at least .01");
  EXPECT_EQ(Objection(0, Between(1, 4)), "Must be at least 1");
  EXPECT_EQ(Objection(1e38F, kAnyValue), "Must be at most 1E+09");
  EXPECT_EQ(Objection(1.5F, WholeNumber(1, 10)), "Must be a whole number from 1 to 10");
}

}  // namespace
}  // namespace greenhouse
