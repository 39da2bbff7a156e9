#include <gmock/gmock.h>

#include <cmath>
#include <random>

#include "device_comparison/device_data.h"
#include "device_comparison/main_menu.h"
#include "support/bad_input.h"
#include "support/chart_reading.h"
#include "support/test_pc.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace greenhouse::device_comparison {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// From the main menu into the BASE and YOUR sub-menus and their screens.
const std::string kBaseLayout = "11";
const std::string kBaseDevice = "12";
const std::string kBackToTheMainMenu = "00";
const std::string kTablesOnScreenAndPrinter =
    "59"
    "2\n"
    "c"
    "2\n"
    "0";

class DeviceComparison : public testing::Test {
 protected:
  /// Starts the program, passes its title screen and types the keys.
  std::optional<int> Run(const std::string& keys) { return pc_.Run(RunDeviceModule, " " + keys); }

  std::string Row(int row) const { return pc_.Console.Row(row); }
  const std::string& Transcript() const { return pc_.Console.Transcript(); }
  std::string Constants() const { return pc_.Folder.ReadText(kConstantsFileName); }

  TestPc pc_;
};

TEST_F(DeviceComparison, QuitSavesTheConstantsOnlyAfterAChange) {
  // Each script ends in the main menu; a rewrite of the starter file would look the same, so the
  // file is given another layout first.
  const std::string loose = [&] {
    std::string text = Constants();
    text.replace(text.find("     30.0000"), 12, "30");
    return text;
  }();
  const std::pair<std::string, bool> cases[] = {
      {"", false},
      {kBaseLayout + "1\n" + kBackToTheMainMenu, false},
      {"3  ", false},
      {kBaseLayout + "133\n" + kBackToTheMainMenu, true},
      {kBaseLayout + "2*\ny60\n " + kBackToTheMainMenu, true},
      {kBaseLayout + "1*\n\n\n " + kBackToTheMainMenu, false},
      {kBaseLayout + "1*\n11\n\n " + kBackToTheMainMenu, true},
      {kBaseDevice + "7*\ne4s\n\n\n\n" + kBackToTheMainMenu, true},
      {kBaseDevice + "7*\nd1\n" + kBackToTheMainMenu, true},
      {kBaseDevice + "7*\ne1q\n" + kBackToTheMainMenu, false},
      // A speed has no detail: "*" is refused, and the empty line keeps the speed.
      {kBaseDevice + "1*\n\n" + kBackToTheMainMenu, false},
      {"5a3\n0", true},
  };
  for (const auto& [keys, saves] : cases) {
    pc_.Folder.WriteText(kConstantsFileName, loose);
    EXPECT_EQ(Run(keys + "6"), 0) << keys;
    EXPECT_EQ(Constants() != loose, saves) << keys;
  }
}

TEST_F(DeviceComparison, WorksOutTheDistancesFromTheQuestions) {
  Run(kBaseLayout + "1*\n50\n\n " + "2*\nn4\n20\n30\n0\n40\n50\n " + "3*\nn2\n10\n4\n6\n2\n");
  EXPECT_THAT(Transcript(),
              HasSubstr("\nAverage Transport Distance in Mainpath is    17.50 <meter>\n"));
  EXPECT_THAT(Transcript(), HasSubstr("Must be above 0"));  // The length 0.
  EXPECT_EQ(Row(12), "Average Transport Distance in Aisle is     4.33 <meter>");
}

TEST_F(DeviceComparison, SavesTheDistancesOfTheQuestions) {
  Run(kBaseLayout + "1*\n50\n\n " + "2*\nn4\n20\n30\n40\n50\n " + "3*\nn2\n10\n4\n6\n2\n " +
      kBackToTheMainMenu + "6");
  const std::string saved = Constants();
  // The shed is the mean of 50 and 20.
  EXPECT_THAT(saved, StartsWith("     35.0000       17.5000        4.3333\n"));
  EXPECT_THAT(saved, HasSubstr("\n     50.0000       20.0000\n"));
}

TEST_F(DeviceComparison, EditsARowOfTheRelocationTable) {
  Run(kBaseDevice +
      "7*\ne9"
      "5x"
      "m"
      "ab,c\n"
      "\n"
      "v\n"
      "1.25\n");
  EXPECT_THAT(Transcript(), HasSubstr("The table has rows 1 to 7"));
  EXPECT_THAT(Transcript(), HasSubstr("S, M, B, Q or Enter"));
  EXPECT_THAT(pc_.Launcher.Started, testing::ElementsAre("list S_E_DEV.TXT"));
  EXPECT_EQ(Row(15), "          5. MAINPATH      AB,C                   1.25 CMIN/POT");
  EXPECT_EQ(Row(19), "              SUM.                                3.25 CMIN/POT");
}

