#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <iterator>

#include "heat_vent/main_menu.h"
#include "support/bad_input.h"
#include "support/test_pc.h"
#include "text/strings.h"

namespace greenhouse::heat_vent {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::EndsWith;
using testing::Eq;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// From the main menu: Run, and through page 5 with every answer empty.
const std::string kRunToPage5 = "2\n{PgDn}{PgDn}{PgDn}{PgDn}";
const std::string kPage5Defaults = "\n\n\n\n";
// The rest of a Run, from page 5 with its answers to the end.
const std::string kRunFromPage5 = kPage5Defaults + "{PgDn}{PgDn}{PgDn}{PgDn}";
// Edit, Heating; and back to the main menu after the editor.
const std::string kEditHeating = "1\n1\n";
const std::string kLeaveHeating = "\n5\n";

class Thermvex : public testing::Test {
 protected:
  /// Passes the preface and types the keys.
  std::optional<int> Run(const std::string& keys) { return pc_.Run(RunThermvex, " " + keys); }

  std::string Row(int row) const { return pc_.Console.Row(row); }
  const std::string& Transcript() const { return pc_.Console.Transcript(); }
  std::vector<std::string> Lines(std::string_view file) const {
    return Split(pc_.Folder.ReadText(file), '\n');
  }
  std::string Report() const { return pc_.Folder.ReadText("thermvex.RLT"); }

  TestPc pc_;
};

std::size_t Count(const std::string& text, std::string_view piece) {
  std::size_t count = 0;
  for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1))
    ++count;
  return count;
}

TEST_F(Thermvex, ARunWritesTheReportAndBothSeries) {
  Run(kRunToPage5 + kRunFromPage5 + "7\n");
  // The starter house: UA = 0.8 x 52272 + 0.58 x 9620 = 47397.2 Btu/hr/°F; natural gas at
  // 0.004 $/ft³ burnt at 75 %, 20 % from the sun. January is 34 °F below the set point of 60:
  // 31 days / 75000 x 2400 x 0.8 x 0.004 x 47397.2 x 34 = 5115.56 $.
  EXPECT_THAT(Lines("heat.dat"), ElementsAre(" 5115 ", " 4620 ", " 3610 ", " 1601 ", " 0 ", " 0 ",
                                             " 0 ", " 0 ", " 0 ", " 902 ", " 2766 ", " 4814 "));
  // 43560 ft² x 8 cfm/ft² / 15000 cfm = 23.232 fans of 1.5 HP at 0.746 kW/HP and 0.1 $/kW-hr:
  // 2.5996608 $ an hour; 4 hours a day in January, 24 in July.
  const std::vector<std::string> venti = Lines("venti.dat");
  ASSERT_EQ(venti.size(), 12);
  EXPECT_EQ(venti[0], " 322 ");
  EXPECT_EQ(venti[6], " 1934 ");

  const std::string report = Report();
  EXPECT_THAT(
      report,
      HasSubstr("9.  Fuel <Gases>, Unit Price in <$/ft^3>  *   :                  .004 \n"));
  EXPECT_THAT(report, HasSubstr("  FLOOR AREA          :           43560.00     ft^2\n"));
  EXPECT_THAT(report,
              HasSubstr("BOILER SIZE (HP)                 99.04                13.00   \n"));
  EXPECT_THAT(report, HasSubstr("HEADER PIPE   (10% WASTE)                   1188      ft\n"));
  EXPECT_THAT(report, HasSubstr("     with    SOLAR GAIN    :     23432.57 $\n"));
  EXPECT_THAT(report, HasSubstr("    Select the FAN  (15000, 20000 or YOURs cfm)   15000 \n"));
  EXPECT_THAT(report, HasSubstr("PAD AND FAN SYSTEM DESIGN :"));
  // In code page 437, as the screen shows it.
  EXPECT_THAT(pc_.Folder.ReadBytes("thermvex.RLT"), HasSubstr("(\xF8"
                                                              "F)  : "));
}

