#include "scheduling/results.h"

#include "scheduling/production_model.h"
#include "scheduling/row_check.h"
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
    result.OperatingCosts[crop] = CropOperatingCost(data, crop);
    result.Plants[crop] = data.Crops[crop].Plants * data.Quantities[crop];
  }
  // The verdicts weigh the figures in double precision, through the one test of a row.
  RowSum crops_cost;
  RowSum total_cost;
  for (int crop = 0; crop < crops; ++crop) {
    const double cost = static_cast<double>(data.Crops[crop].OperatingCost) * data.Quantities[crop];
    crops_cost.Add(cost);
    total_cost.Add(cost);
  }
  float regular_total = 0;
  float overtime_total = 0;
  float new_hired_total = 0;
  float utilisation_total = 0;
  for (int week = 1; week <= kWeeks; ++week) {
    RowSum used;
    for (int crop = 0; crop < crops; ++crop) {
      const float occupied = OccupiedArea(data, crop, week);
      result.Occupied[crop][week] = occupied;
      result.AreaWeeks[crop] += occupied;
      result.UsedArea[week] += occupied;
      result.LabourNeed[week] += CropLabour(data, crop, week);
      used.Add(static_cast<double>(data.Crops[crop].Area[week]) * data.Quantities[crop]);
    }
    SplitLabour(data, result, week);
    regular_total += result.RegularCapacity[week];
    overtime_total += result.OvertimeUsed[week];
    new_hired_total += result.NewHired[week];
    total_cost.Add(static_cast<double>(planning.RegularWage) * result.RegularCapacity[week]);
    total_cost.Add(static_cast<double>(planning.OvertimeWage) * result.OvertimeUsed[week]);
    total_cost.Add(static_cast<double>(planning.NewHireWage) * result.NewHired[week]);
    result.Utilisation[week] = PercentOfGrowingArea(data, result.UsedArea[week]);
    utilisation_total += result.Utilisation[week];
    // A whole percent above the area fails: 101 % does, 100.4 % does not.
    if (used.Reaches(1.01 * planning.GrowingArea)) result.SpaceFits = false;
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
  result.CropsWithinBudget = crops_cost.Within(data.Budget.LabourExcluded);
  result.TotalWithinBudget = total_cost.Within(data.Budget.LabourIncluded);
  return result;
}

}  // namespace greenhouse::scheduling
