/*
 * Drives the shared screen code with a scripted console: the keys of a test are queued up front,
 * the code under test consumes them, and the test then looks at screen rows, the transcript, the
 * beeps and the variables that were edited. The order of keys in a script is therefore part of
 * each expectation, since a refused answer makes the same question take the next line. The last
 * test reads tile numbers from the drawn picture instead of text.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <random>
#include <regex>

#include "common/header_box.h"
#include "common/layout_pictures.h"
#include "common/menus.h"
#include "common/value_entry.h"
#include "common/value_menu.h"
#include "support/scripted_console.h"
#include "text/errors.h"

namespace greenhouse {
namespace {

using testing::HasSubstr;

// Halves round to the even column, for each line on its own. The rule of 33 starts at 39 - 33 / 2
// = 22.5, so 22, and "odd" at 39 - 3 / 2 = 37.5, so 38. That is why the rule has 3 blanks before
// it and 5 after it, while "odd" has 19 on both sides.
TEST(HeaderBox, CentresItselfAndItsLinesOnEvenNeighbours) {
  ScriptedConsole console;
  const HeaderBox box = DrawHeaderBox(console, {Rule(33), "odd"}, {.Row = 2});
  EXPECT_EQ(box.Column, 18);  // 39 - 41 / 2 = 18.5
  EXPECT_EQ(box.RowBelow, 8);
  EXPECT_EQ(console.Row(2), Blanks(17) + Repeat("▄", 43));
  EXPECT_EQ(console.Row(4), Blanks(17) + "▌   " + Rule(33) + "     ▐");
  EXPECT_EQ(console.Row(5), Blanks(17) + "▌" + Blanks(19) + "odd" + Blanks(19) + "▐");
  EXPECT_EQ(console.Row(7), Blanks(17) + Repeat("▀", 43));
}

TEST(DoubleLineFrame, DrawsOnlyItsEdgesFromCornerToCorner) {
  ScriptedConsole console;
  for (int row = 2; row <= 6; ++row) console.PrintAt(row, 1, Repeat("x", 12));
  // Top row 3, bottom row 5, left column 4 and width 6, which puts the right edge in column 9. The
  // rows are filled with x beforehand so that a frame that cleared its inside or touched a
  // neighbouring row would show.
  DrawDoubleLineFrame(console, 3, 5, 4, 6);
  EXPECT_EQ(console.Row(2), "xxxxxxxxxxxx");
  EXPECT_EQ(console.Row(3), "xxx╔════╗xxx");
  EXPECT_EQ(console.Row(4), "xxx║xxxx║xxx");
  EXPECT_EQ(console.Row(5), "xxx╚════╝xxx");
  EXPECT_EQ(console.Row(6), "xxxxxxxxxxxx");
}

TEST(TitleScreen, CanInsistOnEnter) {
  // With NeedsEnter set, the letter, the space and Esc must be consumed without closing the
  // screen; the script is used up only if the screen waits for the final Enter.
  ScriptedConsole console("x {Esc}\n");
  ShowTitleScreen(console, {.Lines = {"Title", Rule(46)}, .NeedsEnter = true});
  EXPECT_FALSE(console.KeysLeft());
}

TEST(MenuChoice, AsksAgainAboveTheHighestOption) {
  // Options past 9 are chosen by letter, so with 12 options C is the last, "d" is passed over and
  // a small "c" gives 12. With 6 options both "7" and "a" are passed over before "2" counts. A key
  // such as x or F1 that names no option gives 0.
  const std::tuple<int, std::string_view, int, std::string_view> cases[] = {
      {6, "7a2", 2, "Select one option <1: 6>"},
      {12, "dc", 12, "Select one option <1:C>"},
      {6, "x", 0, "<1: 6>"},
      {6, "{F1}", 0, "<1: 6>"}};
  for (const auto& [count, keys, choice, prompt] : cases) {
    ScriptedConsole console(keys);
    EXPECT_EQ(SelectMenuOption(console, count), choice) << keys;
    EXPECT_THAT(console.Row(22), HasSubstr(prompt));
  }
}

TEST(ValueList, KeepsTakesOrRefusesEachAnswer) {
  // Field a refuses "12abc" whole, then takes 12; b keeps its 2 on the empty line; c refuses "abc"
  // as no number and -1 as out of range, then takes .5. That makes three beeps.
  ScriptedConsole console("12abc\n12\n\nabc\n-1\n.5\n");
  float a = 1, b = 2, c = 3;
  EXPECT_TRUE(EditValueList(
      console, 5, 3, std::array{Field{"a: ", &a}, Field{"b: ", &b}, Field{"c: ", &c, kPositive}}));
  EXPECT_EQ(console.Row(5), "  a:  12");
  EXPECT_EQ(console.Row(6), "  b:  2");
  EXPECT_EQ(c, 0.5F);
  EXPECT_EQ(console.Beeps(), 3);
  EXPECT_THAT(console.Transcript(), HasSubstr("Must be a number in digits alone"));
  EXPECT_THAT(console.Transcript(), HasSubstr("Must be above 0"));
}

// One typed answer and its outcome for a field that starts at 5. A Taken of 5 beside an empty
// Refusal can mean either that 5 was typed or that nothing was.
struct TypedCase {
  Limits Range;
  std::string_view Typed;
  float Taken;               // what the field holds afterwards; it held 5
  std::string_view Refusal;  // empty where the answer is taken
};

// A refused answer is followed by an empty line, which keeps the value.
TEST(TypedNumber, IsTakenWholeOrRefusedWithWhatTheFieldWants) {
  constexpr Limits kWorkers = WholeNumber(1, 20);
  constexpr Limits kMonths = WholeNumber(0, 12);
  // The refusal depends on how the answer fails: "21" and "2.5" are numbers and get the range
  // alone, while "1,000" is not read as a number and also gets "in digits alone". "1e400" is
  // beyond double precision, yet it still counts as a number that is too large.
  const std::array<TypedCase, 30> cases = {{
      {kWorkers, "", 5, ""},
      {kWorkers, "12", 12, ""},
      {kWorkers, " 12 ", 12, ""},
      {kWorkers, "+12", 12, ""},
      {kWorkers, "1e1", 10, ""},
      {kWorkers, "2.0", 2, ""},
      {kWorkers, "20", 20, ""},
      {kWorkers, "21", 5, "Must be a whole number from 1 to 20"},
      {kWorkers, "0", 5, "Must be a whole number from 1 to 20"},
      {kWorkers, "2.5", 5, "Must be a whole number from 1 to 20"},
      {kWorkers, "1,000", 5, "Must be a whole number from 1 to 20 in digits alone"},
      {kWorkers, "Y", 5, "Must be a whole number from 1 to 20 in digits alone"},
      {kWorkers, "12 workers", 5, "Must be a whole number from 1 to 20 in digits alone"},
      {kMonths, "12", 12, ""},
      {kMonths, "13", 5, "Must be a whole number from 0 to 12"},
      {kNotNegative, ".5", 0.5F, ""},
      {kNotNegative, "5.", 5, ""},
      {kNotNegative, "1e3", 1000, ""},
      {kNotNegative, "1.5E-2", 0.015F, ""},
      {kNotNegative, "-5", 5, "Must not be negative"},
      {kNotNegative, "5%", 5, "Must be a number of 0 or more in digits alone"},
      {kNotNegative, "$50", 5, "Must be a number of 0 or more in digits alone"},
      {kNotNegative, "abc", 5, "Must be a number of 0 or more in digits alone"},
      {kNotNegative, "1 000", 5, "Must be a number of 0 or more in digits alone"},
      {kNotNegative, "1e", 5, "Must be a number of 0 or more in digits alone"},
      {kNotNegative, ".", 5, "Must be a number of 0 or more in digits alone"},
      {kAnyValue, "-5", -5, ""},
      {kAnyValue, "1e400", 5, "Must be at most 1000000000"},
      {kPositive, "0", 5, "Must be above 0"},
      {Between(0, 100), "100.5", 5, "Must be at most 100"},
  }};
  for (const TypedCase& typed : cases) {
    ScriptedConsole console(std::string(typed.Typed) + "\n\n");
    float value = 5;
    // An empty answer is not refused, but it is not taken either: EditNumber returns false without
    // a beep.
    const bool taken = typed.Refusal.empty() && !typed.Typed.empty();
    EXPECT_EQ(EditNumber(console, value, typed.Range), taken) << typed.Typed;
    EXPECT_EQ(value, typed.Taken) << typed.Typed;
    EXPECT_EQ(console.Beeps(), typed.Refusal.empty() ? 0 : 1) << typed.Typed;
    if (!typed.Refusal.empty()) {
      EXPECT_THAT(console.Transcript(), HasSubstr(typed.Refusal)) << typed.Typed;
    }
  }
}

// Compares EditNumber with an independent rule, a regular expression plus the limits, over 20,000
// short random answers. Return value, stored value and beep must all agree with that rule.
TEST(TypedNumber, RandomAnswersAreTakenExactlyWhenTheyAreNumbersWithinTheLimits) {
  const std::regex number(R"( *[+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]+)? *)");
  // Digits, point, signs, e and space can combine into numbers; a comma, $, % or Y makes the
  // answer invalid wherever it stands.
  constexpr std::string_view kKeys = "0123456789 .+-e,$%Y";
  const std::array<Limits, 4> kinds = {WholeNumber(1, 20), kNotNegative, Between(-5, 100),
                                       kPositive};
  // A fixed seed, so that a failing answer comes up again on the next run with the same library.
  std::mt19937 random(31);
  std::uniform_int_distribution<std::size_t> key(0, kKeys.size() - 1);
  std::uniform_int_distribution<int> length(1, 6);
  int taken = 0;
  for (int trial = 0; trial < 20000; ++trial) {
    std::string typed;
    for (int i = length(random); i > 0; --i) typed += kKeys[key(random)];
    const Limits& limits = kinds[trial % kinds.size()];
    ScriptedConsole console(typed + "\n\n");
    float value = 7.25F;
    const bool typed_in = EditNumber(console, value, limits);

    bool fits = std::regex_match(typed, number);
    // The pattern has to match first, because strtod alone would read "12$" as 12. The value is
    // narrowed to float before the limits are compared, as the field under test is a float.
    const auto typed_value = static_cast<float>(fits ? std::strtod(typed.c_str(), nullptr) : 0);
    fits = fits && typed_value >= limits.Min && typed_value <= limits.Max &&
           (!limits.Whole || std::floor(typed_value) == typed_value);
    ASSERT_EQ(typed_in, fits) << '"' << typed << '"';
    ASSERT_EQ(value, fits ? typed_value : 7.25F) << '"' << typed << '"';
    // An answer of spaces alone counts as empty: it keeps the value without a beep, though the
    // pattern does not match it.
    ASSERT_EQ(console.Beeps(), fits || Trim(typed).empty() ? 0 : 1) << '"' << typed << '"';
    taken += fits ? 1 : 0;
  }
  // Guards the test itself: with few valid answers the loop would exercise little but refusals.
  EXPECT_GT(taken, 1000);
}

TEST(TypedNumber, AMoneyFigureKeepsEveryTypedDigitAndIsHeldToItsLimitsAsTyped) {
  ScriptedConsole console("1,399.99\n139999.99\n1000000000.01\n999999999.99\n-.01\n\n");
  double budget = 350000;
  EXPECT_TRUE(EditNumber(console, budget, Between(0, 1e9F)));
  // Exact equality is intended. The nearest float is 139999.984375, so a figure that passed
  // through single precision on its way would fail here.
  EXPECT_EQ(budget, 139999.99);
  EXPECT_THAT(console.Transcript(), HasSubstr("Must be a number of 0 or more in digits alone"));
  // In single precision the first is 1E+09 and the second 1E+09 too.
  EXPECT_TRUE(EditNumber(console, budget, Between(0, 1e9F)));
  EXPECT_EQ(budget, 999999999.99);
  EXPECT_THAT(console.Transcript(), HasSubstr("Must be at most 1000000000"));
  // -.01 is refused and the empty line then keeps the budget, hence false. With the comma and the
  // figure a cent above the limit, this is the third beep.
  EXPECT_FALSE(EditNumber(console, budget, Between(0, 1e9F)));
  EXPECT_THAT(console.Transcript(), HasSubstr("Must not be negative"));
  EXPECT_EQ(console.Beeps(), 3);
}

TEST(TypedNumber, WordsAreTakenInAnyCapitalsAndNamedInTheRefusal) {
  // Blanks around a word and its capitals do not matter, but the word must match whole: "*x" is
  // refused although it begins with "*".
  ScriptedConsole console(" q \n*x\n**\n");
  EXPECT_EQ(AskNumberOrWord(console, kAnyValue, {"Q"}).Word, "Q");
  const Answer answer = AskNumberOrWord(console, WholeNumber(1, 12), {"*", "**"});
  EXPECT_EQ(answer.Word, "**");
  EXPECT_EQ(answer.Number, std::nullopt);
  EXPECT_THAT(console.Transcript(),
              HasSubstr("Must be a whole number from 1 to 12 in digits alone, or * or **"));

  // Two more answers are queued for a new question. "no" comes back in the spelling of the list,
  // and the refusal of "x" offers only Y and N, leaving out the longer forms. Once an answer is
  // taken the notice is blank again.
  console.Type("x\nno\n");
  EXPECT_EQ(AskNumberOrWord(console, kPositive, {"Y", "YES", "N", "NO"}).Word, "NO");
  EXPECT_EQ(console.Notice(), "");
  EXPECT_THAT(console.Transcript(),
              HasSubstr("Must be a number above 0 in digits alone, or Y or N\n"));
}

TEST(ValueMenu, TypesValuesAndOpensDetails) {
  // A menu key acts without Enter; the line after it is the answer for an item that has a value.
  // The first run is thus 1 with "*", 2, 1 with an empty line, and 0. The second is 1 with
  // -.1234567, 1 with 1.234567e-9, and 0.
  ScriptedConsole console(
      "1*\n"
      "2"
      "1\n"
      "0"
      "1-.1234567\n11.234567e-9\n0");
  float value = 5;
  std::string calls;
  const std::array items = {ValueMenuItem{"1. value", &value, kAnyValue,
                                          [&] { calls += "detail "; }, [&] { calls += "change "; }},
                            ValueMenuItem{.Label = "2. page", .Detail = [&] { calls += "page "; }}};
  const ValueMenu menu = {.DrawHeader = [&] { console.Clear(); }, .Items = items};

  // False means that no value changed: opening a detail or keeping the old value by an empty line
  // does not count, and OnChange is not called for either.
  EXPECT_FALSE(RunValueMenu(console, menu));
  EXPECT_EQ(console.Row(12), Blanks(34) + Fit("1. value", 35) + " 5");
  EXPECT_TRUE(RunValueMenu(console, menu));
  EXPECT_EQ(calls, "detail page change change ");
  EXPECT_THAT(console.Row(12), testing::EndsWith(" 1.234567E-09"));
}

TEST(ValueMenu, AStarIsAnAnswerOnlyWhereThereIsADetail) {
  // After item 2 refuses "*", the question stays open, so the "3" that follows is its answer and
  // not a menu key.
  ScriptedConsole console(
      "1\n"
      "1*\n"
      "17\n"
      "2*\n"
      "3\n"
      "0");
  float value = 5;
  float other = 1;
  std::string calls;
  const std::array items = {ValueMenuItem{.Label = "1. value",
                                          .Value = &value,
                                          .Detail = [&] { calls += "detail "; },
                                          .OnChange = [&] { calls += "change "; },
                                          .AfterAnswer = [&] { calls += "after "; }},
                            ValueMenuItem{.Label = "2. other", .Value = &other}};
  EXPECT_TRUE(RunValueMenu(console, {.DrawHeader = [&] { console.Clear(); }, .Items = items}));
  // AfterAnswer follows an empty answer, a star and a new value alike, and comes after Detail or
  // OnChange.
  EXPECT_EQ(calls, "after detail after change after ");
  EXPECT_EQ(value, 7);
  EXPECT_EQ(other, 3);
  EXPECT_EQ(console.Beeps(), 1);
  EXPECT_THAT(console.Transcript(), HasSubstr("Must be a number in digits alone"));
}

TEST(ValueMenu, AsksAgainForANumberThatItsCheckRefuses) {
  // The first 1 picks the item; 3 is within the limits but fails the check, so 4 answers the same
  // question and 0 leaves the menu.
  ScriptedConsole console("13\n4\n0");
  float value = 5;
  const std::array items = {ValueMenuItem{
      .Label = "1. even", .Value = &value, .Check = [](float number) -> std::optional<std::string> {
        if (static_cast<int>(number) % 2 == 0) return std::nullopt;
        return "Must be even";
      }}};
  EXPECT_TRUE(RunValueMenu(console, {.DrawHeader = [&] { console.Clear(); }, .Items = items}));
  EXPECT_EQ(value, 4);
  EXPECT_THAT(console.Transcript(), HasSubstr("Must be even"));
}

TEST(ReadNumber, TakesNothingButANumber) {
  // "12abc" is rejected as a whole rather than read as its leading 12; the message in the
  // transcript tells the two apart.
  ScriptedConsole console("12abc\n12\n\n");
  EXPECT_EQ(ReadNumber(console, kAnyValue), 12);
  EXPECT_THAT(console.Transcript(), HasSubstr("Redo from start"));
  EXPECT_EQ(ReadNumber(console, kAnyValue), 0);  // An empty line reads as 0.
}

TEST(QuitSaver, SendsTheUserBackOnceAfterAFailedSave) {
  ScriptedConsole console("  ");
  const auto fail = [] { throw FileError("Disk full", "A.DFT"); };
  QuitSaver quit;
  EXPECT_EQ(quit.SaveAndQuit(console, fail), std::nullopt);
  EXPECT_THAT(console.Transcript(), HasSubstr("Disk full: A.DFT"));
  // Saves through a copy, so that the original still remembers exactly one failure for the next
  // line. A save that succeeds gives 0, and a second failure gives 1 instead of sending the user
  // back again.
  EXPECT_EQ(QuitSaver(quit).SaveAndQuit(console, [] {}), 0);
  EXPECT_EQ(quit.SaveAndQuit(console, fail), 1);
}

TEST(LayoutPictures, KeepEachFillInItsOwnArea) {
  for (const bool monochrome : {false, true}) {
    ScriptedConsole console;
    DrawLayoutTypePictures(console, {.Monochrome = monochrome});
    const Graphics& graphics = *console.Picture();
    // Turns a point in the picture's own coordinates into a pixel and returns the number of the
    // tile it was filled with, 0 where there is no fill.
    const auto tile_at = [&](float x, float y) {
      const Pixel pixel = graphics.ToPixel({x, y});
      return graphics.Dots().At(pixel.X, pixel.Y).TileNumber;
    };
    // The tile numbers are sampled from the legend rather than written out, so the test holds for
    // both displays. They must differ, or the points below could not tell a growing area from a
    // main path.
    const int growing = tile_at(1.5F, -0.7F);  // From the legend.
    const int mainpath = tile_at(23, -0.7F);
    ASSERT_NE(growing, mainpath);

    // Points inside growing areas, on main paths and in places that stay unfilled; a fill that
    // leaked through a gap in an outline would change one of the latter.
    const std::tuple<float, float, int> cases[] = {{14, 17, growing},
                                                   {14, 13, growing},
                                                   {14, 3, growing},
                                                   {34, 13, growing},
                                                   {37, 7, growing},
                                                   {28, 3, growing},
                                                   {14, 15, mainpath},
                                                   {14, 7.5, mainpath},
                                                   {30, 17.75, mainpath},
                                                   {30, 12.25, mainpath},
                                                   {37, 5, mainpath},
                                                   {16, 15, 0},
                                                   {16, 5, 0},
                                                   {36, 15, 0},
                                                   {30, 5, 0},
                                                   {10, 11.5, 0},
                                                   {21, 5, 0}};
    for (const auto& [x, y, tile] : cases) EXPECT_EQ(tile_at(x, y), tile) << x << ", " << y;
  }
}

}  // namespace
}  // namespace greenhouse
