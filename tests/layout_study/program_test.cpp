#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "layout_study/constants_file.h"
#include "layout_study/layout_quantity.h"
#include "layout_study/main_menu.h"
#include "support/bad_input.h"
#include "support/chart_reading.h"
#include "support/test_pc.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace greenhouse::layout_study {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// Past the title screen, then layout 1.
const std::string kStart = "x\n1";
// From the main menu: a table on the screen in place of a chart.
const std::string kTextOutput = "222\n\n";
// From the main menu: self-adjusted axes.
const std::string kSelfAdjusted = "262\n\n";

/// Values from columns 1, 11, 21 and so on.
std::string InColumns(std::initializer_list<std::string_view> values) {
  std::string line;
  for (const std::string_view value : values) {
    line = Fit(line, 10 * ((Width(line) + 9) / 10)) + std::string(value);
  }
  return line;
}

class LayoutStudy : public testing::Test {
 protected:
  std::optional<int> Run(const std::string& keys) { return pc_->Run(RunMainMenu, kStart + keys); }

  /// A new machine with the starter files.
  void Restart() { pc_ = std::make_unique<TestPc>(); }

  std::string Row(int row) const { return pc_->Console.Row(row); }

  /// A row from a column on.
  std::string RowFrom(int row, int column) const { return std::string(Skip(Row(row), column - 1)); }

  const std::string& Transcript() const { return pc_->Console.Transcript(); }

  /// Line n of the constants file, from 1.
  std::string SavedLine(int n) const {
    return Split(pc_->Folder.ReadText("VARN_L2.DFT"), '\n').at(n - 1);
  }

  std::unique_ptr<TestPc> pc_ = std::make_unique<TestPc>();
};

TEST_F(LayoutStudy, TablesEachBlockOfTheSweep) {
  Run(kTextOutput + "44");  // Growing width: K1 x 2 x 1.6 + 3.2.
  EXPECT_THAT(
      Transcript(),
      HasSubstr("\n\n No. of bays per block (k2) =  2\n\n" +
                InColumns({" 9.6", " 16", " 22.4", " 28.8", " 35.2", " 41.6", " 48", " 54.4"}) +
                "\n" + InColumns({" 60.8", " 67.2"}) + "\n\n\n No. of bays per block (k2) =  4\n"));
}

TEST_F(LayoutStudy, LargeValuesKeepTheGridOfTheTable) {
  // Mainpath 2, aisle 2, benches of 99 x 99, K1 from 99 by 99 and K2 from 99 by 1: at K2 = 99
  // the area is 99 x (2 x 99 + 2) = 19800 by 99 x 2 x 99 + 2 = 19604 and on by 19602, in 100 m2:
  // 3881592 to 38812356, every digit in the eight places of a column. In single precision the
  // third is 19800 x 58808 = 1164398400 to the nearest 128, 1164398336, over 100: 11643983.
  Run("132\n42\n999\na99\nb99\nc99\nd99\ne1\n\n" + kTextOutput + "45");
  EXPECT_THAT(Transcript(),
              HasSubstr("\n\n No. of bays per block (k2) =  99\n\n" +
                        InColumns({" 3881592", " 7762788", " 11643983", " 15525180", " 19406376",
                                   " 23287572", " 27168768", " 31049964"}) +
                        "\n" + InColumns({" 34931160", " 38812356"}) + "\n\n\n"));
}

TEST_F(LayoutStudy, ATablePausesBeforeItWouldScrollUnreadValuesAway) {
  // Also when every bay count lies below the first count of benches per row.
  for (const std::string k1_initial : {"", "1b20\n\n"}) {
    Restart();
    Run(k1_initial + kTextOutput + "41");
    EXPECT_THAT(pc_->Console.Text(), HasSubstr("(k2) =  2\n\n"));
    EXPECT_THAT(pc_->Console.Text(), HasSubstr("(k2) =  8\n"));
    EXPECT_THAT(pc_->Console.Text(), Not(HasSubstr("(k2) =  10\n")));

    Restart();
    Run(k1_initial + kTextOutput + "41 ");
    EXPECT_EQ(Row(2), " No. of bays per block (k2) =  10");
    EXPECT_THAT(pc_->Console.Text(), Not(HasSubstr("(k2) =  18\n")));
  }
}

TEST_F(LayoutStudy, PrintsTheListingWithoutShowingIt) {
  Run("222\n31\n\n"
      "41"
      " ");
  EXPECT_THAT(Transcript(), HasSubstr("Please set up the printer for print..."));
  const std::vector<std::string> listing = Split(pc_->Folder.ReadText("LPT1.PRN"), '\n');
  ASSERT_EQ(listing.size(), 40);
  EXPECT_EQ(listing[0], " No. of bays per block (k2) =  2 ");
  // K1 = 4: ((75.4717 + 48.3019 + 6.03774) x 32 + 8832) x 2 / .875 / 6000.
  EXPECT_THAT(listing[2], StartsWith(" 2.326     4.947 "));
  EXPECT_EQ(listing[4], " No. of bays per block (k2) =  4 ");
}