TEST_F(Thermvex, ABigHouseShowsEveryDigitThatItsFieldsHold) {
  // Ten bays of 1000 x 1000 ft, 10 ft high: a roof of 12000000 ft² and walls of 220000 ft².
  const std::string big_house = kEditHeating + "11000\n21000\n410\n" + kLeaveHeating;
  Run(big_house + "2\n");
  // 70 °F x .8 x 12000000 + 70 °F x .58 x 220000 = 672000000 + 8932000, which single precision
  // would add up to 680931968.
  EXPECT_THAT(Row(15), HasSubstr("ROOF  HEAT LOSS     :       672000000.00     Btu/hr"));
  EXPECT_THAT(Row(16), HasSubstr("WALL  HEAT LOSS     :         8932000.00     Btu/hr"));
  EXPECT_THAT(Row(17), HasSubstr("TOTAL HEAT LOSS     :       680932000.00     Btu/hr"));
  Run(big_house + "2\n{PgDn}{PgDn}");
  // Single glass in January: 1.13 / ((.8 + .58) / 2) x 31 days / 75000 x 2400 x .8 x .004 $
  // x (.8 x 12000000 + .58 x 220000) x 34 °F = 1719394.8 $, seven digits in a field of six and
  // one of the blanks before it.
  EXPECT_THAT(Row(11), StartsWith("    JAN     1719395 "));
  for (int row = 8; row <= 20; ++row) EXPECT_THAT(Row(row), Not(HasSubstr("E+"))) << row;
}

TEST_F(Thermvex, PagingBackAddsNoBlockAndQuittingEarlyWritesNoSeries) {
  Run("2\n{PgDn}{PgUp}{PgDn}{PgDn}x{PgUp}{PgDn}q");
  const std::string report = Report();
  EXPECT_EQ(Count(report, "GREENHOUSE   AREA"), 1);
  EXPECT_EQ(Count(report, "SYSTEM REQUIREMENTS"), 1);
  EXPECT_EQ(Count(report, "MONTHLY HEATING COST"), 1);
  EXPECT_LT(report.find("GREENHOUSE   AREA"), report.find("SYSTEM REQUIREMENTS"));
  EXPECT_LT(report.find("SYSTEM REQUIREMENTS"), report.find("MONTHLY HEATING COST"));
  EXPECT_THAT(report, Not(HasSubstr("TOTAL  HEATING")));
  EXPECT_FALSE(pc_.Folder.Exists("heat.dat"));
  EXPECT_FALSE(pc_.Folder.Exists("venti.dat"));
  EXPECT_THAT(Row(1), HasSubstr("Edit"));  // back in the main menu
}

TEST_F(Thermvex, TheReportAndVentiDatHoldTheLastDesignEvenWhereNotPagedToAgain) {
  pc_.Folder.WriteText("venti.dat", "old\n");
  Run(kRunToPage5 + kPage5Defaults + "{PgDn}{PgDn}{PgDn}{PgDn}" +  // pages 6 to 9
      "{PgUp}{PgUp}{PgUp}{PgUp}" + "12\n20000\n3\n.2\n" +          // page 5 again
      "{PgDn}q");                                                  // page 6, and quit
  // 43560 ft² x 12 cfm/ft² = 522720 cfm, 26.136 fans of 20000 cfm; 52272 cfm and 2.6136 fans in
  // each of the ten bays. Each fan 3 HP x .746 kW/HP x .2 $/kW-hr: 26.136 x .4476 = 11.6984736 $
  // an hour. January, 4 hours on 31 days: 1450.61 $; February 6 on 28: 1965.34 $; the year's 5126
  // hours: 59966.376 $, 1.38 $/ft².
  EXPECT_THAT(Lines("venti.dat"),
              ElementsAre(" 1450 ", " 1965 ", " 3626 ", " 4913 ", " 6527 ", " 7720 ", " 8703 ",
                          " 8703 ", " 7019 ", " 5077 ", " 2807 ", " 1450 "));
  const std::string report = Report();
  EXPECT_THAT(report, HasSubstr("    is based on   12  cfm/ft^2 of the FLOOR area. \n"));
  EXPECT_THAT(report, HasSubstr("    the HP of your fan :  3 \n"));
  EXPECT_THAT(report, HasSubstr("FANS   (YOURS CFM)                  2.6136         26.136 \n"));
  EXPECT_THAT(report, HasSubstr("NUMBER OF FANS =  26.136 , HP =  3 , ELEC.FEE =  .2  $/KW-HR\n"));
  EXPECT_THAT(report, HasSubstr("January            4  hrs/day        46.79 $/day        1450.61"));
  EXPECT_THAT(report, HasSubstr("February           6  hrs/day        70.19 $/day        1965.34"));
  EXPECT_THAT(report, HasSubstr("=            1.38 $/ft^2=     59966.3"));
  // 522720 cfm through pads 36 x 10 = 360 ft long; Excelsior takes 150 cfm/ft²: 3484.8 ft², 9.68 ft
  // high.
  EXPECT_THAT(report, HasSubstr("Pad Area      :    3484.800"));
  EXPECT_THAT(report, HasSubstr("Pad Height    :       9.680"));
  for (const std::string_view old : {"23.232", "HP =  1.5", "13325.86", "5808.000"}) {
    EXPECT_THAT(report, Not(HasSubstr(old))) << old;
  }
  EXPECT_EQ(Count(report, "FORCED  VENTILATION"), 1);
  EXPECT_EQ(Count(report, "MONTHLY  VENTILATION"), 1);
  EXPECT_EQ(Count(report, "PAD AND FAN SYSTEM"), 1);
}

