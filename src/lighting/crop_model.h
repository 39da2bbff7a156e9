// When each crop of the year is sown and harvested, and what it yields with the light it gets.
//
// The harvests are spread evenly over the year. A crop's last 60 days are fixed before its
// harvest; the light before them decides how many more days of growth it needs, and so when it
// must be sown. Days are Julian days of a 365-day year, 1 to 365.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "lighting/light_model.h"

namespace greenhouse::lighting {

inline constexpr int kMostCrops = 52;
inline constexpr int kYearDays = 365;

/// Cycles, in days. In poor light a crop takes up to 20 days more than its cycle, and it is primed
/// 9 days before it is sown: with a longer cycle its schedule, from priming to harvest, would not
/// fit in a year.
inline constexpr float kShortestCycle = 60;
inline constexpr float kLongestCycle = 335;

/// The factor of the formula method when the user has asked for no more light.
inline constexpr float kBuiltInLightFactor = 2.23F;

enum class LightMethod {
  kFormula = 1,  ///< the daily PAR grows with the distance from the turn of the year
  kData = 2,     ///< the daily PAR is the total of its month at the crop
};

struct CropPlanInputs {
  int CropCount = 1;
  float CycleDays = 0;           ///< from sowing to harvest
  float CriticalHarvestDay = 0;  ///< of the first crop
  LightMethod Method = LightMethod::kFormula;
  MonthValues MeasuredPar{};  ///< mol/m² per day at the crop, for the data method
};

/// The events of a crop's schedule, in their order: seed priming, sowing, the first transplanting,
/// spacing, the second transplanting and the harvest.
enum CropEvent { kPrime, kSow, kTransplant4, kSpace4, kTransplant12, kTerminate, kEventCount };

struct Crop {
  float HarvestDay = 0;
  float StartDay = 0;                       ///< may carry a fraction until the schedule is built
  float CumulativePar = 0;                  ///< mol/m² over the 61 days up to the harvest
  float Yield = 0;                          ///< g per plant
  std::array<int, kEventCount> Schedule{};  ///< whole Julian days
};

struct CropPlan {
  /// Under the formula method: some crop cannot find enough light within its cycle, and the plan
  /// is not finished.
  bool NeedsMoreLight = false;
  std::vector<Crop> Crops;
};

/// Plans the whole year. `light_factor` serves the formula method.
CropPlan PlanCrops(const CropPlanInputs& inputs, float light_factor = kBuiltInLightFactor);

/// Into 1 to 365. A day with a fraction lands in [1, 366), so that its whole part is a day too.
float WrapDay(float day);
int WrapDay(int day);

/// `month` counts from 0.
int FirstDayOfMonth(int month);

/// The month, from 0, of a whole Julian day.
int MonthOfDay(int day);

/// Such as "  3/ 5" for day 64.
std::string CalendarDate(int day);

}  // namespace greenhouse::lighting
