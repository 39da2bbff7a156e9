/*
 * Holds the small rules on the shared data: which curve steps are accepted, what a relocation
 * table adds up to and how far it is filled, and which chart settings follow from the display.
 */
#include "device_comparison/device_data.h"

#include <cmath>

namespace greenhouse::device_comparison {

std::optional<std::string> CurveStepObjection(float step) {
  if (std::fabs(step) >= kSmallestCurveStep) return std::nullopt;
  return "Must be at least 0.0001 up or down";
}

bool RelocationRow::HoldsSomething() const {
  return !Location.empty() || !StartDevice.empty() || !EndDevice.empty() || Time != 0;
}

float TableSum(const RelocationTable& table) {
  float sum = 0;
  for (const RelocationRow& row : table) sum += row.Time;
  return sum;
}

int RowsInUse(const RelocationTable& table) {
  int rows = 0;
  for (int i = 0; i < kTableRows; ++i) {
    // With only rows 1 and 3 filled this gives 3, not 2.
    if (table[i].HoldsSomething()) rows = i + 1;
  }
  return rows;
}

void SetDisplay(DeviceData& data, bool monochrome) {
  data.ChartMode = monochrome ? GraphicsMode::kMonochrome : GraphicsMode::kSixteenColour;
  data.Geometry.X.Cell = monochrome ? 9 : 8;
  data.Geometry.Y.MaxEdge = 287;
  data.Geometry.Y.Cell = 14;
}

}  // namespace greenhouse::device_comparison