TEST_F(LayoutStudy, TheEditorRaisesAndCutsTypedValuesAndMarksThem) {
  const std::string edits = "1f150\n6.05\nd\n";
  Run(edits);
  EXPECT_EQ(RowFrom(18, 60), "99**");
  EXPECT_EQ(RowFrom(9, 60), ".1 *");
  EXPECT_EQ(RowFrom(16, 60), "2");  // An empty answer keeps the value.

  Restart();
  Run(edits + "\n3 9");
  EXPECT_THAT(Transcript(), HasSubstr("\nThe transp speed in Shed,     Ss  : .1  m/cmin.\n"));
  EXPECT_EQ(SavedLine(46), ".1");
  EXPECT_EQ(SavedLine(55), "99");
}

TEST_F(LayoutStudy, TheEditorShowsALargeValueFromTheFileWholeInItsTenPlaces) {
  std::vector<std::string> lines = Split(pc_->Folder.ReadText("VARN_L2.DFT"), '\n');
  lines.at(50) = "123456789";  // K1 initial
  lines.at(51) = "98765432";   // K1 interval
  std::string text;
  for (const std::string& line : lines) text += line + '\n';
  pc_->Folder.WriteText("VARN_L2.DFT", text);
  Run("1");
  // Kept in single precision as 123456792 and 98765432, the figures that stand for 123456790
  // and 98765430.
  EXPECT_EQ(RowFrom(14, 60), "123456790");
  EXPECT_EQ(RowFrom(15, 60), "98765430");
}

TEST_F(LayoutStudy, SwitchesStayOneOrTwoAndTheMonitorSetsTheScreenMode) {
  pc_->Folder.WriteText("CRT.DRV", "cga");
  const std::string edits = "245\n12\n70\n";
  Run(edits);
  EXPECT_EQ(RowFrom(14, 65), "2**");
  EXPECT_EQ(RowFrom(11, 65), "2");
  EXPECT_EQ(RowFrom(17, 65), "1 *");

  Run(edits + "\n3");
  EXPECT_EQ(Row(18), "keep constant : L, W : greenhouse area");
  EXPECT_EQ(Row(21), "X AXIS        : K2 : number of bays per block");
  // Back to colour: the EGA mode, although the display-type file names CGA.
  Run(edits + "\n241\n\n9");
  EXPECT_EQ(SavedLine(9), "1");
  EXPECT_EQ(SavedLine(14), "9");
}

TEST_F(LayoutStudy, TheDisplayTypeFileSetsTheScreenModeAtStart) {
  const std::tuple<std::string_view, std::string_view, std::string_view> cases[] = {
      {"Mono", "3", "9,14"}, {"CGA", "2", "8,8"}, {"EGA", "9", "8,14"}, {"VGA", "9", "8,14"}};
  for (const auto& [display, mode, cell] : cases) {
    Restart();
    pc_->Folder.WriteText("CRT.DRV", display);
    Run("9");
    EXPECT_EQ(SavedLine(14), mode) << display;
    EXPECT_EQ(SavedLine(26), cell) << display;
  }
}

TEST_F(LayoutStudy, GivenScalesAndSelfAdjustedScalesAreLabelled) {
  Run("41");
  // The built-in range of quantity 1: from 10 by 90.
  EXPECT_THAT(Row(21), StartsWith("   10"));
  EXPECT_THAT(Row(6), StartsWith("   280"));
  // Each curve is named near its end, inside the box, the more bays the higher. The curve of 2
  // bays runs along the bottom row with those of 4 and 6 just above it, so its name goes to the
  // legend below the chart.
  std::vector<std::string> names;
  for (int row = 3; row <= 20; ++row) {
    for (const std::string& name : Split(std::string(Trim(RowFrom(row, 70))), ' ')) {
      if (!name.empty()) names.push_back(name);
    }
  }
  EXPECT_THAT(names, testing::ElementsAre("20", "18", "16", "14", "12", "10", "8", "6", "4"));
  EXPECT_EQ(Row(24), "Unnamed curves, from the top at the right: 2");

  // The growing width from 9.6 to 67.2 over 3.9 intervals: 14.77 a step at the least, so 16, but
  // 16 from 0 ends at 62.4; 18 from 0 ends at 70.2. Its labels have room beside the title
  // "Width: m", rows 9 to 16. K1 from 2 to 20 over 7.125: 2.53 at the least; 2.6 and 2.8 from 0
  // end at 18.5 and 19.95, 3 at 21.375.
  Restart();
  Run(kSelfAdjusted + "44");
  ASSERT_NE(pc_->Console.Picture(), nullptr);
  EXPECT_EQ(pc_->Console.Picture()->Mode(), GraphicsMode::kSixteenColour);
  EXPECT_THAT(Row(21), StartsWith("     0"));
  EXPECT_THAT(Row(16), StartsWith(" m 18"));
  EXPECT_THAT(Row(11), StartsWith(" d 36"));
  EXPECT_THAT(Row(6), testing::MatchesRegex("   54( .*)?"));
  EXPECT_THAT(Row(22), EndsWith(" 18        21"));
  EXPECT_THAT(Row(4), HasSubstr("from 2  to 20"));
}