TEST_F(DeviceComparison, TheTableGivesTheRelocationTime) {
  Run(kBaseDevice + "7*\nd2\n");
  EXPECT_THAT(Row(18), EndsWith("(* detail)   1.2"));
}

/// The rows of the names in the box (rows 4 to 20, from column 12, but for the lines of the
/// estimate with their colons), from the top; 0 for a name that the box does not show once.
std::vector<int> RowsOfNames(const Screen& screen, const std::vector<std::string>& names) {
  std::vector<int> rows;
  for (const std::string& name : names) {
    std::vector<WordOnScreen> places = FindWord(screen, name);
    std::erase_if(places, [&](const WordOnScreen& place) {
      return place.Row < 4 || place.Row > 20 || place.Column < 12 ||
             RowText(screen, place.Row).find(':') != std::string::npos;
    });
    rows.push_back(places.size() == 1 ? places[0].Row : 0);
  }
  return rows;
}

TEST_F(DeviceComparison, ShowsTheLabourSavingChartWithItsLabelledCurves) {
  Run("3");
  ASSERT_NE(pc_.Console.Picture(), nullptr);
  EXPECT_EQ(pc_.Console.Picture()->Mode(), GraphicsMode::kSixteenColour);
  EXPECT_THAT(Row(3), testing::StartsWith("         Wages, <$/hr>   "));
  // Every curve is named, wages of 6 to 14 $/hr; at 40 x 10 000 pots they earn 3.9 to 9.2 $/m2,
  // the higher wage the more, so their names read downward from 14 to 6, each on a row of its own.
  const std::vector<int> rows = RowsOfNames(pc_.Console, {"14", "12", "10", "8", "6"});
  EXPECT_TRUE(std::ranges::is_sorted(rows) && rows.front() > 3 && rows.back() < 21 &&
              std::ranges::adjacent_find(rows) == rows.end())
      << testing::PrintToString(rows) << "\n"
      << pc_.Console.Text();
  // The estimate stands whole where no curve and not the mark at 20 x 10 000 pots runs through it:
  // the curves and the mark leave no room for it in the box, so it stands above it.
  const std::vector<WordOnScreen> base = FindWord(pc_.Console, "BASE system:");
  ASSERT_EQ(base.size(), 1U) << pc_.Console.Text();
  EXPECT_THAT(Row(base[0].Row + 1), testing::HasSubstr("Wages      :  9  <$/hr>"));
  EXPECT_THAT(Row(base[0].Row + 2), testing::HasSubstr("Production :  200000  <pots/year>"));
  EXPECT_THAT(TextsOverDrawing(pc_.Console), testing::IsEmpty());
  EXPECT_EQ(Row(22), "          0             10             20             30             40");
}

TEST_F(DeviceComparison, ShowsThePayoffChartWithItsLabelledCurves) {
  Run("3 ");
  // Extra investments of 10 to 50 $/m2, each named once in the box.
  const std::vector<int> rows = RowsOfNames(pc_.Console, {"50", "40", "30", "20", "10"});
  EXPECT_EQ(std::ranges::count(rows, 0), 0) << pc_.Console.Text();
  EXPECT_THAT(TextsOverDrawing(pc_.Console), testing::IsEmpty());
  EXPECT_EQ(Row(23), "             % of increased production based on  200000  pots/year");
}

TEST_F(DeviceComparison, EveryCurveNameStandsWholeOnTheScreen) {
  // Production from 0 by .0001 and labour saving from 100 by 10: the curves cross only the top
  // edge, where the name of 12 $/hr was cut in two over the end of the row and the next.
  Run("52.0001\n3100\n410\n\n3");
  const std::vector<int> rows = RowsOfNames(pc_.Console, {"14", "12", "10", "8", "6"});
  for (int row = 1; row <= Screen::kRows; ++row) {
    EXPECT_NE(pc_.Console.CellAt(row, 80).Code, '1') << pc_.Console.Text();
    EXPECT_NE(pc_.Console.CellAt(row, 1).Code, '2') << pc_.Console.Text();
  }
  EXPECT_THAT(TextsOverDrawing(pc_.Console), testing::IsEmpty()) << pc_.Console.Text();
  // The axis ends at .000386 x 10 000 pots, and the curves start at 5: none of them shows, so none
  // is named.
  EXPECT_THAT(rows, testing::Each(0));
  EXPECT_FALSE(LegendNames(pc_.Console));
}

