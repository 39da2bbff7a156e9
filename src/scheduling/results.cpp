#include "scheduling/results.h"

#include "scheduling/production_model.h"
#include "text/errors.h"
#include "text/numbers.h"

namespace greenhouse::scheduling {
namespace {

/// Overtime is used before new-hired hours, whether the options allow it or not.
void SplitLabour(const ScheduleData& data, Results& result, int week) {
  const float regular = RegularCapacity(data, week);
  const float overtime = OvertimeCapacity(data, week);
  const float need = result.LabourNeed[week];
  const float extra = need - regular;
  result.RegularCapacity[week] = regular;
  result.OvertimeCapacity[week] = overtime;
  result.RegularUsed[week] = extra <= 0 ? need : regular;
  result.OvertimeUsed[week] = extra <= 0 ? 0 : extra <= overtime ? extra : overtime;
  result.NewHired[week] = extra > overtime ? extra - overtime : 0;
}

}  // namespace

Results ComputeResults(const ScheduleData& data) {
  const PlanningValues& planning = data.Planning;
  if (planning.GrowingArea <= 0) throw ValueError("The growing area must be above 0");
  Results result;
  result.LabourShare = data.Result.LabourShare;  // Kept when there is no cost at all.
  const int crops = data.CropCount();
  for (int crop = 0; crop < crops; ++crop) {
    result.OperatingCosts[crop] = data.Crops[crop].OperatingCost * data.Quantities[crop];
    result.Plants[crop] = data.Crops[crop].Plants * data.Quantities[crop];
  }
  float regular_total = 0;
  float overtime_total = 0;
  float new_hired_total = 0;
  float utilisation_total = 0;
  for (int week = 1; week <= kWeeks; ++week) {
    for (int crop = 0; crop < crops; ++crop) {
      const float quantity = data.Quantities[crop];
      const float occupied = data.Crops[crop].Area[week] * quantity;
      result.Occupied[crop][week] = occupied;
      result.AreaWeeks[crop] += occupied;
      result.UsedArea[week] += occupied;
      result.LabourNeed[week] += data.Crops[crop].Labour[week] * quantity;
    }
    SplitLabour(data, result, week);
    regular_total += result.RegularCapacity[week];
    overtime_total += result.OvertimeUsed[week];
    new_hired_total += result.NewHired[week];
    result.Utilisation[week] = result.UsedArea[week] * 100 / planning.GrowingArea;
    utilisation_total += result.Utilisation[week];
    if (FloorToInt(result.Utilisation[week]) > 100) result.SpaceFits = false;
  }
  // The regular wage is paid for the whole regular capacity, used or not.
  result.LabourCost = planning.RegularWage * regular_total +
                      planning.OvertimeWage * overtime_total +
                      planning.NewHireWage * new_hired_total;
  for (int crop = 0; crop < crops; ++crop) {
    result.Returns[crop] = result.AreaWeeks[crop] * data.Crops[crop].GrossMargin;
    result.TotalReturn += result.Returns[crop];
    result.CropsOperatingCost += result.OperatingCosts[crop];
  }
  result.Profit = result.TotalReturn - result.LabourCost;
  result.TotalOperatingCost = result.LabourCost + result.CropsOperatingCost;
  if (result.TotalOperatingCost > 0)
    result.LabourShare = result.LabourCost * 100 / result.TotalOperatingCost;
  result.ProfitPerArea = result.Profit / planning.GrowingArea;
  result.AverageUtilisation = utilisation_total / kWeeks;
  result.CropsWithinBudget = result.CropsOperatingCost <= data.Budget.LabourExcluded;
  result.TotalWithinBudget = result.TotalOperatingCost <= data.Budget.LabourIncluded;
  return result;
}

}  // namespace greenhouse::scheduling
