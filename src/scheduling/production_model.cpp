/*
 * Builds the crop plan as rows of the form "use per crop, then limit", first as text for the
 * matrix file and then, read back and reduced, as a model for the solver and as LINDO commands. In
 * the matrix file, coefficients that do not fit are rounded up and limits are rounded down, so a
 * plan that meets the written rows also meets the unrounded ones. The limit is the last number of
 * a row, which is why a matrix row has one column more than there are crops. Weeks count from 1
 * and crops from 0 throughout.
 */
#include "scheduling/production_model.h"

#include <algorithm>

#include "scheduling/number_fields.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "text/text_output.h"

namespace greenhouse::scheduling {
namespace {

constexpr int kFieldWidth = 6;
constexpr int kWideField = 20;

// The blank keeps neighbouring fields apart even when the text fills all six characters.
std::string Field(std::string_view text) { return Fit(text, kFieldWidth) + ' '; }

// Rounded up so that the use of a crop is never understated: 12.34567 becomes 12.346 in six
// characters.
std::string Coefficient(float value) { return FittedNumber(value, kFieldWidth, Rounding::kUp); }

/// "0.5", "2.0" and "0.0" for a half, two and nothing.
std::string LabourCoefficient(float value) {
  if (value == 0) return "0.0";
  // One character is kept for the leading zero: 0.123456 gives ".1235" in five and "0.1235" in
  // six.
  if (value < 1) {
    std::string text = FittedNumber(value, kFieldWidth - 1, Rounding::kUp);
    if (text.starts_with('.')) return '0' + text;
    // Rounding up can reach one: 0.99999 does not fit with five digits, and four digits make it 1.
    if (text == "1") return "1.0";
    return text;
  }
  std::string text = Coefficient(value);
  const bool whole = text.find_first_not_of("0123456789") == std::string::npos;
  // The ".0" is added only where it fits: 1234 becomes "1234.0", but 12345 stays as it is.
  return whole && Width(text) + 2 <= kFieldWidth ? text + ".0" : text;
}

/// One blank after the row's last field, then the limit in free form with its own sign place.
std::string Limit(const Decimal& value) {
  // The field is wide, but FittedNumber keeps seven digits at most, so a budget of 1234567.89 is
  // written as 1234567. Rounding down never allows more than the real limit.
  return std::string(value.Sign() < 0 ? " " : "  ") +
         FittedNumber(value, kWideField, Rounding::kDown);
}

Decimal Figure(float value) { return Decimal::OfFigure(value); }

// Joins the coefficients without a separator, so coefficient_of has to end its text with a blank.
// The index runs from 1, which suits both weeks and market rows.
void PrintRows(TextWriter& file, const ScheduleData& data, const auto& coefficient_of,
               const auto& limit_of, int count) {
  for (int index = 1; index <= count; ++index) {
    std::string line;
    for (int crop = 0; crop < data.CropCount(); ++crop) line += coefficient_of(crop, index);
    file.PrintLine(line + Limit(limit_of(index)));
  }
}

}  // namespace

float RegularCapacity(const ScheduleData& data, int week) {
  return data.Workers[week] * data.Planning.RegularHours;
}

float OvertimeCapacity(const ScheduleData& data, int week) {
  return data.Workers[week] * data.Planning.OvertimeHours;
}

// The area figure of one crop in one week times its quantity, which the entry screen counts in
// units of 1000 pots.
float OccupiedArea(const ScheduleData& data, int crop, int week) {
  return data.Crops[crop].Area[week] * data.Quantities[crop];
}

float CropLabour(const ScheduleData& data, int crop, int week) {
  return data.Crops[crop].Labour[week] * data.Quantities[crop];
}

float CropOperatingCost(const ScheduleData& data, int crop) {
  return data.Crops[crop].OperatingCost * data.Quantities[crop];
}

// An area of 250 in a growing area of 1000 gives 25. The growing area must not be zero.
float PercentOfGrowingArea(const ScheduleData& data, float area) {
  return area * 100 / data.Planning.GrowingArea;
}

std::string ModelMatrixText(const ScheduleData& data) {
  const ConstraintOptions& options = data.Options;
  const int crops = data.CropCount();
  // Has to match the rows printed below, since the reader takes this count as the number of rows
  // to read. With every option on and 4 crops it is twice kWeeks plus 5.
  const int rows = kWeeks + (options.Budget ? 1 : 0) + (options.Labour ? kWeeks : 0) +
                   (options.Market ? crops : 0);
  TextWriter file;
  file.PrintLine(SignedText(crops) + "    '... number of crops (variables)");
  file.PrintLine(" " + NumberText(rows) + "    '... number of equations (constraints)");

  PrintRows(
      file, data,
      [&](int crop, int week) { return Field(Coefficient(data.Crops[crop].Area[week])); },
      [&](int) { return Figure(data.Planning.GrowingArea); }, kWeeks);
  // A single row over the whole plan. It sets operating costs against the budget without labour,
  // and its wide fields keep more digits of the costs than six characters would.
  if (options.Budget) {
    PrintRows(
        file, data,
        [&](int crop, int) {
          return FittedNumber(data.Crops[crop].OperatingCost, kWideField, Rounding::kUp) + ' ';
        },
        [&](int) { return Decimal::OfDouble(data.Budget.LabourExcluded); }, 1);
  }
  if (options.Labour) {
    // Every choice other than kNotAllowed adds the overtime hours to the limit.
    const bool overtime = options.OvertimeChoice != Overtime::kNotAllowed;
    PrintRows(
        file, data,
        [&](int crop, int week) { return Field(LabourCoefficient(data.Crops[crop].Labour[week])); },
        [&](int week) {
          // In the decimals of the figures: 1.3 workers of 38 and 10 hours have 62.4 hours.
          const Decimal workers = Figure(data.Workers[week]);
          const Decimal regular = workers * Figure(data.Planning.RegularHours);
          return overtime ? regular + workers * Figure(data.Planning.OvertimeHours) : regular;
        },
        kWeeks);
  }
  // One row per crop, with 1 for that crop and 0 for the others. For 3 crops the second row is 0 1
  // 0 and the limit at index 1.
  if (options.Market) {
    PrintRows(
        file, data, [&](int crop, int row) { return Field(crop + 1 == row ? "1" : "0"); },
        [&](int row) { return Figure(data.MarketLimits[row - 1]); }, crops);
  }
  return file.Text();
}

ModelMatrix ReadModelMatrix(const Folder& folder) {
  FieldReader file = folder.Open(kModelFile);
  ModelMatrix matrix;
  // Only the first five characters are read, as an explanation follows the count on the same line.
  matrix.CropCount = ToInt(LeadingNumber(Left(file.Line(), 5)));
  const int rows = ToInt(LeadingNumber(Left(file.Line(), 5)));
  // Tested before the counts are used as sizes, where a negative one would turn into a huge
  // number.
  if (matrix.CropCount < 0 || matrix.CropCount > kMostCrops || rows < 0)
    file.Fail("The counts of crops and rows are out of range");
  matrix.Rows.assign(rows, std::vector<double>(matrix.CropCount + 1));
  for (std::vector<double>& row : matrix.Rows) {
    for (double& value : row) value = file.DoubleNumber(kModelFigure);
  }
  return matrix;
}

// Marks the rows that another row already implies, which holds because quantities are never
// negative. With 2 3 and limit 10 kept, 1 3 with limit 12 is dropped: its use is never larger and
// its limit is not smaller.
std::vector<bool> DominatedRows(const ModelMatrix& matrix) {
  const auto& rows = matrix.Rows;
  const int count = static_cast<int>(rows.size());
  const int limit = matrix.CropCount;
  std::vector<bool> dominated(count, false);
  for (int i = 0; i < count; ++i) {
    for (int k = 0; k < count; ++k) {
      // A row already marked marks no others. Of two equal rows the first therefore stays and only
      // the second goes, and whatever a marked row implies is also implied by the row that marked
      // it.
      if (k == i || dominated[i] || rows[k][limit] < rows[i][limit]) continue;
      bool implied = true;
      for (int crop = 0; crop < limit && implied; ++crop) implied = rows[k][crop] <= rows[i][crop];
      if (implied) dominated[k] = true;
    }
  }
  return dominated;
}

ReducedModel ReduceModel(const ModelMatrix& matrix, const std::vector<bool>& dominated,
                         const std::vector<double>& objective, greenhouse::Technique method) {
  ReducedModel model{.Method = method, .VariableCount = matrix.CropCount, .Objective = objective};
  for (std::size_t i = 0; i < matrix.Rows.size(); ++i) {
    if (dominated[i]) continue;
    const std::vector<double>& row = matrix.Rows[i];
    // Splits the limit off the end. The matrix rows hold at least that one number, so this works
    // even without crops.
    model.Rows.push_back({.Coefficients = {row.begin(), row.end() - 1}, .Limit = row.back()});
  }
  return model;
}

// In the order of the crops, which makes the crop at index 0 the variable X1.
std::vector<double> Objective(const ScheduleData& data) {
  std::vector<double> objective;
  for (const Crop& crop : data.Crops) objective.push_back(ObjectiveCoefficient(crop).ToDouble());
  return objective;
}

std::string_view CommandFileName(greenhouse::Technique method) {
  return method == greenhouse::Technique::kInteger ? "RUN.ILP" : "RUN.LP";
}

std::string CommandFileText(const ReducedModel& model) {
  const std::string name(CommandFileName(model.Method));
  const auto terms = [&](const std::vector<double>& coefficients) {
    std::string line;
    for (int crop = 0; crop < model.VariableCount; ++crop) {
      if (crop > 0) line += " + ";
      // The blank stands in the place of the sign, so 5 and -2 give " 5 X1 + -2 X2".
      line += (coefficients[crop] < 0 ? "" : " ") + FullNumberText(coefficients[crop]) + " X" +
              std::to_string(crop + 1);
    }
    return line;
  };
  TextWriter file;
  file.PrintLine(" BAT");
  file.PrintLine("! A crop scheduling model. Type 'TAKE " + name + "' to read this model");
  file.PrintLine("! into LINDO");
  file.PrintLine();
  file.PrintLine("MAX     " + terms(model.Objective) + "  ");
  file.PrintLine("SUBJECT TO");
  for (std::size_t k = 0; k < model.Rows.size(); ++k) {
    const ModelRow& row = model.Rows[k];
    // Numbering starts at 2, because LINDO counts the objective as row 1.
    file.PrintLine(Blanks(7) + SignedText(static_cast<double>(k + 2)) + ")   " +
                   terms(row.Coefficients) + " <= " + FullNumberText(row.Limit));
  }
  file.PrintLine("END");
  // GIN declares a variable as a general integer, and LINDO takes these lines after END.
  if (model.Method == greenhouse::Technique::kInteger) {
    for (int crop = 1; crop <= model.VariableCount; ++crop)
      file.PrintLine(" GIN X" + std::to_string(crop));
  }
  file.PrintLine("! Type 'GO' to solve the model");
  file.PrintLine(" BAT");
  file.PrintLine(" LEAVE");
  return file.Text();
}

}  // namespace greenhouse::scheduling
