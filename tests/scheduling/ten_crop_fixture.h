// Ten crops that follow each other through the year and overlap, with every constraint on.
#pragma once

#include <string>

#include "common/reduced_model.h"
#include "scheduling/production_model.h"
#include "scheduling/schedule_data.h"
#include "support/memory_folder.h"

namespace greenhouse::scheduling {

inline ScheduleData TenCropData() {
  ScheduleData data;
  SetSystemDefaults(data);
  for (int k = 0; k < kMostCrops; ++k) {
    Crop crop{.Name = "Crop " + std::to_string(k + 1),
              .OperatingCost = 500.0F + 100.0F * static_cast<float>(k),
              .Return = 3000,
              .GrossMargin = 5.0F + 0.5F * static_cast<float>(k),
              .Plants = 1000,
              .TurnOver = 12};
    // Starts are four weeks apart and each crop lasts twelve, so up to three crops share a week:
    // crop 1 holds weeks 1 to 12, crop 2 weeks 5 to 16, and the tenth ends in week 48.
    const int start = 1 + 4 * k;
    for (int week = start; week < start + 12; ++week) {
      // The area doubles after the first four weeks: for k = 3, from 13 to 26.
      crop.Area[week] =
          week < start + 4 ? 10.0F + static_cast<float>(k) : 20.0F + 2.0F * static_cast<float>(k);
      crop.Labour[week] = week == start ? 2.0F : 0.4F;
    }
    data.Crops.push_back(crop);
    data.MarketLimits[k] = 60.0F + 10.0F * static_cast<float>(k);
  }
  data.Options = {.UserMode = false,
                  .Maximise = true,
                  .Budget = true,
                  .Labour = true,
                  .Market = true,
                  .Method = TechniqueChoice::kLinear,
                  .OvertimeChoice = Overtime::kAllowed};
  data.Budget.LabourExcluded = 250000;
  return data;
}

/// The reduced model of the data, as the solver gets it.
inline ReducedModel ReducedModelOf(const ScheduleData& data, greenhouse::Technique method) {
  MemoryFolder folder;
  // The matrix goes through its text form, so the coefficients carry the rounding of the file's
  // fields; the text must be written before it is read.
  folder.WriteText(kModelFile, ModelMatrixText(data));
  const ModelMatrix matrix = ReadModelMatrix(folder);
  // The objective comes straight from the data, not from the text.
  return ReduceModel(matrix, DominatedRows(matrix), Objective(data), method);
}

}  // namespace greenhouse::scheduling
