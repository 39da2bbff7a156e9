// Everything that the layout parameter study remembers while it runs, and its built-in values.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "common/chart.h"
#include "layout_study/layout_quantity.h"
#include "platform/graphics.h"
#include "platform/pc.h"

namespace greenhouse::layout_study {

inline constexpr std::string_view kConstantsFileName = "VARN_L2.DFT";

/// The choices of the Function Selection Menu (1 to 7, each 1 or 2) and what the program keeps
/// beside them, in the order of the constants file.
struct FunctionSwitches {
  int HorizontalVariable = 1;  ///< 1: K1 along the horizontal axis or the table rows, 2: K2
  int OutputForm = 1;          ///< 1: chart, 2: table
  int Printer = 2;             ///< 1: tables go to the printer
  int Monitor = 1;             ///< 1: colour, 2: monochrome
  int ChangeAxisRanges = 2;    ///< 1: open the axis ranges on leaving the menu
  int Scaling = 1;             ///< 1: given vertical range, 2: self-adjusted
  int Fixed = 2;               ///< 1: growing area fixed, 2: bench size fixed
  float Spare8 = 0;
  int ScreenMode = 9;                  ///< The graphics mode of charts and pictures: 2, 3 or 9.
  int LastQuantity = 0;                ///< 1 to 8, or 0 before the first.
  std::array<float, 4> Spare11To14{};  ///< Switch 15 is the chart's `PointDrawn`.

  bool operator==(const FunctionSwitches&) const = default;
};

/// The given start and interval of the vertical axis for one quantity.
struct GivenRange {
  float Start = 0;
  float Interval = 0;

  bool operator==(const GivenRange&) const = default;
};

struct StudyData {
  int Layout = 0;                           ///< 1 to 4, or 0 before the user has chosen.
  std::array<std::string, 4> SpareTexts{};  ///< Kept as the constants file holds them.
  FunctionSwitches Switches;
  ChartGeometry Chart;
  std::array<GivenRange, kQuantities> AxisRanges{};  ///< Quantity 1 first.
  RelatedParameters Parameters;
  std::optional<DisplayKind> Display;  ///< What "CRT.DRV" named, if anything.

  GivenRange& AxisRangeOf(int quantity) { return AxisRanges[quantity - 1]; }

  /// Such as "<LAYOUT 1>".
  std::string LayoutTag() const;
  StudyInputs Inputs() const;
  GraphicsMode ChartMode() const { return static_cast<GraphicsMode>(Switches.ScreenMode); }
};

/// The settings that follow from the display that "CRT.DRV" names: the screen mode, the monitor
/// switch and the character cell of the charts. Nothing changes when it names none.
void ApplyMonitorType(StudyData& data);

/// Sets the switches and the chart's cell for a colour (EGA) or a monochrome screen.
void ApplyMonitorSwitch(StudyData& data);

/// Leaves the layout, the spare texts and switches 11 to 15 alone.
void SetSystemDefaults(StudyData& data);

}  // namespace greenhouse::layout_study