TEST_F(LayoutStudy, SelfAdjustedAxesHoldEveryCurveAndHaveRoundLabels) {
  // Layout 2 (one bench a row, one bay a block), benches of 4.2 x 1.85 m, K1 from 3 by 1.
  const std::string keys =
      "x\n2"
      "1148.5\n236.8\n32.4\n4.55\n535\n6.62\n7.75\n8.48\n94.2\na1.85\nb3\nc1\nd1\ne3\n"
      "f47.5\ng3\nh.8\n\n" +
      kSelfAdjusted;
  // Space utilisation: 15.54 K1 / ((1.85 K1 + 2.4) x 8.95) x 100, from 65.52 at K1 = 3 to 84.698
  // at 12. The box holds 273 / 70 = 3.9 intervals: 4.92 a step at the least. 5 from 65 ends at
  // 84.5, 5.2 from 62.4 at 82.68, 5.4 from 64.8 at 85.86. Labels of four characters do not fit
  // between the rows of the title "Space Util., %" in column 2, so the title takes column 1, rows 6
  // to 19, and the labels end in column 6, a blank after it.
  pc_->Run(RunMainMenu, keys + "42");
  EXPECT_EQ(Row(21), " 64.8");
  EXPECT_EQ(Row(16), ". 70.2");
  EXPECT_EQ(Row(11), "  75.6");
  EXPECT_EQ(Row(6).substr(0, 5), "S  81");
  // K1 from 3 to 12 over 570 / 80 = 7.125 intervals: 1.26 a step, so 1.4 from 2.8, to 12.78.
  EXPECT_EQ(Row(22).substr(0, 17), "    2.8       4.2");
  EXPECT_THAT(Row(22), EndsWith("11.2      12.6"));

  // In the picture the curves stay inside the box, from pixel 52 to 622 across and 14 to 287
  // down; the end at K1 = 12 stands at 52 + 9.2 / 1.4 x 80 = 577.7 across and
  // 287 - 19.898 / 5.4 x 70 = 29.1 down.
  const Graphics* picture = pc_->Console.Picture();
  ASSERT_NE(picture, nullptr);
  const auto is_curve = [&](int x, int y) {
    const int colour = picture->Dots().At(x, y).Colour;
    return colour != 0 && colour != 1 && colour != 3;  // Not the ticks nor the box.
  };
  for (int x = 0; x < picture->Width(); ++x) {
    for (int y = 0; y < picture->Height(); ++y) {
      if (x < 52 || x > 622 || y < 14 || y > 287) {
        ASSERT_FALSE(is_curve(x, y)) << x << ", " << y;
      }
    }
  }
  EXPECT_TRUE(is_curve(578, 29) || is_curve(578, 28) || is_curve(578, 30));
  for (int y = 14; y < 27; ++y) EXPECT_FALSE(is_curve(578, y)) << y;

  // The width of the growing area, 1.85 K1 + 2.4: from 7.95 to 24.6, 4.27 a step at the least.
  // From 4.4, 4.6, 4.8 and 5 by themselves the axis ends short of 24.6; 5.2 from 5.2 ends at
  // 25.48. The labels of four characters on rows 16, 11 and 6 leave no eight rows for the title
  // "Width: m" in column 2, so it takes column 1, rows 9 to 16.
  Restart();
  pc_->Run(RunMainMenu, keys + "44");
  EXPECT_EQ(Row(21), "   5.2");
  EXPECT_EQ(Row(16), "m 10.4");
  EXPECT_EQ(Row(11), "d 15.6");
  EXPECT_EQ(Row(6).substr(0, 5), " 20.8");
}

/// A chart as a person reads it: the labels left of the box on the rows of its major ticks, the
/// vertical title, and the curves' pixels.
struct ChartReading {
  std::vector<double> Labels;  ///< From the bottom tick up.
  int HighestPixel = 0;        ///< The topmost pixel row of a curve.
  int LowestPixel = 0;         ///< The lowest.
  double Scale = 1;            ///< That the title names.
};

class ChartOfAStudy : public LayoutStudy {
 protected:
  /// The sweep that `settings` and `quantity` choose, from the model, with the settings as the
  /// program saves them.
  Sweep SweepOf(const std::string& settings, int quantity) {
    TestPc saver;
    if (!display_.empty()) saver.Folder.WriteText("CRT.DRV", display_);
    saver.Run(RunMainMenu, "x\n" + std::to_string(layout_) + settings + "9");
    StudyData data = LoadDefaultsFile(saver.Folder, StudyData{});
    data.Layout = layout_;  // Chosen at the start, and not saved.
    return ComputeSweep(quantity, data.Switches.HorizontalVariable == 1, data.Inputs());
  }