TEST_F(DeviceComparison, LongLabelsStayClearOfTheTicksAndTheBox) {
  // Labour saving from 1000.125 by 10: the box's left edge lies at pixel 80, in column 11, and its
  // major ticks reach back to pixel 72, in column 10; a label ends half a tick clear of the box,
  // in column 9 at the most, where "1000.125" ran over the ticks to the edge. Eight characters
  // do not fit beside the title down column 2 (rows 4 to 21), so the axis takes steps of its own
  // over its 3.5 intervals, 1000.125 to 1035.125: 10 from 1000 ends at 1035, short; 12 from 996
  // at 1038.
  Run("531000.125\n410\n\n3");
  EXPECT_EQ(Row(21), "      996");
  EXPECT_EQ(Row(16), " ,   1008");
  EXPECT_EQ(Row(11), " a   1020");
  EXPECT_EQ(Row(6), " b   1032");
  EXPECT_THAT(TextsOverDrawing(pc_.Console), testing::IsEmpty()) << pc_.Console.Text();
}

// Both charts of random axes and curve steps, in colour and in monochrome, read off the screen and
// the picture: nothing drawn through a text, and every name in the box or the legend a whole name
// of a curve, once. Wages run from 6 to 14 $/hr, extra investments from 10 to 50 $/m2.
TEST(DeviceCharts, RandomChartsKeepTheirNamesWholeAndClear) {
  std::mt19937 random(2029);
  const auto pick = [&](std::initializer_list<const char*> choices) {
    std::uniform_int_distribution<std::size_t> index(0, choices.size() - 1);
    return std::string(*(choices.begin() + index(random)));
  };
  for (int i = 0; i < 12; ++i) {
    const DisplayKind display = i % 2 == 0 ? DisplayKind::kEga : DisplayKind::kMonochrome;
    const std::string wage_step = pick({"2", "1", ".5"});
    const std::string investment_step = pick({"10", "5", "2.5"});
    const std::string settings = "51" + pick({"0", "5", "20"}) + "\n2" + pick({"5", "10", "20"}) +
                                 "\n3" + pick({"0", "2", "-3"}) + "\n4" + pick({"1", "3", ".2"}) +
                                 "\n5" + pick({"0", "10"}) + "\n6" + pick({"10", "20"}) + "\n7" +
                                 pick({"0", "1"}) + "\n8" + pick({"1", "2", "5"}) + "\na" +
                                 wage_step + "\nb" + investment_step + "\n\n";
    SCOPED_TRACE(settings);
    for (const bool payoff : {false, true}) {
      TestPc pc;
      pc.Adapter = display;
      pc.Run(RunDeviceModule, " " + settings + (payoff ? "3 " : "3"));
      ScriptedConsole& screen = pc.Console;
      ASSERT_NE(screen.Picture(), nullptr);
      EXPECT_THAT(TextsOverDrawing(screen), testing::IsEmpty()) << screen.Text();
      std::vector<std::string> names;
      const float step = std::stof(payoff ? investment_step : wage_step);
      for (float value = payoff ? 10 : 6; value <= (payoff ? 50 : 14); value += step) {
        names.push_back(NumberText(std::floor(value * 10) / 10));
      }
      // The legend's names, a run such as "50 to 30" read as each curve from one end to the other.
      std::vector<std::string> in_legend;
      for (const std::string& entry : LegendNames(screen).value_or(std::vector<std::string>{})) {
        const std::size_t to = entry.find(" to ");
        if (to == std::string::npos) {
          EXPECT_THAT(names, testing::Contains(entry)) << screen.Text();
          in_legend.push_back(entry);
          continue;
        }
        const float a = std::stof(entry);
        const float b = std::stof(entry.substr(to + 4));
        for (const std::string& name : names) {
          if (std::stof(name) >= std::min(a, b) && std::stof(name) <= std::max(a, b)) {
            in_legend.push_back(name);
          }
        }
      }
      for (const std::string& name : names) {
        const int in_box = RowsOfNames(screen, {name})[0] != 0 ? 1 : 0;
        EXPECT_LE(in_box + std::ranges::count(in_legend, name), 1) << name << "\n" << screen.Text();
      }
      // Each number in the box is a name; the lines of the estimate, with their colons, none.
      for (int row = 4; row <= 20; ++row) {
        if (screen.Row(row).find(':') != std::string::npos) continue;
        const std::string text = RowText(screen, row);
        for (std::size_t at = 0; (at = text.find_first_not_of(' ', at)) != std::string::npos;) {
          const std::size_t end = std::min(text.find(' ', at), text.size());
          const std::string word = text.substr(at, end - at);
          const bool in_box = at >= 11;  // From column 12, right of the labels.
          at = end;
          if (!in_box || word.find_first_not_of("0123456789.-") != std::string::npos) continue;
          EXPECT_THAT(names, testing::Contains(word)) << "row " << row << "\n" << screen.Text();
        }
      }
    }
  }
}

