/*
 * Turns a linear model and its solver's answer into text files and back. A model file has a
 * technique line, six head lines of counts and direction, the rows and then the objective. Row
 * senses are not written beside the rows: the reader derives them from the three counts, so both
 * sides depend on the order at most, at least, equal. An answer file holds either a count with its
 * values or one line with the reason for failure.
 */
#include "common/reduced_model.h"

#include <algorithm>

#include "text/numbers.h"
#include "text/strings.h"
#include "text/text_output.h"

namespace greenhouse {
namespace {

constexpr int kMostRows = 1000;

std::string CountField(int count) { return Fit(SignedText(count), 10); }

/// A count and its comment, which begins in the second print zone.
std::string ZoneCount(int count, std::string_view comment) {
  // The count is fitted to 14 characters, so the comment starts in column 15.
  return Fit(FreeForm(count), 14).append(comment);
}

/// A figure in free form with every digit that reads it back: "218423.95", not 218424, and
/// 12345678, not 1.234568E+07.
std::string FigureText(double value) {
  // A figure without a minus sign gets a blank in its place, and the blank at the end keeps
  // neighbouring figures apart.
  return (value < 0 ? "" : " ") + FullNumberText(value) + ' ';
}

int Count(const ReducedModel& model, RowSense sense) {
  return static_cast<int>(std::ranges::count(model.Rows, sense, &ModelRow::Sense));
}

/// The leading number of a head line's first five characters.
int HeadCount(FieldReader& file, int most) {
  const float value = LeadingNumber(Left(file.Line(), 5));
  // The range is tested before the conversion to int, and the last comparison refuses fractions
  // such as 2.5.
  if (value < 0 || value > static_cast<float>(most) || value != static_cast<float>(ToInt(value)))
    file.Fail("Not a count from 0 to " + std::to_string(most));
  return ToInt(value);
}

}  // namespace

std::string ReducedModelText(const ReducedModel& model) {
  TextWriter file;
  const int rows = static_cast<int>(model.Rows.size());
  file.PrintLine(model.Method == Technique::kInteger ? "ILP" : "LP");
  file.PrintLine(CountField(rows) + " ' ... number of constraints");
  file.PrintLine(CountField(model.VariableCount) + "   ' ... number of variables");
  file.PrintLine(CountField(Count(model, RowSense::kAtMost)) + " ' ... number of <= constraints");
  file.PrintLine(ZoneCount(Count(model, RowSense::kAtLeast), "   '...  number of >= constraints"));
  file.PrintLine(ZoneCount(Count(model, RowSense::kEqual), "   '...  number of =  constraints"));
  file.PrintLine(ZoneCount(model.Maximise ? 1 : 0, "   '.... 0: minimization, 1: maximization"));
  // Rows are written as they stand, so the caller must have them sorted by sense already.
  for (const ModelRow& row : model.Rows) {
    for (const double coefficient : row.Coefficients) file.Print(FigureText(coefficient));
    // The 0 separates the coefficients from the limit; the reader expects a number in that place.
    file.PrintLine(FreeForm(0) + "  " + FigureText(row.Limit));
  }
  for (const double coefficient : model.Objective) file.Print(FigureText(coefficient));
  file.PrintLine();
  return file.Text();
}

ReducedModel ReadReducedModel(const Folder& folder) {
  FieldReader file = folder.Open(kReducedModelFile);
  ReducedModel model;
  const std::string technique = ToUpper(Trim(file.Line()));
  if (technique != "LP" && technique != "ILP") file.Fail("The technique is neither LP nor ILP");
  model.Method = technique == "ILP" ? Technique::kInteger : Technique::kLinear;
  const int rows = HeadCount(file, kMostRows);
  model.VariableCount = HeadCount(file, kMostVariables);
  if (model.VariableCount == 0) file.Fail("A model needs at least one variable");
  const int at_most = HeadCount(file, kMostRows);
  const int at_least = HeadCount(file, kMostRows);
  const int equal = HeadCount(file, kMostRows);
  // The senses are dealt out by position below, so the three counts must cover the rows exactly.
  if (at_most + at_least + equal != rows) file.Fail("The rows of the three kinds do not add up");
  const int direction = HeadCount(file, 1);
  model.Maximise = direction == 1;
  // Keeps the exact decimal in Figures and hands back its double. The order of the calls is thus
  // the order of Figures: 4 rows of 3 variables give 4 * (3 + 1) + 3 = 19 entries.
  const auto figure = [&] {
    return model.Figures.emplace_back(file.DecimalNumber(kModelFigure)).ToDouble();
  };

  for (int i = 0; i < rows; ++i) {
    ModelRow row;
    // With counts of 2, 1 and 1, rows 0 and 1 are at most, row 2 is at least and row 3 is equal.
    row.Sense = i < at_most              ? RowSense::kAtMost
                : i < at_most + at_least ? RowSense::kAtLeast
                                         : RowSense::kEqual;
    row.Coefficients.resize(model.VariableCount);
    for (double& coefficient : row.Coefficients) coefficient = figure();
    // Read without `figure`, so that it does not get into Figures and shift the entries after it.
    file.DoubleNumber(kModelFigure);  // The 0 that stands between the coefficients and the limit.
    row.Limit = figure();
    model.Rows.push_back(std::move(row));
  }
  model.Objective.resize(model.VariableCount);
  for (double& coefficient : model.Objective) coefficient = figure();
  return model;
}

std::string SolutionText(const SolverAnswer& answer) {
  // The reason takes the place of the count, and must contain "NOT" in capitals for ReadSolution
  // to know it as a failure.
  if (!answer.Solved()) return answer.Failure + '\n';
  TextWriter file;
  file.PrintLine(FreeForm(static_cast<double>(answer.Values.size())));
  for (const double value : answer.Values) file.PrintLine(FigureText(value));
  return file.Text();
}

SolverAnswer ReadSolution(const Folder& folder) {
  FieldReader file = folder.Open(kSolutionFile);
  const std::string head = file.Line();
  // Looked for before the count, since a line with a reason holds no count to read.
  if (head.find("NOT") != std::string::npos) {
    return {.Values = {}, .Failure = std::string(Trim(head))};
  }
  const float count = LeadingNumber(head);
  if (count < 1 || count > kMostVariables || count != static_cast<float>(ToInt(count)))
    file.Fail("Not a count of quantities from 1 to 10");
  SolverAnswer answer;
  answer.Values.resize(ToInt(count));
  // Variables are at least 0 in the model, so a negative quantity is refused.
  for (double& value : answer.Values) value = file.DoubleNumber(kNotNegative);
  return answer;
}

}  // namespace greenhouse
