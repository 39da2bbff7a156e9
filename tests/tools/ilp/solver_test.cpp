#include "tools/ilp/solver.h"

#include <gmock/gmock.h>

#include "support/memory_folder.h"

namespace greenhouse::ilp {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

ReducedModel ModelOf(Technique method, std::vector<ModelRow> rows, std::vector<float> objective) {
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

TEST(Solver, ItsValuesMeetTheRowsInSinglePrecision) {
  // Limits that the real optimum reaches exactly, with coefficients that single precision holds
  // only approximately.
  for (const float a : {0.3F, 0.7F, 1.1F, 3.3F, 0.123F, 7.77F}) {
    for (const float b : {0.1F, 0.9F, 2.2F}) {
      const ReducedModel model =
          ModelOf(Technique::kLinear,
                  {{.Coefficients = {a, b}, .Limit = 10}, {.Coefficients = {b, a}, .Limit = 10.7F}},
                  {1, 1});
      const SolverAnswer answer = Solve(model);
      ASSERT_TRUE(answer.Solved()) << answer.Failure;
      for (const ModelRow& row : model.Rows) {
        float sum = 0;
        for (int j = 0; j < 2; ++j) sum += answer.Values[j] * row.Coefficients[j];
        EXPECT_LE(sum, row.Limit) << a << ", " << b;
        EXPECT_GT(sum, row.Limit * 0.999F) << "Gave away too much: " << a << ", " << b;
      }
    }
  }
}

TEST(Solver, GivesUpAWholeUnitWhereSinglePrecisionBreaksARow) {
  // (1, 9, 4) meets the first row exactly, but summed in single precision it comes to 108.29001.
  const ReducedModel model = ModelOf(Technique::kInteger,
                                     {{.Coefficients = {8.44F, 9.05F, 4.6F}, .Limit = 108.29F},
                                      {.Coefficients = {1, 0, 0}, .Limit = 1},
                                      {.Coefficients = {0, 1, 0}, .Limit = 9},
                                      {.Coefficients = {0, 0, 1}, .Limit = 4}},
                                     {1, 1, 1});
  const SolverAnswer answer = Solve(model);
  ASSERT_EQ(answer.Values.size(), 3);
  float sum = 0;
  for (int j = 0; j < 3; ++j) sum += answer.Values[j] * model.Rows[0].Coefficients[j];
  EXPECT_LE(sum, 108.29F);
  EXPECT_EQ(answer.Values[0] + answer.Values[1] + answer.Values[2], 13);
}

TEST(Solver, WritesTheAnswerAsTheSchedulingProgramReadsIt) {
  MemoryFolder folder;
  folder.WriteText(kReducedModelFile,
                   ReducedModelText(ModelOf(Technique::kInteger, kTwoRows, {5, 4})));
  SolveModelFile(folder);
  const SolverAnswer answer = ReadSolution(folder);
  EXPECT_TRUE(answer.Solved());
  EXPECT_THAT(answer.Values, ElementsAre(4, 0));
}

}  // namespace
}  // namespace greenhouse::ilp