  /// The lowest and the highest value of that sweep.
  std::pair<float, float> SweepRange(const std::string& settings, int quantity) {
    const Sweep sweep = SweepOf(settings, quantity);
    float lowest = sweep.Values[0][0];
    float highest = lowest;
    for (const auto& curve : sweep.Values) {
      for (const float value : curve) {
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
      }
    }
    return {lowest, highest};
  }

  /// Draws the chart and checks that it tells the truth: each label is a number on its tick's row,
  /// a blank apart from the title, the labels step evenly, the axis starts on a whole step at most
  /// one step below the lowest value and ends at or above the highest, and the curves stand where
  /// the labels say, inside the box.
  ChartReading ExpectTrueChart(const std::string& settings, int quantity) {
    Restart();
    if (!display_.empty()) pc_->Folder.WriteText("CRT.DRV", display_);
    pc_->Run(RunMainMenu,
             "x\n" + std::to_string(layout_) + settings + "4" + std::to_string(quantity));
    const Graphics* picture = pc_->Console.Picture();
    EXPECT_NE(picture, nullptr);
    if (picture == nullptr) return {};
    // The box from pixel 14 to 287 down, ticks every 70 pixels from the bottom: rows 21, 16, 11, 6.
    const int cell = picture->Mode() == GraphicsMode::kMonochrome ? 9 : 8;
    const int axis_column = 52 / cell + 1;
    ChartReading reading;
    for (const int row : {21, 16, 11, 6}) {
      const std::string left(TrimRight(Fit(Row(row), axis_column - 1)));
      const std::size_t start = left.find_last_of(' ') + 1;
      const std::string label = left.substr(start);
      EXPECT_FALSE(label.empty()) << "row " << row << ": " << left;
      if (label.empty()) return reading;
      char* end = nullptr;
      reading.Labels.push_back(std::strtod(label.c_str(), &end));
      EXPECT_EQ(*end, '\0') << label;
      // Whatever stands left of the label (a letter of the title) has a blank after it.
      if (start > 0) {
        EXPECT_EQ(left[start - 1], ' ') << left;
      }
    }
    // A scale at the end of the title, down column 1 or 2 or across the top row, such as
    // "x 1000" or "x .001".
    std::vector<std::string> titles = {Row(1)};
    for (const int column : {1, 2}) {
      std::string& title = titles.emplace_back();
      for (int row = 1; row <= 24; ++row) title += Skip(Fit(Row(row), column), column - 1);
    }
    for (const std::string& title : titles) {
      const std::size_t times = TrimRight(title).rfind(" x ");
      if (times == std::string::npos) continue;
      reading.Scale = std::strtod(title.c_str() + times + 3, nullptr);
      for (double& label : reading.Labels) label *= reading.Scale;
    }
    const std::vector<double>& labels = reading.Labels;
    const double step = labels[1] - labels[0];
    EXPECT_GT(step, 0);
    for (std::size_t i = 1; i < labels.size(); ++i) {
      EXPECT_NEAR(labels[i] - labels[i - 1], step, 1e-6 * std::fabs(step)) << labels[i];
    }
    const auto [lowest, highest] = SweepRange(settings, quantity);
    const double end = labels[0] + 273.0 / 70 * step;
    EXPECT_LE(labels[0], lowest);
    EXPECT_GE(labels[0], lowest - step - 1e-6 * std::max<double>(std::fabs(lowest), step));
    EXPECT_GE(end, highest);

    // In colour the curves have colours of their own, and none lies outside the box. Their
    // highest and lowest pixels strictly inside the box, in any mode, are where the labels say.
    reading.HighestPixel = picture->Height();
    const bool monochrome = picture->Mode() == GraphicsMode::kMonochrome;
    for (int x = 0; x < picture->Width(); ++x) {
      for (int y = 0; y < picture->Height(); ++y) {
        const int colour = picture->Dots().At(x, y).Colour;
        const bool inside = x > 52 && x < 622 && y > 14 && y < 287;
        if (!monochrome && colour != 0 && colour != 1 && colour != 3) {
          EXPECT_TRUE(x >= 52 && x <= 622 && y >= 14 && y <= 287) << x << ", " << y;
        }
        if (!inside || colour == 0) continue;
        reading.HighestPixel = std::min(reading.HighestPixel, y);
        reading.LowestPixel = std::max(reading.LowestPixel, y);
      }
    }
    const auto pixel_of = [&](double value) { return 287 - (value - labels[0]) / step * 70; };
    // A value on an edge of the box is drawn on the edge, where it cannot be told from the box.
    if (pixel_of(highest) > 15.5) {
      EXPECT_NEAR(reading.HighestPixel, pixel_of(highest), 1.5);
    }
    if (pixel_of(lowest) < 285.5) {
      EXPECT_NEAR(reading.LowestPixel, pixel_of(lowest), 1.5);
    }
    return reading;
  }

  std::string display_;
  int layout_ = 1;
};