TEST_F(Thermvex, TinyAirFlowsKeepPerBayAndTotalOnTheirRows) {
  // 43560 ft² x 1.234567E-06 cfm/ft² = .05377774 cfm, .005377774 in each of the ten bays; there
  // 3.585183E-07 fans of 15000 cfm and 2.688887E-07 of 20000 cfm, ten times as many in the house.
  // The typed air flow shown again from column 70 to the screen's edge, four digits of it.
  Run(kRunToPage5 + "1.234567E-06\n");
  EXPECT_THAT(Row(11), EndsWith("cfm/ft².  ?  1.235E-06"));
  EXPECT_THAT(Row(12), StartsWith("░ "));
  Run(kRunToPage5 + "1.234567E-06\n\n\n\n" + "{PgDn}");
  // Labels from column 15, the bays' values from 40 and the house's from 55, on the same rows.
  EXPECT_THAT(Row(7), HasSubstr("per BAY" + Blanks(8) + "TOTAL"));
  const std::string gap = Blanks(8);
  EXPECT_THAT(Row(8),
              HasSubstr("VENTILATION  (CFM)" + gap + ".005377774" + Blanks(5) + ".05377774 "));
  // .005377774 / 15000 = 3.5851827E-07, in single precision 3.5851826E-07.
  EXPECT_THAT(Row(9), HasSubstr("FANS   (15000 CFM)" + gap + "3.5851826E-07  .0000035851826 "));
  EXPECT_THAT(Row(10), HasSubstr("FANS   (20000 CFM)" + gap + "2.688887E-07   .000002688887 "));
  EXPECT_THAT(Row(11), HasSubstr("FANS   (YOURS CFM)" + gap + "3.5851826E-07  .0000035851826 "));
}

TEST_F(Thermvex, HoursEditedOnPage7ReachVentiDatWhenTheRunEndsThere) {
  // 23.232 fans of 1.5 HP at .1 $/kW-hr: 2.5996608 $ an hour; January 10 hours on 31 days: 805.89
  // $.
  Run(kRunToPage5 + kPage5Defaults + "{PgDn}{PgDn}{PgDn}{PgUp}" + "e1\n10\n\nq");
  EXPECT_EQ(Lines("venti.dat")[0], " 805 ");
  EXPECT_THAT(Report(),
              HasSubstr("January           10  hrs/day        26.00 $/day         805.89"));
}

TEST_F(Thermvex, Page8AndVentiDatHoldTheSameCosts) {
  // Fans of 20000 cfm, 2 HP at .12 $/kW-hr: 43560 ft² x 8 cfm/ft² / 20000 = 17.424 fans, and
  // 17.424 x 2 x .746 x .12 = 3.1195930 $ an hour.
  Run(kRunToPage5 + "\n20000\n2\n.12\n{PgDn}{PgDn}{PgDn}");
  EXPECT_THAT(Row(6), HasSubstr("Number of fans =  17.424 , HP =  2 , Elec.fee =  .12  $/kw-hr"));
  // January: 4 hours on 31 days, 386.83 $; July: 24 hours, 2320.98 $; the year 5126 hours.
  EXPECT_THAT(Row(8), HasSubstr("    4  hrs/day        12.48 $/day         386.83 $/month"));
  EXPECT_THAT(Row(14), HasSubstr("   24  hrs/day        74.87 $/day        2320.98 $/month"));
  EXPECT_THAT(Row(21), HasSubstr("=     15991.03 $"));

  // Each month of the file is the whole dollars of the month that the page shows.
  const std::vector<std::string> file = Lines("venti.dat");
  ASSERT_EQ(file.size(), 12);
  float file_sum = 0;
  for (int month = 0; month < 12; ++month) {
    const std::vector<std::string> words = Split(Row(8 + month), ' ');
    const auto cost = std::find(words.begin(), words.end(), "$/month");
    ASSERT_NE(cost, words.begin());
    const float shown = std::stof(*std::prev(cost));
    const float written = std::stof(file[month]);
    EXPECT_EQ(written, std::floor(shown)) << "month " << month + 1;
    file_sum += written;
  }
  EXPECT_EQ(file[0], " 386 ");
  EXPECT_EQ(file[6], " 2320 ");
  EXPECT_GT(file_sum, 15991.03F - 12);  // less than a dollar dropped from each month
  EXPECT_LE(file_sum, 15991);
}

