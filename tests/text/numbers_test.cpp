#include "text/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <regex>

#include "text/errors.h"
#include "text/limits.h"
#include "text/mask.h"
#include "text/strings.h"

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
      {"#.##", -0.5F, "-.50"},
      {".##", 0.25F, ".25"},
      {"##.##", -0.001F, " 0.00"},
      {"##. x", 3, " 3. x"},
      {"No. ### <%>", 7, "No.   7 <%>"},
      {"#######.##", 836881.94F, " 836881.94"}};
  for (const auto& [mask, value, text] : cases) EXPECT_EQ(FormatMask(mask, value), text);
}

TEST(Mask, ANumberTooWideForItsFieldIsShownWithFewerDigitsInItsWidth) {
  const std::tuple<std::string_view, double, std::string_view> cases[] = {
      {"##.##", 99.999, "100.0"},
      {"##.##", -12.5, "-12.5"},
      {"########.##", 1e9, " 1000000000"},
      {"########.##", -1e9, "-1000000000"},
      {"########.##", 1.5e10, "15000000000"},
      {"#######.##", 9999999.996, "10000000.0"},
      {"####.##", 123456789, "1.2E+08"},
      {"######", -123456, "-1E+05"},
      {"#####", -123456, "%%%%%"},
      {"###", 12345, "%%%"}};
  for (const auto& [mask, value, text] : cases) EXPECT_EQ(FormatMask(mask, value), text) << text;
  // A file that is read back keeps every digit.
  EXPECT_EQ(FormatMaskInFull("##.##", 99.999F), "%100.00");
  EXPECT_EQ(FormatMaskInFull("##.## ##", -12.5F, 1), "%-12.50  1");
}

TEST(NumberTextWithin, GivesUpDigitsFromTheEnd) {
  const std::tuple<double, int, std::string_view> cases[] = {
      {123456789, 10, "1.2346E+08"},
      {958400400, 9, "9.584E+08"},
      {-999999999, 9, "-1E+09"},
      {1234567.8, 6, "1E+06"},
      {1234.5678, 6, "1234.6"},
      {0.000123456, 6, ".00012"},
      {12, 1, "%"},
      {12345678, 12, "1.234568E+07"},
      {0.00000717, 6, "7E-06"},
      {-0.0000001234567, 13, "-1.234567E-07"},
      {0.0000009876543, 12, "9.876543E-07"},
      {0.0000009876543, 11, "9.87654E-07"}};
  for (const auto& [value, width, text] : cases) {
    EXPECT_EQ(NumberTextWithin(value, width), text) << value << " in " << width;
  }
  EXPECT_EQ(FreeFormWithin(123456789, 12), " 1.2346E+08 ");
  EXPECT_EQ(FreeFormWithin(-123456789, 12), "-1.2346E+08 ");
  EXPECT_EQ(FreeFormWithin(64, 12), " 64 ");
}

/// What a shortened text stands for: its value, and half a unit of its last digit.
struct Shown {
  double Value;
  double HalfUnit;
};

Shown ReadShown(const std::string& text) {
  const std::size_t mark = text.find('E');
  const std::string mantissa = text.substr(0, mark);
  const int exponent = mark == std::string::npos ? 0 : std::stoi(text.substr(mark + 1));
  const std::size_t point = mantissa.find('.');
  const int decimals =
      point == std::string::npos ? 0 : static_cast<int>(mantissa.size() - point - 1);
  return {.Value = std::stod(text), .HalfUnit = 0.5 * std::pow(10.0, exponent - decimals)};
}

TEST(NumberTextWithin, RandomValuesFitAndStayTrue) {
  std::mt19937 random(21);
  // 1E+07 to 1E+09, then from tiny to beyond the largest input.
  for (const auto& [lowest, highest] : {std::pair(7, 9), std::pair(-9, 12)}) {
    std::uniform_real_distribution<double> magnitude(lowest, highest);
    for (int trial = 0; trial < 20000; ++trial) {
      const double value = (trial % 2 == 0 ? 1 : -1) * std::pow(10.0, magnitude(random));
      const int width = 6 + trial % 9;
      const std::string text = NumberTextWithin(value, width);
      ASSERT_LE(std::ssize(text), width) << value;
      const Shown shown = ReadShown(text);
      ASSERT_LE(std::abs(shown.Value - value), shown.HalfUnit * 1.000001) << value << " " << text;

      const std::string mask = std::string(width - 3, '#') + ".##";
      const std::string field = FormatMask(mask, value);
      ASSERT_EQ(std::ssize(field), width) << value << " " << mask;
      // Rounded to the last digit shown, and never more finely than the mask's decimals.
      const Shown in_field = ReadShown(std::string(Trim(field)));
      const double half_unit = std::max(in_field.HalfUnit, 0.005);
      ASSERT_LE(std::abs(in_field.Value - value), half_unit * 1.000001) << field;
    }
  }
}

TEST(ParseNumber, RandomTypingIsANumberExactlyWhenItIsWrittenAsOne) {
  // What a typed number may be, written apart from the reader: blanks, a sign, digits with one
  // point, and an exponent of E or of D (the letter of double precision).
  const std::regex number(R"([ \t]*[+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([eEdD][+-]?[0-9]+)?[ \t]*)");
  constexpr std::string_view kKeys = "0123456789 .+-eEdD,$%xY";
  std::mt19937 random(27);
  std::uniform_int_distribution<std::size_t> key(0, kKeys.size() - 1);
  std::uniform_int_distribution<int> length(0, 8);
  int numbers = 0;
  for (int trial = 0; trial < 200000; ++trial) {
    std::string typed;
    for (int i = length(random); i > 0; --i) typed += kKeys[key(random)];
    const std::optional<double> value = ParseNumber(typed);
    ASSERT_EQ(value.has_value(), std::regex_match(typed, number)) << '"' << typed << '"';
    if (!value) continue;
    ++numbers;
    std::string c_form = typed;
    for (char& c : c_form) c = c == 'd' || c == 'D' ? 'e' : c;
    ASSERT_EQ(*value, std::strtod(c_form.c_str(), nullptr)) << typed;
  }
  EXPECT_GT(numbers, 1000);  // The trials reach both sides.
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
