#include "tools/ilp/solver.h"

#include <gmock/gmock.h>

#include "support/memory_folder.h"
#include "text/decimal.h"
#include "text/strings.h"

namespace greenhouse::ilp {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

ReducedModel ModelOf(Technique method, std::vector<ModelRow> rows, std::vector<double> objective) {
  return {.Method = method,
          .VariableCount = static_cast<int>(objective.size()),
          .Rows = std::move(rows),
          .Objective = std::move(objective)};
}

// Max 5x + 4y with 6x + 4y <= 24 and x + 2y <= 6: the real optimum is (3, 1.5), worth 21; in whole
// numbers it is (4, 0), worth 20.
const std::vector<ModelRow> kTwoRows = {{.Coefficients = {6, 4}, .Limit = 24},
                                        {.Coefficients = {1, 2}, .Limit = 6}};

TEST(Solver, GivesTheOptimumOfEachTechnique) {
  EXPECT_THAT(Solve(ModelOf(Technique::kLinear, kTwoRows, {5, 4})).Values, ElementsAre(3, 1.5F));
  EXPECT_THAT(Solve(ModelOf(Technique::kInteger, kTwoRows, {5, 4})).Values, ElementsAre(4, 0));
}

TEST(Solver, SaysWhyThereIsNoSolution) {
  const SolverAnswer infeasible =
      Solve(ModelOf(Technique::kLinear, {{.Coefficients = {1}, .Limit = -1}}, {1}));
  EXPECT_FALSE(infeasible.Solved());
  EXPECT_EQ(infeasible.Failure, "NOT solved: no plan meets every constraint");
  for (const Technique method : {Technique::kLinear, Technique::kInteger}) {
    const SolverAnswer unbounded =
        Solve(ModelOf(method, {{.Coefficients = {1, 0}, .Limit = 5}}, {1, 1}));
    EXPECT_THAT(unbounded.Failure, StartsWith("NOT solved: the objective grows without bound"));
  }
}

TEST(Solver, HonoursTheHeadLines) {
  // Minimise 2x + 3y with x + y >= 4 and x - y = 1: (2.5, 1.5).
  MemoryFolder folder;
  folder.WriteText(kReducedModelFile,
                   "LP\n 2 'c\n 2 'v\n 0 '<=\n 1 '>=\n 1 '=\n 0 'min\n"
                   " 1  1  0    4 \n 1 -1  0    1 \n 2  3 \n");
  SolveModelFile(folder);
  EXPECT_EQ(folder.ReadText(kSolutionFile), " 2 \n 2.5 \n 1.5 \n");
}

TEST(Solver, AnswersAModelThatCannotBeReadWithItsReason) {
  MemoryFolder folder;
  folder.WriteText(kReducedModelFile, "LP\n 1 \n 2 \n 1 \n 0 \n 0 \n 1 \n 1 2 0 5\n");
  SolveModelFile(folder);
  EXPECT_EQ(folder.ReadText(kSolutionFile), "NOT solved: Input past end of file: aft_sort.dat\n");
  folder.Remove(kReducedModelFile);
  SolveModelFile(folder);
  EXPECT_EQ(folder.ReadText(kSolutionFile), "NOT solved: File not found: aft_sort.dat\n");
}

/// The answer that the solver writes for a model file.
std::string AnswerTo(std::string_view model) {
  MemoryFolder folder;
  folder.WriteText(kReducedModelFile, std::string(model));
  SolveModelFile(folder);
  return folder.ReadText(kSolutionFile);
}

TEST(Solver, TakesAnOptimumThatMeetsARowExactly) {
  // 3 x 4.4 is 13.2 and 11 x 98.01 is 1078.11, though none of these figures has an exact binary
  // value.
  struct Fit {
    std::string_view Row;
    std::string_view Answer;
  };
  for (const std::string_view technique : {"ILP", "LP"}) {
    for (const auto& [row, answer] :
         {Fit{" 4.4  0   13.2 ", " 1 \n 3 \n"}, Fit{" 98.01  0   1078.11 ", " 1 \n 11 \n"}}) {
      EXPECT_EQ(AnswerTo(std::string(technique) + "\n 1 \n 1 \n 1 \n 0 \n 0 \n 1 \n" +
                         std::string(row) + "\n 100 \n"),
                answer)
          << technique << row;
    }
  }
  // 64 pots of the 15.7 m2 crop, which earns more for its room, and 156 of the 19.2 m2 one fill
  // 4000 m2: 1004.8 + 2995.2.
  for (const std::string_view technique : {"ILP", "LP"}) {
    EXPECT_EQ(
        AnswerTo(std::string(technique) + "\n 2 \n 2 \n 2 \n 0 \n 0 \n 1 \n"
                                          " 15.7  19.2  0   4000 \n 1  0  0   64 \n 3768  3840 \n"),
        " 2 \n 64 \n 156 \n")
        << technique;
  }
  // Whole numbers that meet a row of three decimals exactly: 8.44 + 9 x 9.05 + 4 x 4.6 = 108.29.
  const ReducedModel model = ModelOf(Technique::kInteger,
                                     {{.Coefficients = {8.44, 9.05, 4.6}, .Limit = 108.29},
                                      {.Coefficients = {1, 0, 0}, .Limit = 1},
                                      {.Coefficients = {0, 1, 0}, .Limit = 9},
                                      {.Coefficients = {0, 0, 1}, .Limit = 4}},
                                     {1, 1, 1});
  EXPECT_THAT(Solve(model).Values, ElementsAre(1, 9, 4));
  // A real excess still counts: 13.19 leaves room for 2 only.
  EXPECT_EQ(AnswerTo("ILP\n 1 \n 1 \n 1 \n 0 \n 0 \n 1 \n 4.4  0   13.19 \n 100 \n"), " 1 \n 2 \n");
}

TEST(Solver, AWholePlanMeetsEveryRowInTheFilesDecimals) {
  // Values a hair below a whole number are not whole: 2.999999, 12000 / 4000.01 = 2.9999925 and
  // a market limit of 29.99999 leave room for 2, 2 and 29.
  for (const auto& [row, answer] : {std::pair{" 1  0   2.999999 ", " 1 \n 2 \n"},
                                    {" 4000.01  0   12000 ", " 1 \n 2 \n"},
                                    {" 1  0   29.99999 ", " 1 \n 29 \n"}}) {
    EXPECT_EQ(AnswerTo("ILP\n 1 \n 1 \n 1 \n 0 \n 0 \n 1 \n" + std::string(row) + "\n 100 \n"),
              answer)
        << row;
  }
  // Max 5 x1 + 4 x2 with 1E+09 (x1 + x2) <= 3999999999 and x1 <= 3. The real optimum (3,
  // .999999999) lies within a billionth of a whole plan that breaks the first row; the best that
  // meets it is x1 + x2 = 3 with all of it on x1, worth 15. Holding back both values that broke
  // it would give (2, 0), worth 10.
  EXPECT_EQ(AnswerTo("ILP\n 2 \n 2 \n 2 \n 0 \n 0 \n 1 \n"
                     " 1E+09  1E+09  0   3999999999 \n 1  0  0   3 \n 5  4 \n"),
            " 2 \n 3 \n 0 \n");
  // The same where the first row leaves no room for a whole unit: no plan but 0.
  EXPECT_EQ(AnswerTo("ILP\n 2 \n 2 \n 2 \n 0 \n 0 \n 1 \n"
                     " 1E+09  1E+09  0   999999999 \n 1  0  0   3 \n 5  4 \n"),
            " 2 \n 0 \n 0 \n");
  // 2.5E+08 x <= 2499999999 leaves room for 9.999999996: 9, though the solver's tolerances
  // first give 10 and then call the model infeasible.
  EXPECT_EQ(AnswerTo("ILP\n 1 \n 1 \n 1 \n 0 \n 0 \n 1 \n 2.5E+08  0   2499999999 \n 939.5 \n"),
            " 1 \n 9 \n");
  // 22 x1 <= 373.99999 leaves room for 16 of x1, whose share of the third row (.6094907 of 8)
  // is the dearer one; the 142.2481478 left of it take 17 of x2, and the other rows hold
  // (1008 + 16999983, 726.044 + 1390.209). Each unit of x1 earns more than 4 of x2, so one less
  // of x1 for one more of x2 is worth less.
  EXPECT_EQ(AnswerTo("ILP\n 4 \n 2 \n 4 \n 0 \n 0 \n 1 \n"
                     " 63  999999  0   20794580 \n 22  0  0   373.99999 \n"
                     " .6094907  8  0   151.999999 \n 45.37775  81.777  0   2690.324 \n"
                     " 4002.16  844.9683 \n"),
            " 2 \n 16 \n 17 \n");
  // A plan that meets every row but is not the best: the market rows allow 3 of x1 and none of
  // x3; 1E+09 x2 then has 1999999999.99 - 27.5439 left, room for 1 (the second row holds:
  // 228.64374 + 88.35). The solver alone gives (3, 0, 0), worth 3000, not 3100.
  EXPECT_EQ(
      AnswerTo("ILP\n 5 \n 3 \n 5 \n 0 \n 0 \n 1 \n"
               " 9.1813  1E+09  50.62  0   1999999999.99 \n 76.21458  88.35  0  0   4682.549 \n"
               " 1  0  0  0   3.9 \n 0  1  0  0   9.999 \n 0  0  1  0   0 \n"
               " 1000  100  4457.67 \n"),
      " 3 \n 3 \n 1 \n 0 \n");
  // A row that allows more units than double precision counts bounds nothing; the other does.
  EXPECT_EQ(AnswerTo("ILP\n 2 \n 1 \n 2 \n 0 \n 0 \n 1 \n 1E-30  0   3E+38 \n 1  0   5 \n 2 \n"),
            " 1 \n 5 \n");
}

TEST(Solver, ProvesTheWholeOptimumWhereFloatingPointMissesIt) {
  // Minimise 667 x1 + 113.9 x2 with 2E+09 x1 + 31.7 x2 >= 10686780: one unit of x1 covers the
  // row for 667; x2 alone would take 10686780 / 31.7 = 337122.4..., so 337123 units.
  EXPECT_EQ(AnswerTo("ILP\n 1 \n 2 \n 0 \n 1 \n 0 \n 0 \n"
                     " 2000000000  31.7  0   10686780 \n 667  113.9 \n"),
            " 2 \n 1 \n 0 \n");
  // Minimise 37.42 x1 + 38.11 x2 with 86.621 x1 + 8.361 x2 >= 96689050. 1116231 units of x1
  // give 96689045.451, 4.549 short: one more unit of x1 (37.42) covers it for less than one of
  // x2 (38.11), and one unit of x1 less would take 11 of x2. The quantity has eight digits, all
  // of which are written.
  EXPECT_EQ(AnswerTo("ILP\n 1 \n 2 \n 0 \n 1 \n 0 \n 0 \n"
                     " 86.621  8.361  0   96689050 \n 37.42  38.11 \n"),
            " 2 \n 1116232 \n 0 \n");
  // Coefficients too far apart for whole numbers in double precision: 1E-30 x1 + x2 <= 5 and
  // x1 <= 7. Seven of x1 take 7E-30 of the first row, which leaves room for 4 of x2, not 5.
  EXPECT_EQ(AnswerTo("ILP\n 2 \n 2 \n 2 \n 0 \n 0 \n 1 \n"
                     " 1E-30  1  0   5 \n 1  0  0   7 \n 1  1 \n"),
            " 2 \n 7 \n 4 \n");
}

TEST(Solver, ProvesTheOptimumOfBadlyScaledRowsWithinTheTimeLimit) {
  // Coefficients nine digits apart, on which the simplex method stalls at a node. The optimum,
  // worth 65111.92, is what a branch and bound in exact rationals gives.
  EXPECT_EQ(AnswerTo("ILP\n 8 \n 7 \n 8 \n 0 \n 0 \n 1 \n"
                     " 0  0  37.7  70000000  992949700  600000000  0  0   42650940000 \n"
                     " 0  270133500  40  0  604640400  67.265  0  0   48035550000 \n"
                     " 70.984  600000000  6.2  .656  24.2  0  5.062  0   33000000000 \n"
                     " 26023610  0  0  4  19  18.8  89.69  0   1066970000 \n"
                     " 9000000  0  0  0  300000000  651836000  0  0   26410920000 \n"
                     " 0  0  1  0  0  0  0  0   37 \n 0  0  0  1  0  0  0  0   60.5 \n"
                     " 0  0  0  0  0  0  1  0   9 \n"
                     " 99  38.16  1179  226.8  40.71  20.26  21.56 \n"),
            " 7 \n 41 \n 54 \n 37 \n 60 \n 38 \n 1 \n 9 \n");
}

TEST(Solver, ProvesTheOptimumOfMarginsThatNearlyTie) {
  // Ten crops worth 100 to 100.02, each at most 30, under two rows: very many plans are worth the
  // best or a cent less. The best, 16902.77 (169 crops, 277 cents above 169 x 100), is what an
  // exact branch and bound in fractions gives.
  std::vector<ModelRow> rows = {
      {.Coefficients = {67, 29, 87, 95, 20, 54, 44, 86, 46, 18}, .Limit = 10181},
      {.Coefficients = {95, 96, 98, 61, 35, 81, 91, 81, 91, 17}, .Limit = 10053}};
  for (int crop = 0; crop < 10; ++crop) {
    rows.push_back({.Coefficients = std::vector<double>(10, 0), .Limit = 30});
    rows.back().Coefficients[crop] = 1;
  }
  const std::vector<double> margins = {100.02, 100, 100.01, 100.01, 100.02,
                                       100.02, 100, 100.01, 100.01, 100.02};
  const SolverAnswer answer = Solve(ModelOf(Technique::kInteger, rows, margins));
  ASSERT_TRUE(answer.Solved()) << answer.Failure;
  Decimal worth;
  for (std::size_t crop = 0; crop < margins.size(); ++crop)
    worth += Decimal::OfDouble(margins[crop]) * Decimal::OfDouble(answer.Values[crop]);
  EXPECT_EQ(worth, *Decimal::Parse("16902.77"));
  for (const ModelRow& row : rows) {
    Decimal sum;
    for (std::size_t crop = 0; crop < margins.size(); ++crop)
      sum += Decimal::OfDouble(row.Coefficients[crop]) * Decimal::OfDouble(answer.Values[crop]);
    EXPECT_LE(sum, Decimal::OfDouble(row.Limit));
  }
}

TEST(Solver, ProvesTheLeastCostOfLossesThatNearlyTie) {
  // Minimise .1099 x1 + .1101 x2 + .1099 x3 + .1101 x4 + .1101 x5 + .1099 x6 + .1101 x7 + .11 x8
  // + .1101 x9 with x1 + .5 (x2 + x3 + x7) + 2 (x4 + x8 + x9) + x5 + x6 >= 1524.5. A cover of 2
  // costs .11 at least, one of 1 or .5 costs .1099 at least: whole covers of 2 A + B >= 1525 cost
  // at least .11 A + .1099 B, least at A = 762, B = 1: 83.9299 (762 x .11 = 83.82, 763 x .11 =
  // 83.93). Very many plans cost a few ten-thousandths more.
  const std::vector<double> costs = {.1099, .1101, .1099, .1101, .1101, .1099, .1101, .11, .1101};
  const ModelRow row{
      .Coefficients = {1, .5, .5, 2, 1, 1, .5, 2, 2}, .Limit = 1524.5, .Sense = RowSense::kAtLeast};
  ReducedModel model = ModelOf(Technique::kInteger, {row}, costs);
  model.Maximise = false;
  const SolverAnswer answer = Solve(model);
  ASSERT_TRUE(answer.Solved()) << answer.Failure;
  Decimal cost;
  Decimal cover;
  for (std::size_t j = 0; j < costs.size(); ++j) {
    cost += Decimal::OfDouble(costs[j]) * Decimal::OfDouble(answer.Values[j]);
    cover += Decimal::OfDouble(row.Coefficients[j]) * Decimal::OfDouble(answer.Values[j]);
  }
  EXPECT_EQ(cost, *Decimal::Parse("83.9299"));
  EXPECT_GE(cover, *Decimal::Parse("1524.5"));
}

TEST(Solver, GivesTrueVerdictsForWholeNumbers) {
  // 2 x1 + 2 x2 = 7 has real plans, but no whole one.
  EXPECT_EQ(AnswerTo("ILP\n 1 \n 2 \n 0 \n 0 \n 1 \n 1 \n 2  2  0   7 \n 1  1 \n"),
            "NOT solved: no plan meets every constraint\n");
  // A row without coefficients holds for every plan; x2 then has no bound.
  EXPECT_THAT(AnswerTo("ILP\n 2 \n 2 \n 2 \n 0 \n 0 \n 1 \n 0  0  0   3 \n 1  0  0   2 \n 1  1 \n"),
              StartsWith("NOT solved: the objective grows without bound"));
  // The proof has a time limit, and the line says when it ran out.
  const ReducedModel model = ModelOf(Technique::kInteger, kTwoRows, {5, 4});
  EXPECT_EQ(Solve(model, 0).Failure,
            "NOT solved: the proof of the whole-number optimum did not end within the time limit");
}

TEST(Solver, TriesAnotherMethodWhereOneFails) {
  // The simplex method alone calls this model unbounded. Each unit of the first crop takes 1E+09
  // of the first row: the second crop, which earns most for that row (3199.68 / 28), fills it,
  // and the fifth fills the second row: 4000 / 28 = 142.857142..., cut to 142.8571.
  const std::string rows =
      " 2 \n 5 \n 2 \n 0 \n 0 \n 1 \n"
      " 1E+09  28  18  25  0  0    4000 \n 0  0  0  0  40  0    4000 \n"
      " 4798.08  3199.68  1899.52  2599.6  4198.16 \n";
  EXPECT_EQ(AnswerTo("LP\n" + rows), " 5 \n 0 \n 142.8571 \n 0 \n 0 \n 100 \n");
  // In whole numbers, the best use of the first row's 4000 by trying every plan of crops 2 to 4.
  long best = 0;
  std::vector<long> plan;
  for (long x2 = 0; 28 * x2 <= 4000; ++x2) {
    for (long x3 = 0; 28 * x2 + 18 * x3 <= 4000; ++x3) {
      const long x4 = (4000 - 28 * x2 - 18 * x3) / 25;
      const long worth = 319968 * x2 + 189952 * x3 + 259960 * x4;  // cents
      if (worth > best) best = worth, plan = {x2, x3, x4};
    }
  }
  EXPECT_EQ(AnswerTo("ILP\n" + rows), " 5 \n 0 \n " + std::to_string(plan[0]) + " \n " +
                                          std::to_string(plan[1]) + " \n " +
                                          std::to_string(plan[2]) + " \n 100 \n");
}

TEST(Solver, AnswersAModelWithoutRows) {
  // Minimise x1 + 2 x2 + 3 x3 with every x at least 0: all 0. Maximised it has no bound.
  for (const std::string_view technique : {"LP", "ILP"}) {
    const std::string head = std::string(technique) + "\n 0 \n 3 \n 0 \n 0 \n 0 \n";
    EXPECT_EQ(AnswerTo(head + " 0 \n 1  2  3 \n"), " 3 \n 0 \n 0 \n 0 \n") << technique;
    EXPECT_THAT(AnswerTo(head + " 1 \n 1  2  3 \n"),
                StartsWith("NOT solved: the objective grows without bound"));
  }
}

TEST(Solver, CutsARealValueOnTheSideThatKeepsItsRows) {
  // Seven significant digits: 2.889 / 64 = .045140625 is written .04514062.
  EXPECT_EQ(AnswerTo("LP\n 1 \n 1 \n 1 \n 0 \n 0 \n 1 \n 64  0   2.889 \n 1 \n"),
            " 1 \n .04514062 \n");
  // Max x with 3x <= 10: 3.333333, not 3.333334, whose triple passes 10.
  EXPECT_EQ(AnswerTo("LP\n 1 \n 1 \n 1 \n 0 \n 0 \n 1 \n 3  0   10 \n 1 \n"), " 1 \n 3.333333 \n");
  // Min x with -3x <= -10, that is x at least 10 / 3: 3.333334.
  EXPECT_EQ(AnswerTo("LP\n 1 \n 1 \n 1 \n 0 \n 0 \n 0 \n-3  0  -10 \n 1 \n"), " 1 \n 3.333334 \n");
  // A limit of many digits a hair below a round figure: 7099999999.99 / 25 = 283999999.9996,
  // whose seven digits are 283999900; 284000000 takes 7100000000.
  EXPECT_EQ(AnswerTo("LP\n 1 \n 1 \n 1 \n 0 \n 0 \n 1 \n 25  0   7099999999.99 \n 1 \n"),
            " 1 \n 2.839999E+08 \n");
  // Ten values of 1 / 7 = .142857142857...: each cut to .1428571 gives away less than its
  // seventh digit, and all ten together more than the seventh digit of any one; seven digits
  // still serve.
  std::vector<ModelRow> sevenths;
  for (int j = 0; j < 10; ++j) {
    sevenths.push_back({.Coefficients = std::vector<double>(10, 0), .Limit = 1});
    sevenths.back().Coefficients[j] = 7;
  }
  EXPECT_EQ(Solve(ModelOf(Technique::kLinear, sevenths, std::vector<double>(10, 1))).Values,
            std::vector<double>(10, .1428571));
  // Limits that the real optimum reaches exactly, with coefficients that binary holds only
  // approximately: the rows hold as the decimals have it, and little room is given away.
  for (const double a : {0.3, 0.7, 1.1, 3.3, 0.123, 7.77}) {
    for (const double b : {0.1, 0.9, 2.2}) {
      const ReducedModel model = ModelOf(
          Technique::kLinear,
          {{.Coefficients = {a, b}, .Limit = 10}, {.Coefficients = {b, a}, .Limit = 10.7}}, {1, 1});
      const SolverAnswer answer = Solve(model);
      ASSERT_TRUE(answer.Solved()) << answer.Failure;
      for (const ModelRow& row : model.Rows) {
        const double sum =
            answer.Values[0] * row.Coefficients[0] + answer.Values[1] * row.Coefficients[1];
        EXPECT_LE(sum, row.Limit * (1 + 1e-12)) << a << ", " << b;
        EXPECT_GT(sum, row.Limit * (1 - 1e-5)) << "Gave away too much: " << a << ", " << b;
      }
    }
  }
}

TEST(Solver, TakesEveryFigureAsTheFileWritesIt) {
  struct Case {
    std::string_view Model;
    std::string_view Answer;
  };
  const Case cases[] = {
      // 38384.6399 / 4798.08 = 7.99999997916...: 8 takes 38384.64, over the first row; of seven
      // digits 7.999999 meets both rows.
      {"LP\n 2 \n 1 \n 1 \n 1 \n 0 \n 1 \n 4798.08  0   38384.6399 \n 1  0   1 \n 1 \n",
       " 1 \n 7.999999 \n"},
      // -92.463 x1 = -277.389 gives x1 = 3; then 47 x2 = 5981.13 - 5840.13 = 141 gives x2 = 3, and
      // 5465.64 x 3 + .0001 x 3 = 16396.9203 meets the first row exactly.
      {"LP\n 3 \n 2 \n 1 \n 0 \n 2 \n 0 \n 5465.64  .0001  0   16396.9203 \n"
       "-92.463  0  0  -277.389 \n 1946.71  47  0   5981.13 \n .2501  .2499 \n",
       " 2 \n 3 \n 3 \n"},
      // 1.00000004 <= x <= 1.00000005: no value of seven or eight digits lies between; the
      // optimum itself has nine.
      {"LP\n 2 \n 1 \n 1 \n 1 \n 0 \n 1 \n 1  0   1.00000005 \n 1  0   1.00000004 \n 1 \n",
       " 1 \n 1.00000005 \n"},
      // Max x1 with 6 x1 + 7 x2 <= 23 and 2 x1 + 7 x2 >= 16: the optimum (1.75, 12.5 / 7) has no
      // x2 of seven digits beside x1 = 1.75 (7 x 1.785714 = 12.499998 is short of 12.5, 7 x
      // 1.785715 = 12.500005 over it). A hair less of x1 leaves room: 10.499994 + 12.500005 =
      // 22.999999 and 3.499998 + 12.500005 = 16.000003.
      {"LP\n 2 \n 2 \n 1 \n 1 \n 0 \n 1 \n 6  7  0   23 \n 2  7  0   16 \n 1  0 \n",
       " 2 \n 1.749999 \n 1.785715 \n"},
      // A limit of seventeen digits: 1E+09 x <= 409999999999.99999 leaves room for
      // 409.99999999999999, so for 409 whole units, and 409.9999 of seven digits.
      {"ILP\n 1 \n 1 \n 1 \n 0 \n 0 \n 1 \n 1E+09  0   409999999999.99999 \n 1 \n", " 1 \n 409 \n"},
      {"LP\n 1 \n 1 \n 1 \n 0 \n 0 \n 1 \n 1E+09  0   409999999999.99999 \n 1 \n",
       " 1 \n 409.9999 \n"},
  };
  for (const auto& [model, answer] : cases) EXPECT_EQ(AnswerTo(model), answer) << model;
}

TEST(Solver, MeetsAnEquationWhoseOptimumHasNoFiniteDecimal) {
  // Minimise 39.5102 x1 + 27.21 x2 + 27.05 x3 + 41 x4 with 40 x1 + 27 x2 + 10.3102 x3 <= 298.7224
  // and 14.44 x1 + 24.1 x2 + 27.5075 x3 + 28.6 x4 = 493.63. A unit of the equation costs least on
  // x3 (27.05 / 27.5075 = .98, against 2.74, 1.13 and 1.43), so the optimum is x3 = 493.63 /
  // 27.5075 = 17.94528...: 197452 / 11003, which has no finite decimal; it is worth 13352.6915 /
  // 27.5075 = 485.42003..., and the first row then holds 185.02 of 298.7224. Decimals a few units
  // of their last digit away meet the equation exactly, worth the optimum but for less than the
  // seventh digit of its term, 485.42 / 1000000 = .00049.
  const std::string answer = AnswerTo(
      "LP\n 2 \n 4 \n 1 \n 0 \n 1 \n 0 \n 40  27  10.3102  0  0   298.7224 \n"
      " 14.44  24.1  27.5075  28.6  0   493.63 \n 39.5102  27.21  27.05  41 \n");
  const std::vector<std::string> lines = Split(answer, '\n');
  ASSERT_EQ(lines.size(), 5U) << answer;
  std::vector<Decimal> x;
  for (std::size_t j = 1; j <= 4; ++j) {
    const std::optional<Decimal> value = Decimal::Parse(lines[j]);
    ASSERT_TRUE(value.has_value()) << answer;
    EXPECT_GE(value->Sign(), 0) << answer;
    x.push_back(*value);
  }
  const auto sum = [&](std::initializer_list<const char*> coefficients) {
    Decimal total;
    std::size_t j = 0;
    for (const char* a : coefficients) total += *Decimal::Parse(a) * x[j++];
    return total;
  };
  EXPECT_LE(sum({"40", "27", "10.3102", "0"}), *Decimal::Parse("298.7224")) << answer;
  EXPECT_EQ(sum({"14.44", "24.1", "27.5075", "28.6"}), *Decimal::Parse("493.63")) << answer;
  const Decimal worth = sum({"39.5102", "27.21", "27.05", "41"});
  EXPECT_GE(worth, *Decimal::Parse("485.42003")) << answer;
  EXPECT_LE(worth, *Decimal::Parse("485.42052")) << answer;
}

TEST(Solver, WritesTheAnswerAsTheSchedulingProgramReadsIt) {
  MemoryFolder folder;
  folder.WriteText(kReducedModelFile,
                   ReducedModelText(ModelOf(Technique::kInteger, kTwoRows, {5, 4})));
  SolveModelFile(folder);
  const SolverAnswer answer = ReadSolution(folder);
  EXPECT_TRUE(answer.Solved());
  EXPECT_THAT(answer.Values, ElementsAre(4, 0));
  // Whole quantities past seven digits keep them all; others keep seven.
  folder.WriteText(kSolutionFile,
                   SolutionText({.Values = {12345678, 283999900, 0.125}, .Failure = ""}));
  EXPECT_EQ(folder.ReadText(kSolutionFile), " 3 \n 12345678 \n 2.839999E+08 \n .125 \n");
  EXPECT_THAT(ReadSolution(folder).Values, ElementsAre(12345678, 283999900, 0.125));
}

}  // namespace
}  // namespace greenhouse::ilp