// The cases that a new user met, with labels that were not the values at their ticks.
TEST_F(ChartOfAStudy, LabelsAreTheValuesAtTheirTicks) {
  const std::string self_adjusted = "262\n\n";
  const std::string bench_fixed = "272\n\n";
  // Layout 1, X,A fixed, K1 and K2 from 90 by 1: the space utilisation runs from 92.72 to 92.81,
  // which read "92", "92.2", "92.44", "92.7" at ticks 92 to 92.66.
  ChartReading reading = ExpectTrueChart(bench_fixed + self_adjusted + "1b90\nc1\nd90\ne1\n\n", 2);
  // Beside the title "Space Util., %" four characters are left: 92.7 by .1, which the values fill
  // to 24 %. So the title stands above the box and the labels take six: over 3.9 intervals the
  // values need .0236 a step; .024 from 92.712 ends at 92.8056, short of 92.812; .026 from 92.716
  // ends at 92.8174 and is filled to 91 %.
  EXPECT_THAT(reading.Labels, testing::ElementsAre(92.716, 92.742, 92.768, 92.794));
  // Monochrome, aisle .1, K1 and K2 from 1 by 1: ticks 93 to 94.8 read "93", "94", "94.2", "95".
  display_ = "MONO";
  ExpectTrueChart(self_adjusted + "14.1\nb1\nc1\nd1\ne1\n\n", 2);
  // Benches of .1 by .1 in layout 3, K2 along: the bench area's ticks .0026 and .0052 read ".003"
  // and ".005". Here the area is flat: .01 everywhere.
  display_.clear();
  layout_ = 3;
  reading = ExpectTrueChart(bench_fixed + self_adjusted + "212\n\n" + "19.1\na.1\n\n", 8);
  // A flat line stands a quarter of a step (70 / 4 pixels) or more inside the box.
  EXPECT_GE(reading.HighestPixel, 14 + 17);
  EXPECT_LE(reading.LowestPixel, 287 - 17);
  EXPECT_EQ(reading.HighestPixel, reading.LowestPixel);
  // The built-in benches of layout 1, X and A fixed: the bench area is flat too, where it stood on
  // the box's top edge.
  layout_ = 1;
  reading = ExpectTrueChart(bench_fixed + self_adjusted, 8);
  EXPECT_GE(reading.HighestPixel, 14 + 17);
  EXPECT_LE(reading.LowestPixel, 287 - 17);
}

TEST_F(ChartOfAStudy, LargeValuesTakeAScaleInTheTitle) {
  // K1 and K2 from 99 by 99, benches of 99 by 99 m: the operating time runs to tens of millions of
  // hours, and the axis showed only "0".
  const std::string settings =
      "262\n\n"
      "19"
      "99\na99\nb99\nc99\nd99\ne99\n\n";
  const ChartReading reading = ExpectTrueChart(settings, 1);
  EXPECT_GE(reading.Scale, 1000);
  EXPECT_GT(SweepRange(settings, 1).second, 1e6F);
}

TEST_F(ChartOfAStudy, ACurveNameStandsNearerItsOwnCurveThanAnyOther) {
  // Monochrome, aisle .1, K1 and K2 from 1 by 1, L and W fixed: ten flat curves of the space
  // utilisation, one for each K2, some ten pixels apart, where a row is fourteen.
  display_ = "MONO";
  const std::string settings = "262\n71\n\n14.1\nb1\nc1\nd1\ne1\n\n";
  const ChartReading reading = ExpectTrueChart(settings, 2);
  ASSERT_EQ(reading.Labels.size(), 4U);
  const Sweep sweep = SweepOf(settings, 2);
  const double step = reading.Labels[1] - reading.Labels[0];
  const auto end_pixel = [&](int curve) {
    return 287 - (sweep.Values[curve][kSweepSteps - 1] - reading.Labels[0]) / step * 70;
  };
  int names = 0;
  for (int row = 5; row <= 21; ++row) {
    // The names stand left of the curves' ends at K1 = 10, in columns 60 to 69.
    const std::string text(Trim(Left(RowFrom(row, 60), 10)));
    if (text.empty()) continue;
    ++names;
    const int curve = ToInt(LeadingNumber(text)) - 1;  // K2 from 1 by 1.
    ASSERT_TRUE(curve >= 0 && curve < kSweepSteps) << text;
    const double middle = (row - 0.5) * 14;
    for (int other = 0; other < kSweepSteps; ++other) {
      EXPECT_GE(std::fabs(end_pixel(other) - middle), std::fabs(end_pixel(curve) - middle))
          << "\"" << text << "\" on row " << row
          << " stands nearer the curve of K2 = " << other + 1;
    }
  }
  EXPECT_GE(names, 5) << pc_->Console.Text();
}

TEST_F(LayoutStudy, ACurveOutsideTheFixedBoxIsSaidToBeThere) {
  // The growing length with the bench fixed is K2 x (2 x 3 + .4) m whatever K1: 115.2 m for 18
  // bays, 128 m for 20, above the built-in range from 10 by 30 over 3.9 steps, which ends at 127.
  Run("43");
  EXPECT_THAT(RowFrom(3, 70), HasSubstr("18"));  // the highest curve in the box
  EXPECT_EQ(Row(24), "Outside the box: 20");
}