TEST_F(DeviceComparison, ChartsTakeTheModeOfAMonochromeDisplay) {
  pc_.Adapter = DisplayKind::kMonochrome;
  Run("3");
  ASSERT_NE(pc_.Console.Picture(), nullptr);
  EXPECT_EQ(pc_.Console.Picture()->Mode(), GraphicsMode::kMonochrome);
  // 9-pixel cells: 90 pixels between the ticks at the bottom, one per 10 000 pots. The first tick,
  // at pixel 80, lies in column 9 (pixels 72 to 80), and each label ends in its tick's column.
  EXPECT_EQ(Row(22), "        0        10        20        30        40        50");
}

TEST_F(DeviceComparison, ListsBothSweepsOnTheScreenAndThePrinter) {
  const std::string first_values =
      " .492        .591        .689        .788        .886        .985        1.083";
  Run(kTablesOnScreenAndPrinter + "3 " + "   y" + "  ");
  EXPECT_THAT(Transcript(), HasSubstr("\nPress <Enter> when printer is ready....\n"));
  EXPECT_THAT(Transcript(),
              HasSubstr("\n\n Wages=   6.00 $/hr ,  vary from (  5 to   40) x 10^4 pots/year\n"
                        " Labor saving as follow : <$/sq m>\n" +
                        first_values + "\n"));
  EXPECT_THAT(Transcript(), HasSubstr("\nDo you need Form Feed on your printer <Y/N>\n"));
  // Four curves of two lines each fit above row 16, and the fifth comes on a page of its own.
  EXPECT_THAT(Transcript(),
              HasSubstr("\n\n Extra.Invest.Cost= 10.00 $/sq m , Inc.Prod. vary from  0 to  80 %\n"
                        " Payoff years as follow : <years>\n"
                        " 4.642       1.862       1.165       .847        .666        .549 "));
  EXPECT_THAT(Transcript(),
              HasSubstr(" Payoff years as follow : <years>\n"
                        " 13.927      5.587       3.495       2.542       1.998       1.646 "));
  EXPECT_THAT(Transcript(), HasSubstr("\n\n Extra.Invest.Cost= 50.00 $/sq m ,"));
  EXPECT_THAT(Row(18), HasSubstr("6.   Quit"));

  const std::string printed = pc_.Folder.ReadBytes("LPT1.PRN");
  EXPECT_THAT(printed, HasSubstr("\n" + first_values + " \n"));
  EXPECT_THAT(printed, HasSubstr(" Wages=  14.00 $/hr"));
  EXPECT_THAT(printed, HasSubstr("\f\n Extra.Invest.Cost= 10.00"));
  EXPECT_THAT(printed, HasSubstr(" Extra.Invest.Cost= 50.00 $/sq m"));
}

TEST_F(DeviceComparison, ListsWagesDownwardAndPausesBeforeTheyScrollAway) {
  // Wages from 14 down to 6 $/hr: two curves of nine rows each fill the first page.
  Run("14"
      "514\n"
      "66\n"
      "00"
      "5a-2\n"
      "92\n"
      "0"
      "3");
  EXPECT_THAT(Row(2), StartsWith(" Wages=  14.00 $/hr"));
  EXPECT_THAT(Row(11), StartsWith(" Wages=  12.00 $/hr"));
}

TEST_F(DeviceComparison, PrintsTheTablesOfTheCharts) {
  Run("5c2\n0"
      "3 "
      " n"
      " ");
  EXPECT_THAT(Transcript(), HasSubstr("Do you need Form Feed on your printer <Y/N>"));
  const std::string printed = pc_.Folder.ReadBytes("LPT1.PRN");
  EXPECT_THAT(printed, HasSubstr("\n Wages=  14.00 $/hr ,  vary from (  5 to   40) x 10^4"));
  EXPECT_THAT(printed, HasSubstr("\n\n Extra.Invest.Cost= 10.00 $/sq m ,"));
  EXPECT_THAT(printed, Not(HasSubstr("\f")));
}

