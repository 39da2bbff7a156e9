#include "scheduling/results.h"

#include <array>

#include "scheduling/production_model.h"
#include "scheduling/row_check.h"
#include "text/errors.h"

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

double Product(float a, float b) { return static_cast<double>(a) * b; }

/// Sums over the year, taken in double precision; the verdicts weigh them through the one test
/// of a row.
struct YearSums {
  std::array<double, kMostCrops> AreaWeeks{};
  double Regular = 0;
  double Overtime = 0;
  double NewHired = 0;
  double Utilisation = 0;
  RowSum CropsCost;
  RowSum TotalCost;  ///< The crops' operating cost and the labour cost.
};

/// A week's area and labour, and the week's share of the year's sums.
void AddWeek(const ScheduleData& data, int week, Results& result, YearSums& sums) {
  const PlanningValues& planning = data.Planning;
  RowSum used;
  double need = 0;
  for (int crop = 0; crop < data.CropCount(); ++crop) {
    const Crop& figures = data.Crops[crop];
    const float quantity = data.Quantities[crop];
    result.Occupied[crop][week] = OccupiedArea(data, crop, week);
    const double occupied = Product(figures.Area[week], quantity);
    sums.AreaWeeks[crop] += occupied;
    used.Add(occupied);
    need += Product(figures.Labour[week], quantity);
  }
  result.UsedArea[week] = static_cast<float>(used.Sum);
  result.LabourNeed[week] = static_cast<float>(need);
  SplitLabour(data, result, week);
  sums.Regular += result.RegularCapacity[week];
  sums.Overtime += result.OvertimeUsed[week];
  sums.NewHired += result.NewHired[week];
  sums.TotalCost.Add(Product(planning.RegularWage, result.RegularCapacity[week]));
  sums.TotalCost.Add(Product(planning.OvertimeWage, result.OvertimeUsed[week]));
  sums.TotalCost.Add(Product(planning.NewHireWage, result.NewHired[week]));
  result.Utilisation[week] = PercentOfGrowingArea(data, result.UsedArea[week]);
  sums.Utilisation += result.Utilisation[week];
  // A whole percent above the area fails: 101 % does, 100.4 % does not.
  if (used.Reaches(1.01 * planning.GrowingArea)) result.SpaceFits = false;
}

}  // namespace

Results ComputeResults(const ScheduleData& data) {
  const PlanningValues& planning = data.Planning;
  if (planning.GrowingArea <= 0) throw ValueError("The growing area must be above 0");
  Results result;
  result.LabourShare = data.Result.LabourShare;  // Kept when there is no cost at all.
  const int crops = data.CropCount();
  YearSums sums;
  for (int crop = 0; crop < crops; ++crop) {
    result.OperatingCosts[crop] = CropOperatingCost(data, crop);
    result.Plants[crop] = data.Crops[crop].Plants * data.Quantities[crop];
    const double cost = Product(data.Crops[crop].OperatingCost, data.Quantities[crop]);
    sums.CropsCost.Add(cost);
    sums.TotalCost.Add(cost);
  }
  for (int week = 1; week <= kWeeks; ++week) AddWeek(data, week, result, sums);
  // The regular wage is paid for the whole regular capacity, used or not.
  const double labour_cost = planning.RegularWage * sums.Regular +
                             planning.OvertimeWage * sums.Overtime +
                             planning.NewHireWage * sums.NewHired;
  double total_return = 0;
  for (int crop = 0; crop < crops; ++crop) {
    result.AreaWeeks[crop] = static_cast<float>(sums.AreaWeeks[crop]);
    const double crop_return = sums.AreaWeeks[crop] * data.Crops[crop].GrossMargin;
    result.Returns[crop] = static_cast<float>(crop_return);
    total_return += crop_return;
  }
  const double profit = total_return - labour_cost;
  const double total_cost = labour_cost + sums.CropsCost.Sum;
  result.LabourCost = static_cast<float>(labour_cost);
  result.TotalReturn = static_cast<float>(total_return);
  result.CropsOperatingCost = static_cast<float>(sums.CropsCost.Sum);
  result.Profit = static_cast<float>(profit);
  result.TotalOperatingCost = static_cast<float>(total_cost);
  if (total_cost > 0) result.LabourShare = static_cast<float>(labour_cost * 100 / total_cost);
  result.ProfitPerArea = static_cast<float>(profit / planning.GrowingArea);
  result.AverageUtilisation = static_cast<float>(sums.Utilisation / kWeeks);
  result.CropsWithinBudget = sums.CropsCost.Within(data.Budget.LabourExcluded);
  result.TotalWithinBudget = sums.TotalCost.Within(data.Budget.LabourIncluded);
  return result;
}

}  // namespace greenhouse::scheduling
