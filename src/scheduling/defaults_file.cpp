/*
 * Stores the options, planning values, workers, budgets, quantities and market limits as a bare
 * sequence of fields. The fields carry no names, so the reader and the writer depend on the same
 * order, and a field added to one has to be added at the same place in the other. The reader
 * collects the fields in local values and assigns them to the schedule data only after the last
 * field is read, so a bad field halfway leaves the data as it was.
 */
#include "scheduling/defaults_file.h"

#include <span>

#include "text/numbers.h"
#include "text/strings.h"
#include "text/text_output.h"

namespace greenhouse::scheduling {
namespace {

constexpr int kWorkersPerLine = 13;

bool ReadOnOff(FieldReader& file) {
  const std::string text = ToUpper(file.Text());
  if (text != "ON" && text != "OFF") file.Fail("Must be ON or OFF");
  return text == "ON";
}

// Compares with the same TechniqueText that the writer prints, so a changed spelling there changes
// what is accepted here.
TechniqueChoice ReadTechnique(FieldReader& file) {
  const std::string text = ToUpper(file.Text());
  for (const TechniqueChoice method :
       {TechniqueChoice::kNone, TechniqueChoice::kLinear, TechniqueChoice::kInteger}) {
    if (text == TechniqueText(method)) return method;
  }
  // No return follows, so this relies on Fail not coming back.
  file.Fail("Must be LP, ILP or ***");
}

}  // namespace

void ReadDefaultsFile(const Folder& folder, ScheduleData& data) {
  FieldReader file = folder.Open(kDefaultsFile);
  // Starts from the current options, so that the overtime choice, which has no field in the file,
  // survives the assignment at the end.
  ConstraintOptions options = data.Options;
  options.UserMode = ReadOnOff(file);
  options.Maximise = ReadOnOff(file);
  options.Budget = ReadOnOff(file);
  options.Labour = ReadOnOff(file);
  options.Market = ReadOnOff(file);
  options.Method = ReadTechnique(file);
  file.Integer(0, 1);  // The technique's flag, which the technique itself says.
  file.Number();       // The number of crops of an earlier file.

  PlanningValues planning;
  planning.GrowingArea = file.Number(kGrowingArea);
  for (float* value : {&planning.AverageWorkers, &planning.RegularHours, &planning.OvertimeHours,
                       &planning.RegularWage, &planning.OvertimeWage, &planning.NewHireWage}) {
    *value = file.Number(kAmount);
  }
  // Weeks count from 1. Element 0 has no field in the file and stays zero.
  WeeklyValues workers{};
  file.Numbers(std::span(workers).subspan(1), kAmount);
  // Braces evaluate from left to right, so the budget with labour is the first of the two fields.
  const Budgets budget{.LabourIncluded = file.DoubleNumber(kAmount),
                       .LabourExcluded = file.DoubleNumber(kAmount)};
  // All kMostCrops places are stored, however many crops are in memory, so the length of the file
  // does not depend on the crops.
  std::array<float, kMostCrops> quantities{};
  std::array<float, kMostCrops> market_limits{};
  file.Numbers(quantities, kAmount);
  file.Numbers(market_limits, kAmount);

  data.Options = options;
  data.Planning = planning;
  data.Workers = workers;
  data.Budget = budget;
  data.Quantities = quantities;
  data.MarketLimits = market_limits;
}

void WriteDefaultsFile(Folder& folder, const ScheduleData& data) {
  TextWriter file;
  const ConstraintOptions& options = data.Options;
  for (const bool on :
       {options.UserMode, options.Maximise, options.Budget, options.Labour, options.Market}) {
    file.PrintLine(OnOff(on));
  }
  file.PrintLine(TechniqueText(options.Method));
  file.PrintLine(FreeForm(options.Method == TechniqueChoice::kInteger ? 1 : 0));
  const PlanningValues& planning = data.Planning;
  for (const float value : {static_cast<float>(data.CropCount()), planning.GrowingArea,
                            planning.AverageWorkers, planning.RegularHours, planning.OvertimeHours,
                            planning.RegularWage, planning.OvertimeWage, planning.NewHireWage}) {
    file.PrintLine(FreeForm(value));
  }
  for (int week = 1; week <= kWeeks; ++week) {
    file.Print(FreeForm(data.Workers[week]) + "  ");
    if (week % kWorkersPerLine == 0) file.PrintLine();
  }
  // Every cent of a budget, where seven digits cannot hold it.
  file.Print(' ' + FullNumberText(data.Budget.LabourIncluded) + ' ');
  file.NextZone();
  file.PrintLine(' ' + FullNumberText(data.Budget.LabourExcluded) + ' ');
  for (const float quantity : data.Quantities) file.PrintLine(FreeForm(quantity));
  for (const float limit : data.MarketLimits) file.PrintLine(FreeForm(limit));
  folder.WriteText(kDefaultsFile, file.Text());
}

}  // namespace greenhouse::scheduling