TEST(DeviceComparisonFormat, IsOneOrTwoAndNothingElse) {
  const std::pair<std::string, std::string> cases[] = {
      {"2\n", ""},
      {"1.5\n2\n", "Must be a whole number from 1 to 2"},
      {"3\n2\n", "Must be a whole number from 1 to 2"},
      {"2.\n", ""},
      {"text\n2\n", "Must be a whole number from 1 to 2 in digits alone"},
  };
  for (const auto& [answers, refusal] : cases) {
    TestPc pc;
    EXPECT_EQ(pc.Run(RunDeviceModule, " 59" + answers + "06"), 0) << answers;
    EXPECT_THAT(pc.Folder.ReadText(kConstantsFileName), HasSubstr("\n      2.0000        1.0000\n"))
        << answers;
    if (!refusal.empty()) {
      EXPECT_THAT(pc.Console.Transcript(), HasSubstr(refusal)) << answers;
    }
    EXPECT_EQ(pc.Console.Beeps(), refusal.empty() ? 0 : 1) << answers;
  }
}

TEST_F(DeviceComparison, RefusesASweepTooLongToShow) {
  Run("5a.001\n03");
  EXPECT_THAT(Transcript(), HasSubstr("wages; at most 200 can be shown"));
  EXPECT_EQ(pc_.Console.Picture(), nullptr);
  Run(" 5a0\n");
  EXPECT_THAT(Transcript(), HasSubstr("Must be at least 0.0001 up or down"));
}

TEST_F(DeviceComparison, MarksAnUndefinedPayoffInTheTable) {
  // YOUR system the same as the BASE one, and no repairs: nothing is saved, and the payoff at 0 %
  // of increased production never comes.
  std::string text = Constants();
  text.replace(text.find("      0.8000        0.8000        0.8000"), 40,
               "      0.5000        0.5000        0.5000");
  text.replace(text.find("      1.0000        1.0000        1.0000"), 40,
               "      0.7000        0.7000        0.7000");
  text.replace(text.find("     50.0000      120.0000"), 26, "     50.0000       50.0000");
  text.replace(text.find("        0.8000\n"), 14, "        0.0000");
  text.replace(text.find("POTM , TRLY ,      0.30"), 23, "POTM , TRLY ,      0.50");
  text.replace(text.find("TRLY , BNCH ,      0.50"), 23, "TRLY , BNCH ,      0.80");
  text.replace(text.find("BNCH , TRLY ,      0.40"), 23, "BNCH , TRLY ,      0.70");
  pc_.Folder.WriteText(kConstantsFileName, text);
  Run(kTablesOnScreenAndPrinter + "3 " + "    n");
  EXPECT_THAT(Row(4), StartsWith(" undefined   "));
}

TEST_F(DeviceComparison, StartsTheHelpTheViewerAndTheFileList) {
  Run("4234");
  EXPECT_THAT(pc_.Launcher.Started, testing::ElementsAre("list VARN_D.doc", "list"));
  EXPECT_THAT(Transcript(), HasSubstr("varn_d2.dft"));
  EXPECT_EQ(Row(23), "              Press any key to continue...");
}

TEST_F(DeviceComparison, EndsAtStartWithoutItsConstants) {
  pc_.Folder.Remove(kConstantsFileName);
  EXPECT_EQ(Run(""), 1);
  EXPECT_THAT(Transcript(), HasSubstr("File not found: varn_d2.dft"));
}

TEST_F(DeviceComparison, AFailedSaveGoesBackToTheMenuOnce) {
  const std::string before = Constants();
  pc_.Folder.FailWrites();
  EXPECT_EQ(Run(kBaseLayout + "133\n" + kBackToTheMainMenu + "6 6 "), 1);
  EXPECT_THAT(Transcript(), HasSubstr("Quit again to leave anyway"));
  pc_.Folder.FailWrites(false);
  EXPECT_EQ(Constants(), before);
}

TEST_F(DeviceComparison, SurvivesBadInput) {
  ExpectSurvivesBadInput(RunDeviceModule, {.Files = {"varn_d2.dft"},
                                           .Phrases = {"3  ", kTablesOnScreenAndPrinter, "127*\ne",
                                                       "112*\n", "113*\nn", "5a", "EXIT\n"}});
}

}  // namespace
}  // namespace greenhouse::device_comparison
