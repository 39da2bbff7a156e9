#include "lighting/crop_model.h"

#include <algorithm>
#include <cmath>

#include "text/numbers.h"

namespace greenhouse::lighting {
namespace {

constexpr int kLastDays = 60;  // before the harvest, whose light gives the yield

/// The daily PAR that a day of the year gets, mol/m².
class DayPar {
 public:
  DayPar(const CropPlanInputs& inputs, float light_factor)
      : inputs_(inputs), light_factor_(light_factor) {}

  float operator()(float day) {
    if (inputs_.Method == LightMethod::kFormula) {
      return 0.085F * std::abs(day) + 4.42F * light_factor_;
    }
    // A day with a fraction lies in no month and keeps the value of the day before it.
    for (int month = 0; month < kMonthCount; ++month) {
      const auto first = static_cast<float>(FirstDayOfMonth(month));
      const auto last = static_cast<float>(FirstDayOfMonth(month + 1) - 1);
      if (first <= day && day <= last) last_ = inputs_.MeasuredPar[month];
    }
    return last_;
  }

 private:
  const CropPlanInputs& inputs_;
  float light_factor_;
  float last_ = 0;
};

std::vector<Crop> SpreadHarvests(const CropPlanInputs& inputs) {
  const int count = inputs.CropCount;
  const int step = kYearDays / count;
  const int remainder = kYearDays % count;  // one day more for each of the first gaps
  std::vector<Crop> crops(count);
  float harvest = inputs.CriticalHarvestDay;
  for (int i = 0; i < count; ++i) {
    if (i > 0) harvest += static_cast<float>(step);
    const auto shift = static_cast<float>(std::min(i, remainder));
    crops[i].HarvestDay = WrapDay(harvest + shift);
    crops[i].StartDay = WrapDay(harvest - inputs.CycleDays + shift);
  }
  return crops;
}

/// Moves the start of a crop back by the days of growth that the light before its last 60 days
/// allows. False when the crop would need more days than its cycle has.
bool WalkBackFromLastDays(const CropPlanInputs& inputs, DayPar& par, Crop& crop) {
  const bool formula = inputs.Method == LightMethod::kFormula;
  const float cycle = inputs.CycleDays;
  const float most_steps = cycle - 40;

  // The day on which the last 60 days begin, from the sowing day of the nominal cycle. It lies a
  // whole number of years from 60 days before the harvest, a whole day; the cycle's fraction must
  // not leave a rounding error in it, which would put the walk between two days, where the data
  // method finds no month and takes the light of another crop's day.
  float day = crop.StartDay + cycle - kLastDays;
  const float last_days_from = crop.HarvestDay - kLastDays;
  day = last_days_from + kYearDays * std::round((day - last_days_from) / kYearDays);
  // Under the formula method the days fold at mid-year, whose light is the brightest.
  if (formula && day > 183) day = std::abs(kYearDays - day);
  if (!formula && day > kYearDays) day -= kYearDays;

  int steps = 0;
  float light = 0;
  float growth = 0;
  do {
    ++steps;
    light += par(day);
    growth = cycle - 12 - 0.049F * light;
    day -= 1;
    if (formula) {
      if (day > 183) day = kYearDays - day;
      if (day < -183) day = 182;
    } else if (day <= 0) {
      day += kYearDays;
    }
  } while (static_cast<float>(steps) <= growth && static_cast<float>(steps) < most_steps);

  // A cycle with a fraction never meets its limit exactly: reaching it counts.
  if (static_cast<float>(steps) >= most_steps) {
    if (formula) return false;
    growth = most_steps;
  }
  if (static_cast<float>(steps) < cycle - kLastDays) growth = cycle - kLastDays;
  // Light so bright that fewer than no days would do: the crop is sown when its last 60 days
  // begin, and never after.
  growth = std::max(growth, 0.0F);
  crop.StartDay = WrapDay(crop.HarvestDay - kLastDays - growth);
  return true;
}

/// The light of the 61 days up to and including the harvest.
float HarvestWindowPar(const CropPlanInputs& inputs, DayPar& par, float harvest_day) {
  float sum = 0;
  for (int back = kLastDays; back >= 0; --back) {
    float day = harvest_day - static_cast<float>(back);
    if (inputs.Method == LightMethod::kFormula) {
      day = std::abs(day);
      if (day > 183) day = kYearDays - day;
    } else {
      day = WrapDay(day);  // Before the new year, the light of November and December.
    }
    sum += par(day);
  }
  return sum;
}

float YieldOf(float cumulative_par) {
  const float yield = 0.821F * cumulative_par - 194;
  return std::clamp(yield, 0.0F, 795.0F);
}

std::array<int, kEventCount> ScheduleOf(const Crop& crop, float cycle) {
  const float start = crop.StartDay;
  const float harvest = crop.HarvestDay;
  // The days that the walk added, shared by two stages: from the sowing to the harvest, which may
  // lie in the next year, less the cycle. Under very bright light they are fewer than none, down
  // to 60 less the cycle.
  float half = harvest - start - cycle;
  if (harvest < start) half += kYearDays;
  half = std::floor(half / 2);
  const float odd = std::fmod(half, 2.0F);

  std::array<int, kEventCount> schedule{};
  schedule[kPrime] = FloorToInt(start - 9);
  schedule[kSow] = FloorToInt(start);
  schedule[kTransplant4] = FloorToInt(start + 7 + half);
  schedule[kSpace4] = FloorToInt(start + cycle - 77 + half + odd);
  schedule[kTransplant12] = FloorToInt(harvest - kLastDays);
  schedule[kTerminate] = FloorToInt(harvest);

  // In a short cycle the two middle events can fall behind the one before them, and a stage that
  // ended before it started would run round the whole year: such a stage has no days instead.
  // The last 60 days may lie in the next year, so they are counted from the sowing day.
  const int sow = schedule[kSow];
  const int last_days_from = sow + WrapDay(schedule[kTransplant12] - sow + 1) - 1;
  schedule[kTransplant4] = std::clamp(schedule[kTransplant4], sow, last_days_from);
  schedule[kSpace4] = std::clamp(schedule[kSpace4], schedule[kTransplant4], last_days_from);

  for (int& day : schedule) day = WrapDay(day);
  return schedule;
}

}  // namespace

CropPlan PlanCrops(const CropPlanInputs& inputs, float light_factor) {
  CropPlan plan{.NeedsMoreLight = false, .Crops = SpreadHarvests(inputs)};
  DayPar par(inputs, light_factor);
  for (Crop& crop : plan.Crops) {
    if (!WalkBackFromLastDays(inputs, par, crop)) return {.NeedsMoreLight = true, .Crops = {}};
  }
  for (Crop& crop : plan.Crops) {
    crop.CumulativePar = HarvestWindowPar(inputs, par, crop.HarvestDay);
    crop.Yield = YieldOf(crop.CumulativePar);
    crop.Schedule = ScheduleOf(crop, inputs.CycleDays);
    crop.StartDay = static_cast<float>(crop.Schedule[kSow]);
    crop.HarvestDay = static_cast<float>(crop.Schedule[kTerminate]);
  }
  return plan;
}

float WrapDay(float day) {
  float wrapped = std::fmod(day - 1, static_cast<float>(kYearDays));
  if (wrapped < 0) wrapped += kYearDays;
  return wrapped + 1;
}

int WrapDay(int day) { return ((day - 1) % kYearDays + kYearDays) % kYearDays + 1; }

int FirstDayOfMonth(int month) {
  int first = 1;
  for (int m = 0; m < month; ++m) first += kMonthDays[m];
  return first;
}

int MonthOfDay(int day) {
  int month = 0;
  while (month < kMonthCount - 1 && day >= FirstDayOfMonth(month + 1)) ++month;
  return month;
}

std::string CalendarDate(int day) {
  const int month = MonthOfDay(day);
  return "  " + std::to_string(month + 1) + "/" + SignedText(day - FirstDayOfMonth(month) + 1);
}

}  // namespace greenhouse::lighting
