// The weekly production model: maximise the year's return of all crops under weekly space rows
// and, on request, a budget row, weekly labour rows and market rows. Every row is "at most".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/reduced_model.h"
#include "platform/folder.h"
#include "scheduling/schedule_data.h"

namespace greenhouse::scheduling {

inline constexpr std::string_view kModelFile = "bef_sort.dat";

// The figures of a plan that both the result tables and the resource graph show, computed here
// only.

/// Regular hours of all workers in a week.
float RegularCapacity(const ScheduleData& data, int week);
float OvertimeCapacity(const ScheduleData& data, int week);

/// m2 that the crop's quantity takes in the week.
float OccupiedArea(const ScheduleData& data, int crop, int week);

/// Hours that the crop's quantity needs in the week.
float CropLabour(const ScheduleData& data, int crop, int week);

/// $ that the crop's quantity costs to grow, labour excluded.
float CropOperatingCost(const ScheduleData& data, int crop);

/// The part of the growing area that an area takes, in %.
float PercentOfGrowingArea(const ScheduleData& data, float area);

/// The text of "bef_sort.dat". Every figure is the exact decimal of the data's figures (a
/// capacity is workers times hours); one that its field cannot hold is rounded up as a
/// coefficient and down as a right-hand side, so that a plan that meets the file's rows meets the
/// data's.
std::string ModelMatrixText(const ScheduleData& data);

/// Row by row, the coefficients of the crops and then the right-hand side.
struct ModelMatrix {
  int CropCount = 0;
  std::vector<std::vector<double>> Rows;
};

ModelMatrix ReadModelMatrix(const Folder& folder);

/// Row k is dominated when some row i that is not dominated itself has no smaller coefficient
/// anywhere and no larger right-hand side: with every quantity at least 0, row i then implies row
/// k. Of two equal rows the first stays.
std::vector<bool> DominatedRows(const ModelMatrix& matrix);

ReducedModel ReduceModel(const ModelMatrix& matrix, const std::vector<bool>& dominated,
                         const std::vector<double>& objective, greenhouse::Technique method);

/// The objective coefficients of the crops in memory.
std::vector<double> Objective(const ScheduleData& data);

std::string_view CommandFileName(greenhouse::Technique method);

/// The model in the command language of an outside linear-programming package.
std::string CommandFileText(const ReducedModel& model);

}  // namespace greenhouse::scheduling