TEST_F(LayoutStudy, CurveNamesReadInTheOrderOfTheirCurves) {
  // Bench area on a fixed growing area, bays along: the fewer benches per row, the larger the
  // bench, and the ends of the lowest curves crowd one another.
  Run("262\n71\n12\n\n"
      "48");
  std::vector<int> names;
  for (int row = 5; row <= 21; ++row) {
    const std::string name(Trim(RowFrom(row, 60)));
    if (!name.empty()) names.push_back(ToInt(LeadingNumber(name)));
  }
  ASSERT_FALSE(names.empty());
  EXPECT_TRUE(std::ranges::is_sorted(names)) << testing::PrintToString(names);
}

TEST_F(ChartOfAStudy, TinyValuesTakeAScaleInTheTitleAndFillTheBox) {
  // A growing area of 10 x 10 m with a mainpath of 9.9 m and no aisle: the benches of 99 to 990
  // a row and a block have areas from 2.6E-7 to 2.55E-5 sq m, which lay on the zero line under
  // labels of 0 to .0015. Over 3.9 intervals they need 6.47E-6 a step: 6.6E-6 from 0 ends at
  // 2.574E-5. So the labels read 0, 6.6, 13.2 and 19.8 times .000001.
  const std::string settings =
      "262\n71\n\n"
      "110\n210\n39.9\n40\n50\n699\n799\n899\nb99\nc99\nd99\ne99\nf0\ng1\nh1\n\n";
  const ChartReading reading = ExpectTrueChart(settings, 8);
  EXPECT_DOUBLE_EQ(reading.Scale, 1e-6);
  ASSERT_EQ(reading.Labels.size(), 4U);
  EXPECT_NEAR(reading.Labels[3], 19.8e-6, 1e-12);
  const auto [lowest, highest] = SweepRange(settings, 8);
  EXPECT_GT(highest - lowest, 0.4 * 3.9 * (reading.Labels[1] - reading.Labels[0]));
}

/// The K values of the curves named on a chart: in the box (rows 2 to 21, right of the vertical
/// axis), singly or as a group ("2, 4" or "2 to 20"), and in the legend line below it.
std::vector<float> NamedValues(const Screen& screen, int first_column) {
  std::vector<float> values;
  const auto add_group = [&](const std::string& name) {
    const std::size_t to = name.find(" to ");
    if (to != std::string::npos) {
      values.push_back(-LeadingNumber(name));  // A run: its ends, the first marked.
      values.push_back(-LeadingNumber(name.substr(to + 4)));
      return;
    }
    for (const std::string& part : Split(name, ',')) values.push_back(LeadingNumber(part));
  };
  for (int row = 2; row <= 21; ++row) {
    std::string text;
    for (int column = first_column; column <= screen.Columns(); ++column) {
      const Cell cell = screen.CellAt(row, column);
      text += cell.Code == 0 ? ' ' : static_cast<char>(cell.Code);
    }
    // Names stand three blanks or more apart; the texts of the box are no names.
    std::size_t at = 0;
    while ((at = text.find_first_not_of(' ', at)) != std::string::npos) {
      std::size_t end = at;
      while (end < text.size() && text.compare(end, 3, "   ") != 0) ++end;
      const std::string name(TrimRight(text.substr(at, end - at)));
      at = end;
      if (name.find_first_not_of("0123456789., to") != std::string::npos) continue;
      if (name.starts_with("from")) continue;
      add_group(name);
    }
  }
  if (const auto legend = LegendNames(screen)) {
    for (const std::string& name : *legend) add_group(name);
  }
  return values;
}

TEST_F(ChartOfAStudy, WithTheBaysAlongEveryCurveIsNamedClearOfTheTexts) {
  // The built-in values with K2 along: the curve of K1 = 20 ran through "from 2 to 20" and the
  // fixed pair, the top ticks through the title, and in monochrome 18 and 20 had no name. In
  // quantity 3, X and A fixed, the ten curves coincide: one name for them.
  for (const char* display : {"", "MONO"}) {
    for (const int quantity : {1, 3}) {
      SCOPED_TRACE(testing::Message() << display << " quantity " << quantity);
      Restart();
      if (*display != 0) pc_->Folder.WriteText("CRT.DRV", display);
      pc_->Run(RunMainMenu, "x\n1212\n\n4" + std::to_string(quantity));
      ASSERT_NE(pc_->Console.Picture(), nullptr);
      EXPECT_THAT(TextsOverDrawing(pc_->Console), testing::IsEmpty()) << pc_->Console.Text();
      const std::vector<float> named =
          NamedValues(pc_->Console, 52 / pc_->Console.Picture()->CellWidth() + 2);
      if (quantity == 3) {
        EXPECT_THAT(named, testing::ElementsAre(-2, -20)) << pc_->Console.Text();  // "2 to 20"
      } else {
        EXPECT_THAT(named, testing::UnorderedElementsAre(2, 4, 6, 8, 10, 12, 14, 16, 18, 20))
            << pc_->Console.Text();
      }
    }
  }
}

