#include "text/numbers.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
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

TEST(FreeForm, ShowsTheShortestDecimalOfAFigure) {
  const std::pair<float, std::string_view> cases[] = {{0, " 0 "},
                                                      {-0.0F, " 0 "},
                                                      {64, " 64 "},
                                                      {0.53F, " .53 "},
                                                      {-0.5F, "-.5 "},
                                                      {619.8F, " 619.8 "},
                                                      {1.0F / 3, " .33333334 "},
                                                      {9999999, " 9999999 "},
                                                      {1e7F, " 1E+07 "},
                                                      {12345678, " 1.2345678E+07 "},
                                                      {680931968, " 6.80932E+08 "},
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

TEST(Mask, ShowsTheDecimalThatASinglePrecisionFigureStandsFor) {
  // Each figure as single precision keeps it, and the decimal that it stands for.
  const std::tuple<std::string_view, float, std::string_view> cases[] = {
      {"##############.##", 680931968, "     680932000.00"},
      {"##########.#", 836899968, " 836900000.0"},  // 836900000 is a tie that goes to it
      {"##########", 2694967552, "2694967600"},
      {"##########.#", 123456792, " 123456790.0"},
      {"########", 12111391, "12111391"},
      {"########.##", 80018384, "80018380.00"},  // a tie that goes to the even neighbour
      {"###.##", 2.675F, "  2.68"},              // kept as 2.67499995
      {"#####.##", 0.1F, "    0.10"}};
  for (const auto& [mask, value, text] : cases) EXPECT_EQ(FormatMask(mask, value), text) << text;
}

TEST(Mask, ANumberTooWideForItsFieldTakesTheBlanksBeforeIt) {
  // All but one of the mask's blanks before the field, so that the point stays in its column.
  const std::tuple<std::string_view, float, std::string_view> cases[] = {
      {"A  ######", 1618270, "A 1618270"},
      {"A   ######", 1618270, "A  1618270"},
      {"A ######", 1618270, "A  2E+06"},  // no blank to spare
      {"######", 1618270, " 2E+06"},      // none at the start of the mask
      {"|  ########.##", 110731832, "| 110731830.00"},
      {"|  ########.##", -158980672, "| -158980670.0"},
      {"|  ########.##", 80018384, "|  80018380.00"}};
  for (const auto& [mask, value, text] : cases) EXPECT_EQ(FormatMask(mask, value), text) << text;
  EXPECT_EQ(FormatMask("\\  \\  ######   ######", "OCT", 1618270, 1719400),
            "OCT  1618270  1719400");
  EXPECT_EQ(FormatMaskInFull("A  ######", 1618270.0F), "A  %1618270");
}

TEST(MaskTable, KeepsThePointsOfAColumnInLine) {
  // Kept as 110731832, 80018384 and -158980672, and shown as 110731830, 80018380, -158980670:
  // the last keeps one decimal in its eleven places and one blank, and so does its column.
  MaskTable table;
  table.Add("year ##  ########.## |", 1, 110731832.0F);
  table.Add("year ##  ########.## |", 2, 80018384.0F);
  table.Add("year ##  ########.## |", 3, -158980672.0F);
  table.Add("total    ########.## | ####.##", 32.5F, 1.25F);  // points in line with the years'
  EXPECT_THAT(table.Lines(),
              testing::ElementsAre("year  1  110731830.0 |", "year  2   80018380.0 |",
                                   "year  3 -158980670.0 |", "total           32.5 |    1.25"));
  // A value that keeps no decimal in any form takes an exponent and leaves its column as it was.
  MaskTable exponent;
  exponent.Add("|  ####.##", 1.5F);
  exponent.Add("|  ####.##", 123456789.0F);
  EXPECT_THAT(exponent.Lines(), testing::ElementsAre("|     1.50", "| 1.23E+08"));
}

TEST(ShownSum, IsTheSumOfTheDecimalsOfTheParts) {
  // Single precision adds 672000000 and 8932000 to 680931968, and .1 and .2 to .3 plus 1E-08.
  EXPECT_EQ(ShownSum(std::array{672000000.0F, 8932000.0F}), Decimal::Of(680932000));
  EXPECT_EQ(ShownSum(std::array{0.1F, 0.2F}), *Decimal::Parse(".3"));
  // Their sum in single precision, 836881.9375, stands for 836881.94.
  EXPECT_EQ(FormatMask("########.##", ShownSum(std::array{800000.5F, 36881.45F})), "  836881.95");
  EXPECT_THROW(ShownSum(std::array{3e38F, 1e-30F}), ValueError);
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
      {123456789, 10, "123456789"},
      {123456789, 8, "1.23E+08"},
      {958400400, 9, "958400400"},
      {-999999999, 9, "-1.00E+09"},
      {1234567.8, 6, "1E+06"},
      {1234.5678, 6, "1234.6"},
      {0.000123456, 6, ".00012"},
      {12, 1, "%"},
      {12345678, 12, "12345678"},
      {0.00000717, 6, "7E-06"},
      {-0.0000001234567, 13, "-1.234567E-07"},
      {0.0000009876543, 12, "9.876543E-07"},
      {0.0000009876543, 11, "9.87654E-07"}};
  for (const auto& [value, width, text] : cases) {
    EXPECT_EQ(NumberTextWithin(value, width), text) << value << " in " << width;
  }
  EXPECT_EQ(FreeFormWithin(123456789, 12), " 123456789 ");
  EXPECT_EQ(FreeFormWithin(-123456789, 12), "-123456789 ");
  EXPECT_EQ(FreeFormWithin(123456789, 10), " 1.23E+08 ");
  EXPECT_EQ(NumberTextWithin(1234.96F, 6), "1235.0");
  EXPECT_EQ(NumberTextWithin(2.0242943e-26F, 7), "2.0E-26");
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
      ASSERT_LE(std::abs(shown.Value - value), shown.HalfUnit * 1.000001 + std::abs(value) * 1e-14)
          << value << " " << text;

      const std::string mask = std::string(width - 3, '#') + ".##";
      const std::string field = FormatMask(mask, value);
      ASSERT_EQ(std::ssize(field), width) << value << " " << mask;
      // Rounded to the last digit shown, and never more finely than the mask's decimals.
      const Shown in_field = ReadShown(std::string(Trim(field)));
      const double half_unit = std::max(in_field.HalfUnit, 0.005);
      // A double stands for its decimal of fifteen digits, which is rounded in its turn.
      ASSERT_LE(std::abs(in_field.Value - value), half_unit * 1.000001 + std::abs(value) * 1e-14)
          << field;
    }
  }
}