TEST_F(Thermvex, ScreensLeaveTheRowsThatAreNotTheirs) {
  // The fuel selection draws rows 2 to 23, under the Edit menu's bar and over the bottom bar.
  Run(kEditHeating + "9*\n");
  EXPECT_THAT(Row(1), StartsWith("   Heating    Ventilation Factor    Pad    MillionBTU    Quit"));
  EXPECT_THAT(Row(2), StartsWith("[ Typical Heat Contents"));
  EXPECT_EQ(Row(24), Repeat("█", 70) + "[Ver. 4.0]");
  EXPECT_EQ(pc_.Console.CellAt(23, 80).Code, ' ');  // the parameter screen's shading is gone

  // Page 5 asks its questions under a bare bar; the keys of the pages come after them.
  Run(kRunToPage5);
  EXPECT_EQ(Row(24), Repeat("█", 80));
  Run(kRunToPage5 + kPage5Defaults);
  EXPECT_THAT(Row(24), HasSubstr("[ <PgUp> to previous page, "));

  // Page 7: an edited month's row is drawn again whole, shading right of the box included.
  Run(kRunToPage5 + kPage5Defaults + "{PgDn}{PgDn}" + "e3\n5\n");
  EXPECT_THAT(Row(11), HasSubstr("3.     March                        5  hrs/day"));
  for (int column = 70; column <= 80; ++column) {
    EXPECT_EQ(pc_.Console.CellAt(11, column), pc_.Console.CellAt(10, column)) << column;
    EXPECT_EQ(pc_.Console.CellAt(11, column).Code, 176) << column;  // ░
  }
}

TEST_F(Thermvex, Page5RefusesWhatItCannotUseWithTheReason) {
  struct Case {
    std::string answers;  // the last one is refused
    std::string reason;
  };
  for (const auto& [answers, reason] : std::vector<Case>{{"0", "Must be above 0"},
                                                         {"-3", "Must be above 0"},
                                                         {"2000", "Must be at most 1000"},
                                                         {"\n0", "Must be at least 1"},
                                                         {"\n.5", "Must be at least 1"},
                                                         {"\n\n0", "Must be above 0"},
                                                         {"\n\n\n-.1", "Must not be negative"}}) {
    const int beeps = pc_.Console.Beeps();
    Run(kRunToPage5 + answers + "\n");
    EXPECT_EQ(pc_.Console.Notice(), reason) << answers;
    EXPECT_EQ(pc_.Console.Beeps(), beeps + 1) << answers;
  }
}

TEST_F(Thermvex, Page5TakesYesOrNoForTheProposedAirFlow) {
  struct Case {
    std::string answers;
    std::string air_flow;  // as the report gives it
  };
  for (const auto& [answers, air_flow] : std::vector<Case>{{"Y", " 8 "},
                                                           {"y", " 8 "},
                                                           {" yes ", " 8 "},
                                                           {"YES", " 8 "},
                                                           {"N\n12.5", " 12.5 "},
                                                           {"no\n12.5", " 12.5 "},
                                                           {" n \n", " 8 "},
                                                           {"12.5", " 12.5 "}}) {
    Run(kRunToPage5 + answers + "\n\n\n\n{F10}");
    EXPECT_THAT(Report(),
                HasSubstr("    is based on  " + air_flow + " cfm/ft^2 of the FLOOR area. \n"))
        << answers;
  }

  // No asks for the rate, and says so; it is no mistake, so there is no beep.
  const int beeps = pc_.Console.Beeps();
  Run(kRunToPage5 + "no\n");
  EXPECT_THAT(Row(12), HasSubstr("Answer NO: type the air flow rate you want, in cfm/ft²."));
  EXPECT_THAT(Row(11), EndsWith("cfm/ft².  ? " + Blanks(8) + Repeat("░", 3)));
  EXPECT_EQ(pc_.Console.Beeps(), beeps);
  EXPECT_EQ(pc_.Console.Notice(), "");
  // The message goes once the rate is taken.
  Run(kRunToPage5 + "no\n12.5\n");
  EXPECT_THAT(Row(12), Not(HasSubstr("Answer NO")));
}

// venti.dat of the starter house with 8 cfm/ft², fans of 2000 cfm and 2 HP at .12 $/kW-hr: 174.24
// fans cost 31.1959296 $ an hour; by hand, month by month, hours a day x days x that, the cents
// dropped.
const std::vector<std::string> kCostsOf2000Cfm = {" 3868 ",  " 5240 ",  " 9670 ",  " 13102 ",
                                                  " 17407 ", " 20589 ", " 23209 ", " 23209 ",
                                                  " 18717 ", " 13539 ", " 7487 ",  " 3868 "};

