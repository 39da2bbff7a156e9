// The comparison run: the labour saving over the yearly production, one curve a wage, and the
// payoff years over the increase of production, one curve an extra investment; as charts or
// tables, and on the printer too.
#pragma once

#include <string>
#include <vector>

#include "device_comparison/device_data.h"
#include "platform/pc.h"

namespace greenhouse::device_comparison {

/// The values of a counted loop over reals, which includes its end when it is reached exactly and
/// runs downward for a negative step. Throws a ValueError, in terms of `what`, for more than
/// `most` values.
std::vector<float> CountedValues(float from, float to, float step, int most,
                                 const std::string& what);

/// One of the two result charts or tables.
struct Sweep {
  ComparisonCurve Curve = ComparisonCurve::kLaborSaving;
  int Graph = 0;                   ///< 0 for labour saving, 1 for payoff years.
  std::vector<float> CurveValues;  ///< Wages, or extra investments.
  std::vector<float> PointValues;  ///< Yearly productions, or increases of production.
  float FirstPoint = 0;            ///< The range of the points, as a table's heading gives it.
  float LastPoint = 0;
  std::string Heading;  ///< The mask of a table's first line.
  std::string Subheading;
};

/// Throws a ValueError when a sweep has too many points to show in a few seconds.
Sweep LaborSavingSweep(const DeviceData& data);
Sweep PayoffYearsSweep(const DeviceData& data);

/// Both sweeps, each followed by a wait for a key. Leaves the screen in graphics mode after charts.
void RunComparison(Pc& pc, DeviceData& data);

}  // namespace greenhouse::device_comparison
