// Everything that the device comparison program remembers while it runs.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "common/chart.h"
#include "device_comparison/comparison_model.h"
#include "platform/graphics.h"
#include "text/limits.h"

namespace greenhouse::device_comparison {

inline constexpr std::string_view kConstantsFileName = "varn_d2.dft";
inline constexpr std::string_view kDeviceTimesFileName = "S_E_DEV.TXT";
inline constexpr int kTableRows = 7;
/// The relocation time of a table row, cmin per pot; their sum must fit the constants file.
inline constexpr Limits kRowTime = Between(0, 99999);

// The constants file keeps four decimals, so a smaller divisor would come back from it as 0.
inline constexpr Limits kDivisor = Between(0.0001F, kLargestValue);
inline constexpr Limits kWage = Between(0, 99999);

/// The step between two curves, which may run downward; a step of 0 would never end a sweep.
inline constexpr float kSmallestCurveStep = 0.0001F;
std::optional<std::string> CurveStepObjection(float step);

/// One way of handling a pot in a transport cycle.
struct RelocationRow {
  std::string Location;     ///< "SHED", "MAINPATH", "BAY", or empty for a free row.
  std::string StartDevice;  ///< In capitals, at most four characters.
  std::string EndDevice;
  float Time = 0;  ///< cmin per pot

  bool HoldsSomething() const;
  bool operator==(const RelocationRow&) const = default;
};

using RelocationTable = std::array<RelocationRow, kTableRows>;

float TableSum(const RelocationTable& table);

/// The rows up to the last one that holds something.
int RowsInUse(const RelocationTable& table);

enum class SystemName { kBase, kYour };

/// The start and the interval of one axis.
struct AxisSetting {
  float Start = 0;
  float Interval = 1;
};

struct GraphAxes {
  AxisSetting Horizontal;
  AxisSetting Vertical;
};

/// The two parts of the shed distance, m.
struct ShedDistanceParts {
  float PottingToMainpath = 0;  ///< From the potting machine to the entrance of the mainpath.
  float MainpathToHarvest = 0;  ///< From the exit of the mainpath to the harvest station.
};

struct DeviceData {
  ComparisonParameters Parameters;
  ShedDistanceParts Shed;
  std::array<RelocationTable, 2> Tables{};  ///< BASE, then YOUR.

  std::array<GraphAxes, 2> Axes{};  ///< Labour saving, then payoff years.
  float DisplayFormat = 1;          ///< 1: charts, 2: tables on the screen.
  float OutputFormat = 1;           ///< 1: the screen only, 2: the printer too.
  float WageInterval = 1;           ///< $/hr between the labour-saving curves.
  float InvestmentInterval = 1;     ///< $/m2 between the payoff curves.
  ChartGeometry Geometry;

  GraphicsMode ChartMode = GraphicsMode::kSixteenColour;
  bool ValueChanged = false;  ///< Makes Quit save the constants.

  RelocationTable& Table(SystemName system) { return Tables[static_cast<int>(system)]; }
  const RelocationTable& Table(SystemName system) const { return Tables[static_cast<int>(system)]; }
  TransportSystem& System(SystemName system) {
    return system == SystemName::kBase ? Parameters.Base : Parameters.Your;
  }
  bool ShowsCharts() const { return DisplayFormat == 1; }
  bool Prints() const { return OutputFormat == 2; }
};

/// The graphics mode and the sizes of the chart that follow from the display.
void SetDisplay(DeviceData& data, bool monochrome);

}  // namespace greenhouse::device_comparison