TEST_F(Thermvex, Page5ReachedAgainProposesTheDesignInForce) {
  // A fan of 2000 cfm, 2 HP and .12 $/kW-hr, then page 6 and back to page 5.
  const std::string design = kRunToPage5 + "\n2000\n2\n.12\n" + "{PgDn}{PgUp}";
  Run(design + "\n");
  EXPECT_THAT(Row(17), HasSubstr("YOURs cfm)?  2000 "));
  Run(design + "\n\n");
  EXPECT_THAT(Row(19), HasSubstr("<1.5 by default> ?  2 "));
  Run(design + "\n\n\n");
  EXPECT_THAT(Row(21), HasSubstr("kw-hr>   ?  .12 "));

  // Enter keeps each, through to page 8. 43560 ft² x 8 cfm/ft² / 2000 cfm = 174.24 fans, each
  // 2 HP x .746 kW/HP x .12 $/kW-hr: 31.1959296 $ an hour. January 4 hours on 31 days: 3868.30 $;
  // the year's 5126 hours: 159910.34 $, 3.67 $/ft².
  Run(design + "\n\n\n\n" + "{PgDn}{PgDn}{PgDn}");
  EXPECT_THAT(Row(6), HasSubstr("Number of fans =  174.24 , HP =  2 , Elec.fee =  .12  $/kw-hr"));
  EXPECT_THAT(Row(8), HasSubstr("    4  hrs/day       124.78 $/day        3868.30 $/month"));
  EXPECT_THAT(Row(21), HasSubstr("3.67 $/ft² =    159910.3"));
  EXPECT_EQ(Lines("venti.dat"), kCostsOf2000Cfm);
  const std::string report = Report();
  EXPECT_THAT(report, HasSubstr("    Select the FAN  (15000, 20000 or YOURs cfm)   2000 \n"));
  EXPECT_THAT(report, HasSubstr("    the HP of your fan :  2 \n"));
  EXPECT_THAT(report, HasSubstr("    Electricity Fee :  .12  $/kw-hr\n"));
  EXPECT_THAT(report, HasSubstr("FANS   (YOURS CFM)                  17.424         174.24 \n"));
  EXPECT_THAT(report, HasSubstr("NUMBER OF FANS =  174.24 , HP =  2 , ELEC.FEE =  .12  $/KW-HR\n"));
  EXPECT_THAT(report, HasSubstr("January            4  hrs/day       124.78 $/day        3868.30"));
  EXPECT_THAT(report, HasSubstr("September         20  hrs/day       623.92 $/day       18717.56"));
  EXPECT_EQ(Count(report, "FORCED  VENTILATION"), 1);

  // The next Run proposes it too.
  Run(kRunToPage5 + "\n2000\n2\n.12\n{F10}" + "2\n{PgDn}{PgDn}{PgDn}{PgDn}" + "\n\n");
  EXPECT_THAT(Row(17), HasSubstr("YOURs cfm)? 2000 "));
  EXPECT_THAT(Row(19), HasSubstr("<1.5 by default> ?  2 "));
}

TEST_F(Thermvex, VentiDatHoldsTheDesignOfARunEndedBeforePage8) {
  // A whole Run with the fan of 15000 cfm writes its costs; 23.232 fans of 1.5 HP at .1 $/kW-hr
  // cost 322.36 $ in January.
  Run(kRunToPage5 + kRunFromPage5 + "7\n");
  EXPECT_EQ(Lines("venti.dat")[0], " 322 ");
  // The next Run takes 2000 cfm, 2 HP and .12 $/kW-hr on page 5 and ends on page 6: the report
  // gives that design, and venti.dat its costs.
  Run(kRunToPage5 + "\n2000\n2\n.12\n" + "{PgDn}q");
  EXPECT_EQ(Lines("venti.dat"), kCostsOf2000Cfm);
  const std::string report = Report();
  EXPECT_THAT(report, HasSubstr("    Select the FAN  (15000, 20000 or YOURs cfm)   2000 \n"));
  EXPECT_THAT(report, Not(HasSubstr("MONTHLY  VENTILATION")));  // page 8 was not reached

  // Ended on page 5 itself, after its questions.
  Run(kRunToPage5 + "\n\n1\n\n" + "q");
  // 23.232 fans of 1 HP at .1 $/kW-hr: 2.3232 x .746 = 1.7331072 $ an hour, 214.90 $ in January.
  EXPECT_EQ(Lines("venti.dat")[0], " 214 ");
}