/// Whether some axis of 3.9 intervals that the values fill to 40 % or more has labels of at most
/// `room` characters: worked apart from the chart kit, over the steps of 1 to 9.8 by .2 times a
/// power of ten, each from a whole step at or below the lowest value, with labels divided by 1000
/// to any power. A label is the value's decimal of at most seven significant digits, without the
/// 0 before the point.
bool FillingAxisHasRoom(double lowest, double highest, int room) {
  const auto label_fits = [&](double value) {
    std::array<char, 40> text{};
    std::snprintf(text.data(), text.size(), "%.7g", value);
    const std::string label(text.data());
    if (label.find('e') != std::string::npos) return false;
    if (std::fabs(std::strtod(label.c_str(), nullptr) - value) > 1e-9 * std::fabs(value)) {
      return false;  // More than seven digits.
    }
    const bool leading_zero = label.starts_with("0.") || label.starts_with("-0.");
    return std::ssize(label) - (leading_zero ? 1 : 0) <= room;
  };
  const double span = highest - lowest;
  const int decade = static_cast<int>(std::floor(std::log10(span / 3.9)));
  for (int exponent = decade - 1; exponent <= decade + 1; ++exponent) {
    for (int tenths = 10; tenths < 100; tenths += 2) {
      const double step = tenths * std::pow(10.0, exponent - 1);
      if (span < 0.4 * 3.9 * step) continue;
      const double start = std::floor(lowest / step) * step;
      if (start + 3.9 * step < highest) continue;
      for (int scale = -12; scale <= 12; scale += 3) {
        bool fits = true;
        for (int tick = 0; tick <= 3 && fits; ++tick) {
          fits = label_fits((start + tick * step) / std::pow(10.0, scale));
        }
        if (fits) return true;
      }
    }
  }
  return false;
}

// Random charts of all eight quantities, with random parameters, either variable along, either
// pair fixed, in colour and in monochrome, read off the screen and the picture: labels true
// (ExpectTrueChart), every curve named, nothing drawn through a text, and the values filling at
// least 40 % of the box where they are not flat. GREENHOUSE_RANDOM_CHARTS sets how many.
TEST_F(ChartOfAStudy, RandomChartsNameEveryCurveAndKeepTheirTextsClear) {
  const char* setting = std::getenv("GREENHOUSE_RANDOM_CHARTS");
  const int charts = setting != nullptr ? std::atoi(setting) : 48;
  std::mt19937 random(2029);
  const auto pick = [&](std::initializer_list<const char*> choices) {
    std::uniform_int_distribution<std::size_t> index(0, choices.size() - 1);
    return std::string(*(choices.begin() + index(random)));
  };
  int drawn = 0;
  for (int i = 0; i < charts; ++i) {
    display_ = i % 3 == 2 ? "MONO" : "";
    layout_ = 1 + i % 4;
    const int quantity = 1 + (i / 4) % 8;
    const std::string settings =
        "262\n1" + pick({"1", "2"}) + "\n7" + pick({"1", "2"}) + "\n\n1" + "1" +
        pick({"10", "40", "99"}) + "\n2" + pick({"10", "55.5", "99"}) + "\n3" +
        pick({"1", "3.2", "9.9"}) + "\n4" + pick({"0", ".4", "2"}) + "\n5" + pick({"0", "20"}) +
        "\n6" + pick({".1", ".53", "99"}) + "\n9" + pick({".1", "3", "99"}) + "\na" +
        pick({".1", "1.6", "99"}) + "\nb" + pick({"1", "2", "90"}) + "\nc" +
        pick({"1", "2", "99"}) + "\nd" + pick({"1", "2", "90"}) + "\ne" + pick({"1", "2", "99"}) +
        "\nf" + pick({"0", "138"}) + "\n\n";
    SCOPED_TRACE(testing::Message() << "layout " << layout_ << ", " << display_ << ", quantity "
                                    << quantity << ": " << settings);
    Restart();
    if (!display_.empty()) pc_->Folder.WriteText("CRT.DRV", display_);
    pc_->Run(RunMainMenu,
             "x\n" + std::to_string(layout_) + settings + "4" + std::to_string(quantity));
    if (pc_->Console.Picture() == nullptr) continue;  // A layout that these values refuse.
    ++drawn;
    const ChartReading reading = ExpectTrueChart(settings, quantity);
    if (reading.Labels.size() < 2) continue;
    EXPECT_THAT(TextsOverDrawing(pc_->Console), testing::IsEmpty()) << pc_->Console.Text();

    const Sweep sweep = SweepOf(settings, quantity);
    const int box_column = 52 / pc_->Console.Picture()->CellWidth() + 2;
    std::vector<float> named = NamedValues(pc_->Console, box_column);
    for (int curve = 0; curve < kSweepSteps; ++curve) {
      const float value = RoundToDecimals(sweep.Curves.At(curve), 1);
      bool found = std::ranges::find(named, value) != named.end();
      for (std::size_t k = 0; k + 1 < named.size() && !found; ++k) {
        found = named[k] < 0 && -named[k] <= value && value <= -named[k + 1];
      }
      EXPECT_TRUE(found) << "no name for " << value << "\n" << pc_->Console.Text();
    }
    const auto [lowest, highest] = SweepRange(settings, quantity);
    const double step = reading.Labels[1] - reading.Labels[0];
    const bool flat = highest - lowest <= 1e-6 * std::max(std::fabs(lowest), std::fabs(highest));
    // Beside the box are six columns for the labels, five in monochrome.
    const int room = display_ == "MONO" ? 5 : 6;
    if (!flat && FillingAxisHasRoom(lowest, highest, room)) {
      EXPECT_GE(highest - lowest, 0.4 * 273 / 70 * step) << pc_->Console.Text();
    }
  }
  EXPECT_GE(drawn, charts / 2);
}

