/*
 * Runs the whole optimization module on a simulated PC: each test types a string of keys as a
 * grower would, then checks the screen rows, the transcript, the beeps, the files left in the
 * folder and the commands started. The solver is a separate program to the module, so a launcher
 * hook plays its part, either with a canned answer or with the real solving code. Model and answer
 * pass between the two as files, and a test may also write both files itself to reach the search
 * directly. Expected figures are worked out by hand from the starter crops or from crops that the
 * test writes before the run.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <set>

#include "common/reduced_model.h"
#include "scheduling/crop_file.h"
#include "scheduling/main_menu.h"
#include "scheduling/ten_crop_fixture.h"
#include "support/bad_input.h"
#include "support/test_pc.h"
#include "text/errors.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "tools/ilp/solver.h"

namespace greenhouse::scheduling {
namespace {

using testing::Contains;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

// From the main menu: the constraint screen, USER mode off and the LP technique on, and back.
constexpr std::string_view kLinearTechnique = "410";
// The USER-mode entry of the five starter crops, keeping their quantities.
const std::string kKeepQuantities = Repeat("\n\n", 5);

class Scheduling : public testing::Test {
 protected:
  /// Starts the program, passes its title screen and types the keys.
  std::optional<int> Run(std::string_view keys) {
    return pc_.Run(RunOptimizationModule, " " + std::string(keys));
  }

  /// Stands in for the solver, with this answer.
  void AnswerWith(std::string answer) {
    // The answer is captured by value because the hook runs later, during Run, when the parameter
    // is gone. Other command lines pass through without effect.
    pc_.Launcher.OnStart = [this, answer](const std::string& line) {
      if (line != "ilp") return;
      // The model is read at the moment the solver would start, which proves that the program
      // wrote it before the launch.
      model_seen_ = pc_.Folder.ReadText(kReducedModelFile);
      pc_.Folder.WriteText(kSolutionFile, answer);
    };
  }

  // Leaves the folder as a solver run would, so that the search can be tested without one. The
  // single row adds up all crops with coefficient 1 and limit 3: the whole plan may hold at most
  // three thousand pots.
  void WriteModelFiles(greenhouse::Technique method, int crops, std::string_view answer) {
    ReducedModel model{.Method = method,
                       .VariableCount = crops,
                       .Rows = {{.Coefficients = std::vector<double>(crops, 1), .Limit = 3}},
                       .Objective = std::vector<double>(crops, 1)};
    pc_.Folder.WriteText(kReducedModelFile, ReducedModelText(model));
    pc_.Folder.WriteText(kSolutionFile, answer);
  }

  std::string Row(int row) const { return pc_.Console.Row(row); }
  const std::string& Transcript() const { return pc_.Console.Transcript(); }
  // Indexes count from 0, so element 8 is the ninth line of the file.
  std::vector<std::string> DefaultsLines() const {
    return Split(pc_.Folder.ReadText("VARN_O.DFT"), '\n');
  }

  // Lives for one test, across all its calls of Run: files written or saved in one run are there
  // for the next, while every test starts with a fresh one.
  TestPc pc_;
  std::string model_seen_;
};

TEST_F(Scheduling, UserModeChecksTheTypedPlanWithoutTheSolver) {
  Run("6" + kKeepQuantities);
  EXPECT_EQ(Row(1), "OUTPUT TABLE  I :");
  // 50 thousand pots on 408 square metre weeks at 11.76 $ a week and square metre.
  EXPECT_EQ(Row(6), "    │Easter lily 15 cm       │      50.00 │       239904.00 │      50000 │");
  EXPECT_TRUE(pc_.Launcher.Started.empty());
  EXPECT_FALSE(pc_.Folder.Exists(kReducedModelFile));
  EXPECT_FALSE(pc_.Folder.Exists("bef_sort.dat"));
}

TEST_F(Scheduling, UserModeCanGoBackOrTypeQuantities) {
  // B at the second prompt of the first crop leaves the entry. The typed 12.50 is kept, but its
  // worth stays 0.00.
  Run("6"
      "12.5\nB"
      "91");
  EXPECT_THAT(Row(6), HasSubstr("│      12.50 │            0.00 │"));  // Nothing was computed.
  // The same quantity with the entry completed: 12.5 x 408 x 11.76 = 59976. The eleven blanks
  // leave the results, so that 91 reaches the main menu.
  Run("6"
      "12.5\n\n" +
      Repeat("\n\n", 4) + Repeat(" ", 11) + "91");
  EXPECT_THAT(Row(6), HasSubstr("│      12.50 │        59976.00 │"));
}

TEST_F(Scheduling, TheSolversAnswerBecomesThePlan) {
  // The first number is the count of crops, then comes one quantity for each in crop order. The 10
  // and the 20 therefore show up in rows 6 and 10, the first and the fifth crop.
  AnswerWith(" 5 \n 10 \n 0 \n 0 \n 0 \n 20 \n");
  Run(std::string(kLinearTechnique) + "6");
  EXPECT_EQ(pc_.Launcher.Started, std::vector<std::string>{"ilp"});
  EXPECT_THAT(model_seen_, testing::StartsWith("LP\n"));
  EXPECT_THAT(Row(6), HasSubstr("│      10.00 │"));
  EXPECT_THAT(Row(10), HasSubstr("│      20.00 │"));
  EXPECT_FALSE(pc_.Folder.Exists("bef_sort.dat"));
  EXPECT_TRUE(pc_.Folder.Exists("RUN.LP"));
}

// The objective is the last line of the model file. With the lily's margin at 11.76 its
// coefficient would be 408 x 11.76 = 4798.08; at 1 it is 408, while the second crop keeps its
// 3199.68.
TEST_F(Scheduling, TheObjectiveFollowsAnEditedGrossMargin) {
  AnswerWith(" 5 \n 1 \n 1 \n 1 \n 1 \n 1 \n");
  Run("11"
      "31\n0"
      "0000"
      "0" +
      std::string(kLinearTechnique) + "6");
  // 1 $ a week on the lily's 408 square metre weeks.
  EXPECT_THAT(Split(model_seen_, '\n').back(), testing::StartsWith(" 408  3199.68 "));
}

TEST_F(Scheduling, WithoutASolutionTheUserReadsWhyAndThePlanStays) {
  AnswerWith("NOT solved: no plan meets every constraint\n");
  Run(std::string(kLinearTechnique) +
      "6 "
      "91");
  EXPECT_THAT(Transcript(), HasSubstr("NOT solved: no plan meets every constraint"));
  EXPECT_THAT(Row(6), HasSubstr("│      50.00 │"));
}

TEST_F(Scheduling, AnOldAnswerNeverPassesForANewOne) {
  // A complete, readable answer from before. If the program read whatever file it finds after the
  // failed start, the plan would turn into ones instead of staying at 50.
  pc_.Folder.WriteText(kSolutionFile, " 5 \n 1 \n 1 \n 1 \n 1 \n 1 \n");
  pc_.Launcher.OnStart = [](const std::string& line) {
    if (line == "ilp") throw Error("Bad command or file name: ilp");
  };
  Run(std::string(kLinearTechnique) +
      "6  "
      "91");
  EXPECT_THAT(Transcript(), HasSubstr("The solver wrote no answer: aft_ilp.dat"));
  EXPECT_THAT(Row(6), HasSubstr("│      50.00 │"));
}

// Three refusals in turn: a model made for whole numbers, a linear model whose answer is no
// solution, and a solved linear model for another number of crops.
TEST_F(Scheduling, TheSearchNeedsARealSolutionForTheCropsInMemory) {
  WriteModelFiles(greenhouse::Technique::kInteger, 5, " 5 \n 1 \n 1 \n 1 \n 1 \n 1 \n");
  Run("7\n");
  EXPECT_EQ(Row(20), "         !!! use LP to find real solution first !!!");

  WriteModelFiles(greenhouse::Technique::kLinear, 5,
                  "NOT solved: no plan meets every constraint\n");
  Run("7\n");
  EXPECT_THAT(Transcript(), HasSubstr("No real solution to search from: NOT solved"));

  // Model and answer agree with each other here, so only the comparison with the five crops in
  // memory can refuse them.
  WriteModelFiles(greenhouse::Technique::kLinear, 2, " 2 \n 1 \n 1 \n");
  Run("7\n");
  EXPECT_THAT(Transcript(), HasSubstr("The model files are for 2 crops, not for 5: run LP again"));
  EXPECT_THAT(Transcript(), Not(HasSubstr("OUTPUT TABLE")));
}

TEST_F(Scheduling, TheSearchTakesTheBestPointOfTheRanges) {
  // At most three thousand pots in all: two of the lily and one of the poinsettia earn most.
  WriteModelFiles(greenhouse::Technique::kLinear, 5, " 5 \n 1.5 \n 0 \n 0 \n 0 \n 1.5 \n");
  // Each crop gets the range 0 to 2, so none can take all three thousand: the best earner stops at
  // 2 and the next best gets the 1 that is left.
  Run("7\n" + Repeat("0\n2\n", 5));
  EXPECT_THAT(Row(6), HasSubstr("│       2.00 │"));
  EXPECT_THAT(Row(7), HasSubstr("│       0.00 │"));
  EXPECT_THAT(Row(10), HasSubstr("│       1.00 │"));
  EXPECT_THAT(Transcript(), HasSubstr("For this crop :  <x 1000>       1.50  POTS"));
}

// Two crops in weeks 1 to 20, of 15.7 and 19.2 m2 and 12 and 10 $ a week and m2, at most 64 of
// the first, on 4000 m2: 64 x 15.7 + 156 x 19.2 fill the area exactly, and earn
// 64 x 15.7 x 20 x 12 + 156 x 19.2 x 20 x 10 = 241152 + 599040 = 840192 $.
class ExactFit : public Scheduling {
 protected:
  // Replaces the five starter crops before the program starts and puts the real solving code
  // behind the launcher, working on the test's own folder.
  ExactFit() {
    std::vector<Crop> crops(2);
    for (const int k : {0, 1}) {
      crops[k] = {.Name = k == 0 ? "Fits first" : "Fills the rest",
                  .GrossMargin = k == 0 ? 12.0F : 10.0F,
                  .Plants = 1000};
      // Neither area is exact as a float: 19.2F is about 0.00000076 too large and 15.7F about
      // 0.00000019 too small. Summed as they are, 64 and 156 thousand pots would take about 0.0001
      // m2 more than the 4000 there are, so the full plan passes only if such tiny errors do not
      // count against the limit.
      for (int week = 1; week <= 20; ++week) crops[k].Area[week] = k == 0 ? 15.7F : 19.2F;
    }
    WriteCropFile(pc_.Folder, "default.sch", crops);
    pc_.Launcher.OnStart = [this](const std::string& line) {
      if (line != "ilp") return;
      model_seen_ = pc_.Folder.ReadText(kReducedModelFile);
      ilp::SolveModelFile(pc_.Folder);
    };
  }

  // Market limits 64 and 500, then USER off, MAX and MARKET on, the technique as given.
  static std::string Options(bool integer) {
    return "11"
           "764\n0"
           "7500\n0"
           "0"
           "415" +
           std::string(integer ? "6" : "") + "0";
  }

  // The profit is nine characters long and leaves eight of the mask's 17 places empty; with the
  // blank before the mask, nine blanks follow the dollar sign.
  void ExpectThePlan() const {
    EXPECT_THAT(Row(6), HasSubstr("│      64.00 │       241152.00 │"));
    EXPECT_THAT(Row(7), HasSubstr("│     156.00 │       599040.00 │"));
    // The mask's 17 places after a blank.
    EXPECT_THAT(Row(22), EndsWith("PROFIT (labor cost EXcluded): $" + Blanks(9) + "840192.00"));
  }
};

// Both techniques must reach the same plan, because the optimum in reals is already whole: the
// first crop earns more per square metre and goes to its limit of 64, and the area left gives
// (4000 - 1004.8) / 19.2 = 156.
TEST_F(ExactFit, TheSolverFillsTheAreaInWholeNumbersAndInReals) {
  for (const bool integer : {true, false}) {
    Run(Options(integer) + "6");
    EXPECT_THAT(model_seen_, testing::StartsWith(integer ? "ILP\n" : "LP\n"));
    ExpectThePlan();
  }
}

TEST_F(ExactFit, TheSearchTakesThePlanThatFillsTheArea) {
  // The search needs the files of a linear run, so option 6 comes first. Both ranges reach past
  // the optimum, to 70 and 160, so the limits and not the ranges must stop the search at 64 and
  // 156.
  Run(Options(false) + "6" + Repeat(" ", 11) + "7\n60\n70\n150\n160\n");
  ExpectThePlan();
}

TEST_F(Scheduling, ASearchWithoutAFeasiblePointSaysSo) {
  // The ranges typed below hold four crops at 1, which already makes 4 against the row's limit of
  // 3.
  WriteModelFiles(greenhouse::Technique::kLinear, 5, " 5 \n 1 \n 1 \n 1 \n 1 \n 1 \n");
  Run("7\n"
      "-3\n1\n" +
      Repeat("1\n0\n1\n", 4) + " ");
  EXPECT_EQ(pc_.Console.Beeps(), 5);  // An end below the start is asked again.
  EXPECT_THAT(Transcript(), HasSubstr("No point of these ranges meets every constraint"));
  EXPECT_THAT(Transcript(), Not(HasSubstr("OUTPUT TABLE")));
}

TEST_F(Scheduling, ConstraintOptionsNeedTheMaximumForTheRest) {
  // Keys 3 to 6 come before the maximum is on and change nothing. After 2 has turned it on, 4 is
  // typed again and holds, so 3 and 5 end OFF and the technique stays LP.
  Run("4"
      "3456"
      "2"
      "41");
  EXPECT_THAT(Transcript(), HasSubstr("Enter your option <1:2>"));
  const std::vector<std::string> expected = {"OFF", "ON", "OFF", "ON", "OFF", "LP"};
  for (int i = 0; i < 6; ++i) EXPECT_THAT(Row(12 + i), EndsWith(" " + expected[i])) << i;
  EXPECT_EQ(Row(18).substr(68), " 350000");
}

TEST_F(Scheduling, ABudgetIsShownAsTypedWithinTheLastColumn) {
  Run("4"
      "7123456789\n"
      "81234567.89\n");
  EXPECT_EQ(Row(18).substr(68), " 123456789");
  EXPECT_EQ(Row(19).substr(68), " 1234567.89");
  // Twelve digits and a blank before them cannot stand in the twelve columns from 69 to 80.
  // Shown with fewer digits, rounded, not cut: "123456789.9" would be off by more than half a
  // unit of its last digit.
  Run("4"
      "7123456789.96\n");
  const std::string shown(Trim(Row(18).substr(68)));
  // A find without a match gives the largest size_t, which min turns into the end of the text.
  // Plain and exponent notation then go through the same steps.
  const std::size_t mark = std::min(shown.find('E'), shown.size());
  const std::size_t point = std::min(shown.find('.'), mark);
  const int power = mark < shown.size() ? std::stoi(shown.substr(mark + 1)) : 0;
  // The power of ten of the last digit shown. For "123456790.0" the mark is 11 and the point 9, so
  // it is 0 - (11 - 10) = -1 and the tolerance 0.05, which the error of 0.04 meets. For
  // "1.234568E+08" it is 8 - 6 = 2.
  const int last_digit = power - static_cast<int>(mark - std::min(point + 1, mark));
  ASSERT_TRUE(ParseNumber(shown).has_value()) << shown;
  EXPECT_LE(std::abs(*ParseNumber(shown) - 123456789.96), 0.5 * std::pow(10, last_digit)) << shown;
}

TEST_F(Scheduling, QuitSavesOnlyChangedData) {
  const std::string original = pc_.Folder.ReadText("VARN_O.DFT");
  // Turning on an option is not a change of data, so quitting leaves the text of the file as it
  // was.
  EXPECT_EQ(Run("420"
                "a"),
            0);
  EXPECT_EQ(pc_.Folder.ReadText("VARN_O.DFT"), original);

  EXPECT_EQ(Run("215000\n0"
                "a"),
            0);
  EXPECT_EQ(DefaultsLines()[8], " 5000 ");

  EXPECT_EQ(Run("471000\n0"
                "a"),
            0);
  EXPECT_THAT(DefaultsLines()[19], testing::StartsWith(" 1000 "));
}

TEST_F(Scheduling, ABudgetIsTypedInDigitsAloneAndKeepsEveryCent) {
  // The comma and the dollar sign are each refused with a beep, and the third try is taken. The
  // cents need more than a float, which would hold 139999.984375 and give 139999.98.
  EXPECT_EQ(Run("47"
                "1,399.99\n$139999.99\n139999.99\n0"
                "a"),
            0);
  EXPECT_THAT(Transcript(), HasSubstr("Must be a number of 0 or more in digits alone"));
  EXPECT_EQ(pc_.Console.Beeps(), 2);
  EXPECT_THAT(DefaultsLines()[19], testing::StartsWith(" 139999.99 "));
}

TEST_F(Scheduling, GroupEntrySetsTheWorkersOfItsWeeks) {
  // Weeks 10 to 12 get 8 workers, so the average shown is (49 x 4 + 3 x 8) / 52 = 220 / 52 = 4.23.
  Run("31*\n"
      "21\n10\n12\n8\nn"
      "0");
  // 49 weeks of 4 workers and 3 of 8.
  EXPECT_THAT(Row(12), EndsWith(" 4.23"));
  // The first run ended without quitting and saved nothing, so the entry is typed again, this time
  // with the quit that writes the file.
  Run("31*\n"
      "21\n10\n12\n8\nn"
      "0"
      "0a");
  EXPECT_EQ(DefaultsLines()[15],
            " 4    4    4    4    4    4    4    4    4    8    8    8    4   ");
}

TEST_F(Scheduling, OneByOneRefusesAWeekOutsideTheYear) {
  // Week 53 is refused with the one beep and asked again; 18 then takes the 7 workers.
  Run("31*\n"
      "153\n18\n7\n");
  EXPECT_EQ(pc_.Console.Beeps(), 1);
  EXPECT_THAT(Row(22), testing::StartsWith("│ 18  │      7   │ 36  │       4  │ "));
}

TEST_F(Scheduling, AWorkerCountTypedWithManyDigitsIsShownRoundedInTheOptionColumn) {
  Run("31*\n"
      "118\n.0001234567\n");
  // Columns 55 to 78 hold the prompt and the count: four digits of it, rounded.
  EXPECT_THAT(Row(12), EndsWith("No.of.worker:  .0001235"));
}

TEST_F(Scheduling, OpeningTheWorkerTableCountsAsAChange) {
  std::string text = pc_.Folder.ReadText("VARN_O.DFT");
  // The same value in another spelling, and of the same length. Only a rewrite of the file brings
  // back " 4000 ", so that text after the run proves a save although no figure was typed.
  text.replace(text.find(" 4000 "), 6, "4000.0");
  pc_.Folder.WriteText("VARN_O.DFT", text);
  EXPECT_EQ(Run("31*\n0"
                "0a"),
            0);
  EXPECT_EQ(DefaultsLines()[8], " 4000 ");
}

TEST_F(Scheduling, SavesAndLoadsCropFiles) {
  // The typed extension gives way to SCH. After two failed loads, 11 opens the first crop to show
  // that the five crops in memory are still there.
  Run("14plan.txt\n"
      "5plan\n"
      "5none\n "
      "5../x\n "
      "11");
  EXPECT_TRUE(pc_.Folder.Exists("plan.SCH"));
  EXPECT_THAT(Transcript(), HasSubstr("File not found: none.SCH"));
  EXPECT_THAT(Transcript(), HasSubstr("Bad file name: ../x"));
  EXPECT_THAT(Row(10), HasSubstr("Easter lily 15 cm  CROP  1 / 5"));
}

TEST_F(Scheduling, UnitAreaAndLabourChangeOnlyInTheCropModule) {
  Run("115");
  EXPECT_EQ(Row(22), "           This item can be changed Only in CROP MODULE");
}

TEST_F(Scheduling, MakesTheWorkDescriptionAndShowsIt) {
  Run("12");
  EXPECT_THAT(pc_.Launcher.Started, Contains("list cultural.sch"));
  const std::string text = pc_.Folder.ReadText("CULTURAL.SCH");
  EXPECT_THAT(text, HasSubstr("Name of Crop :  <Easter lily 15 cm>\n"));
  EXPECT_THAT(text, HasSubstr("\nWeek 001, Period of 'potting', required 3 hrs/1000 POTs to do\n"
                              "          01     Pot the plants or cuttings\n"));
}

TEST_F(Scheduling, TheInformationCenterShowsTheValues) {
  Run("5");
  // The values stand at column 63, in the blanks after the colons.
  EXPECT_THAT(Row(9), EndsWith(":        5"));
  EXPECT_THAT(Row(10), EndsWith(":        4000"));
  EXPECT_THAT(Row(22), EndsWith(":       ***"));
}

TEST_F(Scheduling, EachPatternStaysInItsOwnSegment) {
  const std::vector<Crop> crops = TenCropData().Crops;
  WriteCropFile(pc_.Folder, "DEFAULT.SCH", crops);
  for (const DisplayKind display : {DisplayKind::kEga, DisplayKind::kMonochrome}) {
    pc_.Adapter = display;
    // The first crop grows nothing, so its segments have no height.
    Run("6"
        "0\n\n" +
        Repeat("5\n\n", 8) + "5\nV");
    const Graphics* graphics = pc_.Console.Picture();
    ASSERT_NE(graphics, nullptr);
    EXPECT_EQ(Row(25), "Press any key to continue █");
    const auto column = [&](float x) { return graphics->ToPixel({x, 0}).X; };
    // Pixel rows count downward, so the top of a segment has the smaller Y. Space is drawn between
    // heights 0 and 50, labour between 60 and 110.
    const int space_top = graphics->ToPixel({0, 50}).Y;
    const int space_bottom = graphics->ToPixel({0, 0}).Y;
    // The tiles are numbered as the crops first use them.
    std::set<int> tiles;
    int astray = 0;
    const Grid<Graphics::Dot>& dots = graphics->Dots();
    for (int y = 0; y < dots.Height(); ++y) {
      for (int x = 0; x < dots.Width(); ++x) {
        const int tile = dots.At(x, y).TileNumber;
        if (tile == 0) continue;
        tiles.insert(tile);
        // The weeks end at 3 x 52 = 156, so tiles between 170 and 180 belong to no week and are
        // not checked against one.
        if (x > column(170) && x < column(180) && y > space_top && y < space_bottom) continue;
        const bool in_space = y > space_top && y < space_bottom;
        const bool in_labour =
            y > graphics->ToPixel({0, 110}).Y && y < graphics->ToPixel({0, 60}).Y;
        int week = 0;
        for (int w = 1; w <= kWeeks; ++w) {
          // Each week is three units wide: week 10 lies between 27 and 30. A tile dot on a border
          // or outside the weeks leaves week at 0 and counts as astray.
          if (x > column(3.0F * w - 3) && x < column(3.0F * w)) week = w;
        }
        const Crop& crop = crops.at(tile - 1);
        const bool uses = in_space ? crop.Area[week] > 0 : in_labour && crop.Labour[week] > 0;
        // Tile 1 belongs to the crop without any pots, so a single dot of it is an error wherever
        // it stands.
        if (week == 0 || !uses || tile == 1) ++astray;
      }
    }
    EXPECT_EQ(astray, 0);
    // Ten crops less the empty first one. Without this check a picture with no patterns at all
    // would pass.
    EXPECT_EQ(tiles.size(), 9);
  }
}

TEST_F(Scheduling, TheGraphNamesBothCapacityLines) {
  // The starter figures put the regular and the overtime line so close together that on the
  // monochrome display both fall in one text row.
  for (const DisplayKind display : {DisplayKind::kEga, DisplayKind::kMonochrome}) {
    pc_.Adapter = display;
    Run("96");
    ASSERT_NE(pc_.Console.Picture(), nullptr);
    int regular = 0;
    int overtime = 0;
    for (int row = 1; row <= 25; ++row) {
      if (Row(row).find("Regular") != std::string::npos) regular = row;
      if (Row(row).find("Overtime") != std::string::npos) overtime = row;
    }
    // Zero means that a name was not found. Were the regular line in row 1, a missing overtime
    // line would still satisfy the next check with 0 = 1 - 1, so the row must be above 1.
    EXPECT_GT(regular, 1);
    EXPECT_EQ(overtime, regular - 1);
  }
}

TEST_F(Scheduling, DoesNotStartWithoutItsFiles) {
  pc_.Folder.Remove("VARN_O.DFT");
  EXPECT_EQ(pc_.Run(RunOptimizationModule, " "), 1);
  EXPECT_EQ(Row(1), "File not found: VARN_O.DFT");
}

TEST_F(Scheduling, SurvivesBadInput) {
  ExpectSurvivesBadInput(
      RunOptimizationModule,
      {.Files = {"VARN_O.DFT", "DEFAULT.SCH", "CODE.TXT", "aft_sort.dat", "aft_ilp.dat"},
       .Phrases = {"410", "6", "7\n", "96", "31*\n", "21\n", "12", "14x\n"},
       .OnStart = [](Folder& folder, const std::string& line) {
         // A well-formed answer lets the runs that reach the solver go on into the code behind it.
         if (line == "ilp") folder.WriteText(kSolutionFile, " 5 \n 1 \n 2 \n 3 \n 4 \n 5 \n");
       }});
}

}  // namespace
}  // namespace greenhouse::scheduling