TEST_F(Thermvex, Page5ShowsWhatItTookAndNothingTypedBeside) {
  // 2000 is refused, and the computed 8 cfm/ft² kept; then the fan is typed with trailing zeros.
  // The box ends at column 77, the shade begins at 78.
  const std::string shade = Repeat("░", 3);
  Run(kRunToPage5 + "2000\n\n" + "20000.000000\n");
  EXPECT_THAT(Row(11), EndsWith("cfm/ft².  ?  8 " + Blanks(5) + shade));
  EXPECT_THAT(Row(17), EndsWith("YOURs cfm)? 20000 " + Blanks(22) + shade));
  Run(kRunToPage5 + "12.500000\n");
  EXPECT_THAT(Row(11), EndsWith("cfm/ft².  ?  12.5 " + Blanks(2) + shade));
}

TEST_F(Thermvex, Page5TakesAFeeOfNothing) {
  Run(kRunToPage5 + "\n\n\n0\n{PgDn}{PgDn}{PgDn}");
  EXPECT_THAT(Row(6), HasSubstr("Number of fans =  23.232 , HP =  1.5 , Elec.fee =  0  $/kw-hr"));
  EXPECT_THAT(Row(8), HasSubstr("    4  hrs/day         0.00 $/day           0.00 $/month"));
  EXPECT_THAT(Lines("venti.dat"), Each(Eq(" 0 ")));
}

TEST_F(Thermvex, ADesignThatDividesByZeroIsNamedBeforeTheRun) {
  pc_.Folder.WriteText("thermvex.RLT", "earlier\n");
  Run(kEditHeating + "40\n" + "10\n" + kLeaveHeating + "2\n");
  EXPECT_THAT(pc_.Console.Notice(), HasSubstr("Bay Width must be at least .001"));
  EXPECT_THAT(pc_.Console.Notice(), HasSubstr("Number of Bays must be at least .001"));
  EXPECT_EQ(pc_.Folder.ReadText("thermvex.RLT"), "earlier\n");
}

TEST_F(Thermvex, BarMenuMovesByHotKeysArrowsAndWraps) {
  // From Edit: Left wraps to Quit, "K" moves left, and "k" does nothing.
  Run("{Left}Kk");
  EXPECT_THAT(Row(2), HasSubstr("PREFACE of the software"));
  Run("{Right}{Right}{Right}{Right}{Right}{Right}{Right}");  // round to Edit again
  EXPECT_THAT(Row(2), HasSubstr("Edit the System Governing Parameters"));
}

TEST_F(Thermvex, HotLettersAndDigitsOnlyMoveTheHighlight) {
  Run("u");
  EXPECT_THAT(Row(2), HasSubstr("List or Print result file"));
  Run("9h6");  // 9 is no item; H is the hot letter of Help; then item 6
  EXPECT_THAT(Row(2), HasSubstr("PREFACE of the software"));
  EXPECT_EQ(pc_.Launcher.Started.size(), 0);
  Run("4\n");
  EXPECT_THAT(pc_.Launcher.Started, ElementsAre("list thermvex.doc"));
}

TEST_F(Thermvex, PipeTypesSetTheHeatOfThePipe) {
  Run(kEditHeating + "c3\n" + kLeaveHeating + "7\n");
  EXPECT_THAT(Lines("THERMVEX.DFT")[5], StartsWith(" 180 "));
  Run(kEditHeating + "C*\n6\n300\n" + "D*\n6\n0\n" + kLeaveHeating + "7\n");
  // An own heat of 0 gives the standard heat of its kind.
  EXPECT_EQ(Lines("THERMVEX.DFT")[5], " 300           950 ");
  EXPECT_THAT(Lines("THERMVEX.DFT")[2], StartsWith(" 6             6 "));
}

TEST_F(Thermvex, TheParameterScreenTakesNumbersAndIgnoresOtherKeys) {
  Run(kEditHeating + "Fz!" + "765\n" + "8x\n0\n" + "520\n\n" + kLeaveHeating + "7\n");
  EXPECT_THAT(Transcript(), HasSubstr("Must be at most 10"));
  EXPECT_THAT(Transcript(), HasSubstr("in digits alone, or *"));
  const std::vector<std::string> lines = Lines("THERMVEX.DFT");
  EXPECT_THAT(lines[0], HasSubstr(" .8 "));
  EXPECT_THAT(lines[1], StartsWith(" 65            0 "));
}

TEST_F(Thermvex, AFuelPriceIsTypedInDigitsAlone) {
  Run(kEditHeating + "91,000\n$50\n1000\n" + kLeaveHeating + "7\n");
  EXPECT_THAT(Transcript(), HasSubstr("Must be a number from 0 to 1000000 in digits alone, or *"));
  EXPECT_EQ(pc_.Console.Beeps(), 2);
  EXPECT_THAT(Lines("THERMVEX.DFT")[1], HasSubstr(" 12            1000          5888 "));
}