TEST_F(LayoutStudy, TheLayoutCanBeViewedAndChosenAgain) {
  pc_->Run(RunMainMenu, "\n?");
  ASSERT_NE(pc_->Console.Picture(), nullptr);
  EXPECT_EQ(Row(23),
            "  Layout 1: 2-1-2,  Layout 2: 1-1-1,       Layout 3: 1-1-1,  Layout 4: 2-2-4");
  pc_->Run(RunMainMenu, "\n? 3");
  EXPECT_THAT(Row(5), HasSubstr("Main Control Menu <LAYOUT 3>"));
  pc_->Run(RunMainMenu, "\n? 354");
  EXPECT_THAT(Row(5), HasSubstr("Main Control Menu <LAYOUT 4>"));
}

TEST_F(LayoutStudy, ARetrievedFileKeepsTheLayoutThatIsComputed) {
  Run("64"
      "53"
      "61");
  EXPECT_THAT(Row(5), HasSubstr("Main Control Menu <LAYOUT 3>"));
  Run("53"
      "9");
  EXPECT_EQ(SavedLine(1), "\"<LAYOUT 3>\"");
}

TEST_F(LayoutStudy, RestoringTheBuiltInValuesWritesTheStarterFile) {
  const std::string starter = pc_->Folder.ReadText("VARN_L2.DFT");
  pc_->Folder.WriteText("VARN_L2.DFT", "\"<LAYOUT 4>\"\n" + Repeat("\"\"\n", 4) +
                                           "2\n2\n1\n2\n1\n2\n1\n5\n3\n4\n0\n0\n0\n0\n0\n" +
                                           Repeat("1,1\n", 20) + Repeat("20\n", 17));
  EXPECT_EQ(Run("62"
                "9"),
            0);
  EXPECT_EQ(pc_->Folder.ReadText("VARN_L2.DFT"), starter);
}

TEST_F(LayoutStudy, DoesNotStartWithoutItsFiles) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"CRT.DRV", "File not found: CRT.DRV"},
      {"VARN_L2.DFT", "File not found: VARN_L2.DFT"},
      {"short", "Input past end of file: VARN_L2.DFT"},
      {"no speed", "Must be above 0: VARN_L2.DFT, line 46"},
      {"no mode", "Not a screen mode: must be 2, 3 or 9: VARN_L2.DFT, line 14"}};
  for (const auto& [change, message] : cases) {
    Restart();
    if (change == "short") pc_->Folder.WriteText("VARN_L2.DFT", "\"a\"\n\"b\"\n");
    if (change.ends_with("DRV") || change.ends_with("DFT")) pc_->Folder.Remove(change);
    if (change.starts_with("no ")) {
      std::vector<std::string> lines = Split(pc_->Folder.ReadText("VARN_L2.DFT"), '\n');
      lines[change == "no speed" ? 45 : 13] = change == "no speed" ? "0" : "4";
      std::string text;
      for (const std::string& line : lines) text += line + "\n";
      pc_->Folder.WriteText("VARN_L2.DFT", text);
    }
    EXPECT_EQ(Run(""), 1) << change;
    EXPECT_EQ(Row(1), message);
    EXPECT_EQ(Row(3), "Hit any key to return to system");
  }
}

TEST_F(LayoutStudy, AFileThatCannotBeRetrievedChangesNothing) {
  pc_->Folder.WriteText("short", "\"<LAYOUT 2>\"\n\"\"\n");
  Run("1b5\n\n"
      "8copy short VARN_L2.DFT\nexit\n"
      "61 "
      "1");
  EXPECT_THAT(Transcript(), HasSubstr("Input past end of file: VARN_L2.DFT"));
  EXPECT_EQ(RowFrom(14, 60), "5");
}

TEST_F(LayoutStudy, SurvivesBadInput) {
  ExpectSurvivesBadInput(RunMainMenu,
                         {.Files = {"CRT.DRV", "VARN_L2.DFT"},
                          .Phrases = {kStart, kTextOutput, kSelfAdjusted, "41 ", "1b99\nc99\n\n",
                                      "231\n\n", "271\n\n", "6164", "?"}});
}

}  // namespace
}  // namespace greenhouse::layout_study