/// The shortest digits that read back as the figure, by the standard library: "1.2345679e+08".
std::string ShortestScientific(float value) {
  std::array<char, 32> buffer{};
  const auto end =
      std::to_chars(buffer.begin(), buffer.end(), value, std::chars_format::scientific).ptr;
  return {buffer.data(), end};
}

float ReadSingle(const std::string& text) { return std::strtof(text.c_str(), nullptr); }

TEST(NumberTextWithin, RandomFiguresReadBackOrKeepAllTheDigitsThatFit) {
  std::mt19937 random(29);
  std::uniform_int_distribution<std::uint32_t> bits(0, 0x7F7FFFFF);  // every finite magnitude
  for (int trial = 0; trial < 20000; ++trial) {
    std::uint32_t pattern = bits(random);
    if (trial % 2 != 0) pattern |= 0x80000000;
    const float value = std::bit_cast<float>(pattern);
    const int width = 3 + trial % 14;
    const std::string text = NumberTextWithin(value, width);
    ASSERT_LE(std::ssize(text), width) << value;
    if (text == std::string(width, '%')) continue;
    const std::string shortest = ShortestScientific(value);
    const std::size_t mark = shortest.find('e');
    const int digits = static_cast<int>(std::ranges::count_if(
        shortest.substr(0, mark), [](char c) { return c >= '0' && c <= '9'; }));
    // Rounded from the shortest digits to those shown, never showing others.
    const Shown shown = ReadShown(text);
    const double nearest = std::stod(shortest);
    ASSERT_LE(std::abs(shown.Value - nearest), shown.HalfUnit * 1.000001)
        << shortest << " " << text;
    const int leading = std::stoi(shortest.substr(mark + 1));
    const std::string exact = shortest.substr(0, mark);                       // d.ddd, or d alone
    const int plain_width = (value < 0 ? 1 : 0) + std::max(leading + 1, 0) +  // whole digits
                            std::max(digits - leading - 1, 0) + (digits - leading - 1 > 0 ? 1 : 0) +
                            (leading < 0 ? -leading - 1 : 0);  // zeros after the point
    const int exponent_width =
        (value < 0 ? 1 : 0) + digits + (digits > 1 ? 1 : 0) + (std::abs(leading) >= 100 ? 5 : 4);
    if (std::min(plain_width, exponent_width) <= width) {
      ASSERT_EQ(ReadSingle(text), value) << shortest << " in " << width << ": " << text;
    } else {
      // One digit more would not have fitted.
      ASSERT_GE(std::ssize(text), width - 1) << shortest << " in " << width << ": " << text;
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
  EXPECT_EQ(Objection(1e38F, kAnyValue), "Must be at most 1000000000");
  EXPECT_EQ(Objection(1.5F, WholeNumber(1, 10)), "Must be a whole number from 1 to 10");
}

}  // namespace
}  // namespace greenhouse