TEST_F(Thermvex, TheNoteOnAnItemIsShownWhole) {
  // The "?" that waits for an item belongs to the options line, not to the note that follows.
  for (const auto& [keys, note] :
       {std::pair{kEditHeating + "5",
                  " Note : Enter VALUE or enter * for more detail information "},
        {kEditHeating + "8", " ** this parameter is for Heating OPeration Cost calculation"},
        {std::string("1\n2\n1"), " F.elev : adjust the air density in different elevation"}}) {
    Run(keys);
    EXPECT_THAT(Row(21), HasSubstr(note)) << keys;
  }
  Run(kEditHeating);
  EXPECT_THAT(Row(21), HasSubstr(" Options:  Enter number to EDIT or press ◄─┘ to exit  ?"));
}

TEST_F(Thermvex, TheHeatingCostUsesTheFuelChosenForHeating) {
  Run(kEditHeating + "9*\n8\n1\n");
  EXPECT_THAT(Row(12), HasSubstr("9.  Fuel <Oils>, Unit Price in <$/gal>    *   :  1 "));
  // The fuel comparison works on a base fuel of its own.
  Run(kEditHeating + "9*\n8\n1\n" + kLeaveHeating + "1\n4\ne\n3\n\n\n\n5\n" + "2\n{PgDn}{PgDn}");
  // January: 47397.2 Btu/hr/°F x 24 x 31 x 34 °F / (138800 Btu/gal x .7) x 1 $/gal x .8
  EXPECT_THAT(Row(11), testing::AllOf(StartsWith("    JAN"), HasSubstr("     9872 ")));
}

TEST_F(Thermvex, ADegreeDaySourceSetsTheMonthsAndTheCost) {
  // Source 3, with the first month changed and the rest kept.
  Run(kEditHeating + "A*\n3\n300\n" + Repeat("\n", 11) + " " + kLeaveHeating + "7\n");
  const std::vector<std::string> lines = Lines("THERMVEX.DFT");
  EXPECT_EQ(lines[3], " 300   600   961   1023   896   775   420   0   0   0   0   0  ");
  EXPECT_THAT(lines[1], HasSubstr(" 4975 "));  // 5015 - 40
  // The system default keeps the typed annual total.
  Run(kEditHeating + "A7000\nA*\n\n" + kLeaveHeating + "7\n");
  EXPECT_THAT(Lines("THERMVEX.DFT")[1], HasSubstr(" 7000 "));
}

TEST_F(Thermvex, AMonthsDegreeDaysStandRoundedBeforeItsMeanTemperature) {
  Run(kEditHeating + "A*\n3\n.0001234567\n");
  // Columns 44 to 54 hold the degree days, four digits of them here; the mean starts at 55.
  EXPECT_THAT(Row(6), HasSubstr("  .0001235 AVG_T = "));
}

TEST_F(Thermvex, TheFactorEditorShowsTheAirFlow) {
  Run("1\n2\n"
      "19000\n"
      "440\n"
      "36\n"
      "9"
      "\n");
  EXPECT_THAT(Row(18),
              HasSubstr(" Factors of elev., light, temp. =  1.36  *  1  *  1.17  =  1.59 "));
  EXPECT_THAT(Row(19), HasSubstr(" Factor  of Pad-to-Fan distance =  1.58 "));
  EXPECT_THAT(Row(20), HasSubstr("The final Factor (F.house) =  1.59 "));
  // 8 x 1.36 x 1 x 1.17
  EXPECT_THAT(Row(21), HasSubstr("Calculated Air Flow Rate = 8 * F.house =  12.7296  cfm/ft²"));
  Run("1\n2\n"
      "19000\n"
      "440\n"
      "36\n"
      "\n"
      "5\n" +
      kRunToPage5);
  EXPECT_THAT(Row(7), HasSubstr("is based on  12.73 cfm/ft²"));
}

TEST_F(Thermvex, ThePadEditorFeedsTheLastPage) {
  Run("1\n3\n"
      "1250\n"
      "2.6\n"
      "\n"
      "5\n" +
      kRunToPage5 + kPage5Defaults + "{PgDn}{PgDn}{PgDn}{PgDn}");
  // 348480 cfm through 360 ft of pad; the own pad is now a cellulose pad.
  EXPECT_THAT(Row(11), HasSubstr("Pad Area      :    2323.200    1393.920   1393.920  ft²"));
  EXPECT_THAT(Row(13), HasSubstr("Pump Capacity :     120.000     216.000    216.000  gal/min"));
}

