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
  // Sums are taken in double precision and kept in single; the verdicts weigh them through the
  // one test of a row.
  const auto product = [](float a, float b) { return static_cast<double>(a) * b; };
  RowSum crops_cost;
  RowSum total_cost;
  for (int crop = 0; crop < crops; ++crop) {
    result.OperatingCosts[crop] = CropOperatingCost(data, crop);
    result.Plants[crop] = data.Crops[crop].Plants * data.Quantities[crop];
    const double cost = product(data.Crops[crop].OperatingCost, data.Quantities[crop]);
    crops_cost.Add(cost);
    total_cost.Add(cost);
  }
  std::array<double, kMostCrops> area_weeks{};
  double regular_total = 0;
  double overtime_total = 0;
  double new_hired_total = 0;
  double utilisation_total = 0;
  for (int week = 1; week <= kWeeks; ++week) {
    RowSum used;
    double need = 0;
    for (int crop = 0; crop < crops; ++crop) {
      const Crop& figures = data.Crops[crop];
      const float quantity = data.Quantities[crop];
      result.Occupied[crop][week] = OccupiedArea(data, crop, week);
      area_weeks[crop] += product(figures.Area[week], quantity);
      used.Add(product(figures.Area[week], quantity));
      need += product(figures.Labour[week], quantity);
    }
    result.UsedArea[week] = static_cast<float>(used.Sum);
    result.LabourNeed[week] = static_cast<float>(need);
    SplitLabour(data, result, week);
    regular_total += result.RegularCapacity[week];
    overtime_total += result.OvertimeUsed[week];
    new_hired_total += result.NewHired[week];
    total_cost.Add(product(planning.RegularWage, result.RegularCapacity[week]));
    total_cost.Add(product(planning.OvertimeWage, result.OvertimeUsed[week]));
    total_cost.Add(product(planning.NewHireWage, result.NewHired[week]));
    result.Utilisation[week] = PercentOfGrowingArea(data, result.UsedArea[week]);
    utilisation_total += result.Utilisation[week];
    // A whole percent above the area fails: 101 % does, 100.4 % does not.
    if (used.Reaches(1.01 * planning.GrowingArea)) result.SpaceFits = false;
  }
  // The regular wage is paid for the whole regular capacity, used or not.
  const double labour_cost = planning.RegularWage * regular_total +
                             planning.OvertimeWage * overtime_total +
                             planning.NewHireWage * new_hired_total;
  double total_return = 0;
  for (int crop = 0; crop < crops; ++crop) {
    result.AreaWeeks[crop] = static_cast<float>(area_weeks[crop]);
    const double crop_return = area_weeks[crop] * data.Crops[crop].GrossMargin;
    result.Returns[crop] = static_cast<float>(crop_return);
    total_return += crop_return;
  }
  const double profit = total_return - labour_cost;
  const double total_cost_sum = labour_cost + crops_cost.Sum;
  result.LabourCost = static_cast<float>(labour_cost);
  result.TotalReturn = static_cast<float>(total_return);
  result.CropsOperatingCost = static_cast<float>(crops_cost.Sum);
  result.Profit = static_cast<float>(profit);
  result.TotalOperatingCost = static_cast<float>(total_cost_sum);
  if (total_cost_sum > 0) result.LabourShare = static_cast<float>(labour_cost * 100 / total_cost_sum);
  result.ProfitPerArea = static_cast<float>(profit / planning.GrowingArea);
  result.AverageUtilisation = static_cast<float>(utilisation_total / kWeeks);
  result.CropsWithinBudget = crops_cost.Within(data.Budget.LabourExcluded);
  result.TotalWithinBudget = total_cost.Within(data.Budget.LabourIncluded);
  return result;
}

}  // namespace greenhouse::scheduling
