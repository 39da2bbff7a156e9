/*
 * Adds up the bench area that the crops occupy on each day of the year and turns their harvests
 * into monthly weight and money. ComputeBenchAreaUse makes two passes: the first sums square feet
 * and finds the busiest day, the second scales by that peak and gathers the change days, the mean
 * and the production block. ComputeRevenue takes a production block as a plain argument, so the
 * caller links the two.
 */
#include "lighting/bench_area.h"

#include "text/errors.h"

namespace greenhouse::lighting {
namespace {

/// A stage that ends before it starts runs over the end of the year.
bool InStage(int day, int start, int end) {
  // The end day belongs to the next stage, so a plant moved on day 40 is counted once, at its new
  // area.
  if (end > start) return start <= day && day < end;
  // From day 350 to day 10, days 350 to 365 and 1 to 9 count.
  if (end < start) return day >= start || day < end;
  return false;
}

}  // namespace

BenchAreaUse ComputeBenchAreaUse(std::span<const Crop> crops) {
  BenchAreaUse use;
  float peak = 0;
  for (int day = 1; day <= kYearDays; ++day) {
    DayArea& area = use.Days[day - 1];
    for (const Crop& crop : crops) {
      for (int stage = 0; stage < kStageCount; ++stage) {
        if (InStage(day, crop.Schedule[kSow + stage], crop.Schedule[kSow + stage + 1])) {
          area.Stage[stage] += kAreaPerPlant[stage];
          area.Total += kAreaPerPlant[stage];
        }
      }
    }
    if (area.Total > peak) peak = area.Total;
  }
  // Checked before the scale is formed, which would divide by zero for an empty list of crops.
  if (peak == 0) throw ValueError("No crop takes up any bench area");

  const float scale = 1 / peak;
  float listed_total = 0;
  float sum = 0;
  float last_stage = 0;
  bool fell = false;
  for (int day = 1; day <= kYearDays; ++day) {
    DayArea& area = use.Days[day - 1];
    area.Total *= scale;
    for (float& stage : area.Stage) stage *= scale;
    sum += area.Total;
    if (area.Total != listed_total) {
      use.ChangeDays.push_back(day);
      listed_total = area.Total;
    }
    const float fall = last_stage - area.Stage.back();
    if (!fell && fall > 0) {
      use.ProductionBlock = fall;
      fell = true;
    }
    last_stage = area.Stage.back();
  }
  use.AreaUsed = sum / kYearDays;
  return use;
}

MonthlyRevenue ComputeRevenue(std::span<const Crop> crops, float area, float production_block,
                              const MonthValues& wholesale_price, const MonthValues& retail_price) {
  constexpr float kGramsPerPound = 454;
  constexpr float kBenchShare = 0.9F;  // of the growing area
  MonthlyRevenue revenue;
  for (const Crop& crop : crops) {
    const float weight = crop.Yield * area * production_block * kBenchShare / kGramsPerPound;
    // A harvest on day 64 is credited to month 2, March.
    const int month = MonthOfDay(crop.Schedule[kTerminate]);
    revenue.Yield[month] += weight;
    revenue.Harvests[month] += 1;
  }
  for (int month = 0; month < kMonthCount; ++month) {
    revenue.Wholesale[month] = wholesale_price[month] * revenue.Yield[month];
    revenue.Retail[month] = retail_price[month] * revenue.Yield[month];
    revenue.TotalYield += revenue.Yield[month];
    revenue.TotalWholesale += revenue.Wholesale[month];
    revenue.TotalRetail += revenue.Retail[month];
  }
  return revenue;
}

}  // namespace greenhouse::lighting