TEST_F(Thermvex, TheFuelComparisonEditsItsBaseFuel) {
  Run("1\n4\n");
  // Number two oil at 1 $/gal: 10.29 $ a million Btu, matched by gas at .77 $ a therm.
  EXPECT_THAT(
      Row(15),
      HasSubstr("C.  Natural       (Gas)  ─┐     1000 Btu/ft3 75    13.33 therm   0.77 $/therm"));
  EXPECT_THAT(Row(22), HasSubstr("138800 Btu/gal 70    10.29 gal     1.00 $/gal"));
  // A coal of 12500 Btu/lb at 100 $/ton: 12500 x 0.7 x 2000 lb gives 17.5 MBTU a ton.
  Run("1\n4\n"
      "e12500\n1\n150\n\n100\n");
  EXPECT_THAT(Transcript(), HasSubstr("Must be at most 99.99"));
  EXPECT_THAT(Row(22), HasSubstr(" 12500 Btu/lb  70  1/17.50 ton   100.00 $/ton"));
  Run("1\n4\n"
      "e12500\n1\n\n100\n"
      " 5\n7\n");
  EXPECT_EQ(Lines("THERMVEX.DFT")[12], "lb");
}

TEST_F(Thermvex, VentilationHoursAreEditedOnPage7AndKept) {
  Run(kRunToPage5 + kPage5Defaults + "{PgDn}{PgDn}" +
      "e"
      "13\n"
      "0\n"
      "7\n30\n12\n"
      "\n"
      "q"
      "7\n");
  EXPECT_THAT(Transcript(), HasSubstr("Must be at most 24"));
  EXPECT_EQ(Lines("THERMVEX.DFT")[4], " 4   6   10   14   18   22   12   24   20   14   8   4  ");
}

TEST_F(Thermvex, QuitWritesBackTheStarterFileUnchanged) {
  const std::string starter = pc_.Folder.ReadBytes("THERMVEX.DFT");
  EXPECT_EQ(Run("7\n"), 0);
  EXPECT_EQ(pc_.Folder.ReadBytes("THERMVEX.DFT"), starter);
}

TEST_F(Thermvex, TheDefaultsFileMayHoldItsNumbersOnOneLine) {
  const std::vector<std::string> lines = Lines("THERMVEX.DFT");
  std::string numbers;
  for (int i = 0; i < 12; ++i) numbers += lines[i] + " ";
  // The inlet-to-fan distance always becomes the bay length.
  numbers.replace(numbers.rfind(" 121   "), 7, " 50    ");
  pc_.Folder.WriteText("THERMVEX.DFT", numbers + "\n gal \n 70\n 1\n");
  Run("1\n2\n");
  EXPECT_THAT(Row(12), HasSubstr(" 4. WINDOW/PAD-to-FAN distance (in ft)        :    121 "));
}

TEST_F(Thermvex, AMissingOrBadDefaultsFileEndsTheStart) {
  const std::string starter = pc_.Folder.ReadText("THERMVEX.DFT");
  pc_.Folder.WriteText("THERMVEX.DFT", starter.substr(0, starter.find(" 200")));
  EXPECT_EQ(Run(""), 1);
  EXPECT_EQ(Row(1), "Input past end of file: THERMVEX.DFT");
  std::string bad_unit = starter;
  bad_unit.replace(bad_unit.find("gal"), 3, "kg");
  pc_.Folder.WriteText("THERMVEX.DFT", bad_unit);
  EXPECT_EQ(Run(""), 1);
  EXPECT_THAT(Row(1), HasSubstr("must be lb, gal or ft3"));
  pc_.Folder.Remove("THERMVEX.DFT");
  EXPECT_EQ(Run(""), 1);
  EXPECT_EQ(Row(1), "File not found: THERMVEX.DFT");
}

TEST_F(Thermvex, TheUtilityMenuListsAndPrints) {
  Run("3\n1\n4\n5\n3\n 5\n6\n"
      "2\n{PgDn}{PgDn}{F10}"
      "3\n5\n2\n");
  EXPECT_THAT(pc_.Launcher.Started, ElementsAre("list thermvex.RLT", "list"));
  EXPECT_THAT(Transcript(), HasSubstr("File not found"));  // no report to copy yet
  EXPECT_THAT(pc_.Folder.ReadText("LPT2.PRN"), HasSubstr("GREENHOUSE   AREA"));
}

TEST_F(Thermvex, SurvivesBadInput) {
  ExpectSurvivesBadInput(RunThermvex,
                         {.Files = {"THERMVEX.DFT"},
                          .Phrases = {kRunToPage5, kRunFromPage5, kEditHeating, "1\n2\n", "1\n3\n",
                                      "1\n4\ne", "A*\n", "C*\n6\n", "{PgUp}{PgUp}", "EXIT\n"}});
}

}  // namespace
}  // namespace greenhouse::heat_vent
