#include <gmock/gmock.h>

#include <algorithm>
#include <regex>

#include "common/economic_data.h"
#include "support/tmux_session.h"
#include "text/strings.h"

namespace greenhouse {
namespace {

using testing::ElementsAreArray;

std::vector<std::string> Words(std::string_view line) {
  std::vector<std::string> words;
  for (const std::string& word : Split(line, ' ')) {
    if (!word.empty()) words.push_back(word);
  }
  return words;
}

/// The row of the first line that holds a text, or -1.
int RowOf(const std::vector<std::string>& lines, std::string_view text) {
  const auto found = std::ranges::find_if(
      lines, [&](const std::string& line) { return line.find(text) != std::string::npos; });
  return found == lines.end() ? -1 : static_cast<int>(found - lines.begin());
}

/// In characters, every text of the result graph keeps a place of its own: the axis title and the
/// year numbers share their row, the vertical title has a letter to a row, and the margin a line
/// to a row.
void ExpectGraphTextsApart(const std::vector<std::string>& lines, int horizon) {
  const int years = RowOf(lines, "Y e a r ");
  ASSERT_GE(years, 0);
  std::vector<std::string> numbers;
  for (int year = 1; year <= horizon; ++year) numbers.push_back(std::to_string(year));
  EXPECT_THAT(Words(lines[years].substr(8)), ElementsAreArray(numbers));

  std::string down;
  std::vector<int> rows;
  for (int y = 0; y < std::ssize(lines); ++y) {
    if (lines[y].empty() || lines[y][0] == ' ') continue;
    down += lines[y][0];
    rows.push_back(y);
  }
  EXPECT_EQ(down, "ThousandDollarsY");
  // Eight rows for "Thousand", two for the blanks, and seven for "Dollars".
  ASSERT_EQ(rows.size(), 16);
  EXPECT_EQ(rows[14] - rows[0], 16);

  int row = -1;
  for (const std::string_view text : {"CAPITAL", "BASIS", "ROI =", "10 %", "1: REVENUE",
                                      "2: EXPENSE", "3: RETURN", "4: Cum.P.W.", "of RETURN"}) {
    EXPECT_GT(RowOf(lines, text), row) << text;
    row = RowOf(lines, text);
  }
  EXPECT_GE(RowOf(lines, "x 1000 $"), 0);
}

TEST(Odre, FindsBothRatesOfTheStarterGreenhouse) {
  TmuxSession session(80, 24);
  session.Start("odre", "Software developed by");
  session.Press(" ", "M A I N    M E N U");
  // The first trial with both graphs, the capital stop with its graph, and the equity stop with
  // its graph.
  session.Press("4", "Return %");
  session.Press("\n", "1: REVENUE");
  session.Press("x", "EQUITY");
  session.Press("\n", "1: REVENUE");
  session.Press("x", "CAPITAL");
  session.Press("{Ctrl+P}\n", "1: REVENUE");
  session.Press("{Ctrl+P}x", "EQUITY");
  session.Press("\n", "CAPITAL");
  session.Press("\n", "EQUITY");
  session.Press("\n", "1: REVENUE");
  session.Press("x", "M A I N    M E N U");
  EXPECT_EQ(session.Finish("7\n"), 0);

  const std::string report = session.Files().ReadText("ODRE.rlt");
  EXPECT_EQ(Split(report, '\n').size(), 6 * 27);
  EXPECT_THAT(report, testing::Not(testing::HasSubstr("no rate of return found")));
  EXPECT_TRUE(session.Files().Exists("SCREEN01.PNG"));
}

TEST(Odre, QuitSavesAChangedLoanOnAYesWithBlanksAround) {
  TmuxSession session(80, 25);
  session.Start("odre", "Software developed by");
  session.Press(" ", "M A I N    M E N U");
  session.Press("31", "Select NO. to change");
  session.Press("1,000\n", "in digits alone");
  session.Press("250000\n", " 250000\n");
  session.Press("\n7", "Y/N:");
  session.Press("maybe\n", "Answer Y or N");
  EXPECT_EQ(session.Finish(" Yes \n"), 0);
  EXPECT_EQ(ReadDataFile(session.Files(), "RUVI.DFT").Loan.Amount, 250000);
}

TEST(Odre, InCharactersTheGraphsAndThePieKeepEachTextApart) {
  for (const int rows : {25, 24}) {
    for (const int horizon : {20, 8}) {
      SCOPED_TRACE(std::to_string(horizon) + " years in 80 x " + std::to_string(rows));
      TmuxSession session(80, rows);
      EconomicDataSet data = ReadDataFile(session.Files(), "RUVI.DFT");
      data.Investments[0].ServiceLife = static_cast<float>(horizon);
      DiskFolder files = session.Files();
      WriteDataFile(files, "RUVI.DFT", data);
      session.Start("odre", "Software developed by");
      session.Press(" ", "M A I N    M E N U");
      session.Press("4", "Return %");
      session.Press("\n", "1: REVENUE");
      ExpectGraphTextsApart(Split(session.Text(), '\n'), horizon);
      session.Press("b", "EQUITY");
      session.Press("b", "M A I N    M E N U");
      if (horizon != 20) continue;

      // The legend of the pie: number, name and share, each share in one column.
      session.Press("6", "YEARLY OPERATING COSTS");
      const std::vector<std::string> lines = Split(session.Text(), '\n');
      const std::regex legend(R"(^ +(\d+) ([A-Z]+) +(\d+ ?%) .*)");
      std::vector<std::string> names;
      std::size_t share_column = 0;
      for (const std::string& line : lines) {
        std::smatch parts;
        if (!std::regex_match(line, parts, legend)) continue;
        names.push_back(parts[2]);
        if (share_column == 0) share_column = parts.position(3);
        EXPECT_EQ(parts.position(3), share_column) << line;
      }
      EXPECT_THAT(names, ElementsAreArray({"LIGHT", "HEAT", "LABOR", "VENT", "SEED", "FERT",
                                           "TRANSP", "SHPNG", "MATLS", "INS", "MNTN", "MISC"}));
      EXPECT_GE(RowOf(lines, "TOTAL $ 204588"), 0);
      session.Press("x", "M A I N    M E N U");
    }
  }
}

}  // namespace
}  // namespace greenhouse
