/*
 * Works out all figures of a plan from the crops' quantities, the planning values and the budgets.
 * ComputeResults first stores the quantities and their costs, then has AddWeek fill in each week
 * and add to the year's sums, and only then derives labour cost, returns and the budget verdicts
 * from those sums. Sums of hours, areas and money stay in decimals and become doubles when they
 * are stored in the result, so that rounding does not decide a verdict.
 */
#include "scheduling/results.h"

#include <array>

#include "text/decimal.h"
#include "text/errors.h"

namespace greenhouse::scheduling {
namespace {

// For single-precision figures; the budget limits go through Decimal::OfDouble instead.
Decimal Figure(float value) { return Decimal::OfFigure(value); }

/// The labour of a week, split: overtime is used before new-hired hours, whether the options
/// allow it or not.
struct LabourSplit {
  Decimal Regular;  ///< Capacity
  // A capacity as well; the hours worked are in OvertimeUsed.
  Decimal Overtime;
  Decimal RegularUsed;
  Decimal OvertimeUsed;
  Decimal NewHired;
};

// The three used parts add up to the need. With 200 regular and 50 overtime hours, a need of 270
// gives an extra of 70, split into 50 overtime and 20 new-hired hours; a need of 180 gives a
// negative extra and uses regular hours only.
LabourSplit SplitLabour(const ScheduleData& data, int week, const Decimal& need) {
  const Decimal workers = Figure(data.Workers[week]);
  LabourSplit split{.Regular = workers * Figure(data.Planning.RegularHours),
                    .Overtime = workers * Figure(data.Planning.OvertimeHours)};
  const Decimal extra = need - split.Regular;
  split.RegularUsed = extra <= Decimal() ? need : split.Regular;
  split.OvertimeUsed = extra <= Decimal()        ? Decimal()
                       : extra <= split.Overtime ? extra
                                                 : split.Overtime;
  split.NewHired = extra > split.Overtime ? extra - split.Overtime : Decimal();
  return split;
}

/// Sums over the year, exact.
struct YearSums {
  // Not a sum: set before the first week, because AddWeek multiplies by it.
  std::array<Decimal, kMostCrops> Quantities{};
  std::array<Decimal, kMostCrops> AreaWeeks{};
  // Adds up the capacity, while the two sums below it hold hours worked.
  Decimal Regular;
  Decimal Overtime;
  Decimal NewHired;
  double Utilisation = 0;
};

/// A week's area and labour, and the week's share of the year's sums.
void AddWeek(const ScheduleData& data, int week, Results& result, YearSums& sums) {
  Decimal used;
  Decimal need;
  for (int crop = 0; crop < data.CropCount(); ++crop) {
    const Crop& figures = data.Crops[crop];
    const Decimal& quantity = sums.Quantities[crop];
    const Decimal occupied = Figure(figures.Area[week]) * quantity;
    result.Occupied[crop][week] = occupied.ToDouble();
    sums.AreaWeeks[crop] += occupied;
    used += occupied;
    need += Figure(figures.Labour[week]) * quantity;
  }
  const LabourSplit split = SplitLabour(data, week, need);
  result.UsedArea[week] = used.ToDouble();
  result.LabourNeed[week] = need.ToDouble();
  result.RegularCapacity[week] = split.Regular.ToDouble();
  result.OvertimeCapacity[week] = split.Overtime.ToDouble();
  result.RegularUsed[week] = split.RegularUsed.ToDouble();
  result.OvertimeUsed[week] = split.OvertimeUsed.ToDouble();
  result.NewHired[week] = split.NewHired.ToDouble();
  sums.Regular += split.Regular;
  sums.Overtime += split.OvertimeUsed;
  sums.NewHired += split.NewHired;
  const Decimal area = Figure(data.Planning.GrowingArea);
  // ComputeResults has already refused an area of 0 or less, so the division is defined.
  result.Utilisation[week] = used.ToDouble() * 100 / area.ToDouble();
  sums.Utilisation += result.Utilisation[week];
  // A whole percent above the area fails: 101 % does, 100.4 % does not.
  if (used * Decimal::Of(100) >= area * Decimal::Of(101)) result.SpaceFits = false;
}

}  // namespace

Results ComputeResults(const ScheduleData& data) {
  const PlanningValues& planning = data.Planning;
  if (planning.GrowingArea <= 0) throw ValueError("The growing area must be above 0");
  Results result;
  result.LabourShare = data.Result.LabourShare;  // Kept when there is no cost at all.
  const int crops = data.CropCount();
  YearSums sums;
  Decimal crops_cost;
  for (int crop = 0; crop < crops; ++crop) {
    const Decimal quantity = Figure(data.Quantities[crop]);
    sums.Quantities[crop] = quantity;
    const Decimal cost = Figure(data.Crops[crop].OperatingCost) * quantity;
    result.OperatingCosts[crop] = cost.ToDouble();
    result.Plants[crop] = (Figure(data.Crops[crop].Plants) * quantity).ToDouble();
    crops_cost += cost;
  }
  for (int week = 1; week <= kWeeks; ++week) AddWeek(data, week, result, sums);
  // The regular wage is paid for the whole regular capacity, used or not.
  const Decimal labour_cost = Figure(planning.RegularWage) * sums.Regular +
                              Figure(planning.OvertimeWage) * sums.Overtime +
                              Figure(planning.NewHireWage) * sums.NewHired;
  Decimal total_return;
  // Needs the area-weeks of the full year. A crop on 100 m2 for 10 weeks has 1000 of them, and a
  // margin of 0.5 returns $500.
  for (int crop = 0; crop < crops; ++crop) {
    result.AreaWeeks[crop] = sums.AreaWeeks[crop].ToDouble();
    const Decimal crop_return = sums.AreaWeeks[crop] * Figure(data.Crops[crop].GrossMargin);
    result.Returns[crop] = crop_return.ToDouble();
    total_return += crop_return;
  }
  // The crops' operating costs enter the total cost but not the profit.
  const Decimal profit = total_return - labour_cost;
  const Decimal total_cost = labour_cost + crops_cost;
  result.LabourCost = labour_cost.ToDouble();
  result.TotalReturn = total_return.ToDouble();
  result.CropsOperatingCost = crops_cost.ToDouble();
  result.Profit = profit.ToDouble();
  result.TotalOperatingCost = total_cost.ToDouble();
  if (total_cost > Decimal())
    result.LabourShare = result.LabourCost * 100 / result.TotalOperatingCost;
  result.ProfitPerArea = result.Profit / Figure(planning.GrowingArea).ToDouble();
  // The plain mean over the year, with empty weeks counted as 0.
  result.AverageUtilisation = sums.Utilisation / kWeeks;
  // A cost equal to the budget still fits.
  result.CropsWithinBudget = crops_cost <= Decimal::OfDouble(data.Budget.LabourExcluded);
  result.TotalWithinBudget = total_cost <= Decimal::OfDouble(data.Budget.LabourIncluded);
  return result;
}

}  // namespace greenhouse::scheduling
