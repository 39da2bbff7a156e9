/*
 * Computes a crop's objective coefficient, turns options into short texts and resets planning
 * figures in place, leaving crops and results alone.
 */
#include "scheduling/schedule_data.h"

namespace greenhouse::scheduling {

Decimal ObjectiveCoefficient(const Crop& crop) {
  Decimal area_weeks;
  for (int week = 1; week <= kWeeks; ++week) area_weeks += Decimal::OfFigure(crop.Area[week]);
  // A margin of 0.5 and 2 m2 in each of the 52 weeks give 0.5 x 104 = 52.
  return Decimal::OfFigure(crop.GrossMargin) * area_weeks;
}

std::string_view OnOff(bool on) { return on ? "ON" : "OFF"; }

std::string_view TechniqueText(TechniqueChoice method) {
  switch (method) {
    case TechniqueChoice::kLinear:
      return "LP";
    case TechniqueChoice::kInteger:
      return "ILP";
    case TechniqueChoice::kNone:
      break;
  }
  return "***";
}

void SetSystemDefaults(ScheduleData& data) {
  // Options is replaced whole below, so this must be read first; the constraint switches fall back
  // to false.
  const Overtime overtime = data.Options.OvertimeChoice;
  data.Options = {.UserMode = true, .Method = TechniqueChoice::kNone, .OvertimeChoice = overtime};
  data.Planning = {.GrowingArea = 4000,
                   .AverageWorkers = 2,
                   .RegularHours = 40,
                   .OvertimeHours = 26,
                   .RegularWage = 5,
                   .OvertimeWage = 7.5F,
                   .NewHireWage = 8};
  data.Workers.fill(2);
  // Must follow the fill, which also sets week 0.
  data.Workers[0] = 0;
  data.Budget = {.LabourIncluded = 150000, .LabourExcluded = 112500};
  data.Quantities.fill(50);
  data.Quantities[2] = 30;
}

}  // namespace greenhouse::scheduling
