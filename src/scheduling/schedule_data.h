// Everything that the production scheduling program remembers while it runs.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/pc.h"
#include "text/decimal.h"
#include "text/limits.h"

namespace greenhouse::scheduling {

inline constexpr int kMostCrops = 10;
inline constexpr int kWeeks = 52;
inline constexpr std::string_view kDefaultsFile = "VARN_O.DFT";
inline constexpr std::string_view kCropFile = "default.sch";

/// Room for weeks 0 to 52; week 0 takes part in no computation.
using WeeklyValues = std::array<float, kWeeks + 1>;

inline constexpr Limits kAmount = Between(0, 1e9F);
inline constexpr Limits kMoney = Between(-1e9F, 1e9F);
inline constexpr Limits kGrowingArea = Between(0.01F, 1e9F);
inline constexpr Limits kWeek = WholeNumber(1, kWeeks);

struct Crop {
  std::string Name;
  float OperatingCost = 0;  ///< $ per 1000 delivered pots
  float Return = 0;         ///< $ for growing 1000 pots, labour cost excluded
  float GrossMargin = 0;    ///< $ per week and m2 of bench
  float Plants = 0;         ///< plants for 1000 pots
  float TurnOver = 0;       ///< growing periods; shown, used by no computation
  WeeklyValues Area{};      ///< m2 that 1000 pots take in each week
  WeeklyValues Labour{};    ///< hours that 1000 pots need in each week

  bool operator==(const Crop&) const = default;
};

/// The return of 1000 pots over the year, $: the crop's coefficient in the objective, exact in
/// the decimals of the margin and the areas.
Decimal ObjectiveCoefficient(const Crop& crop);

struct PlanningValues {
  float GrowingArea = 0;     ///< V2, m2 of crop-occupied area
  float AverageWorkers = 0;  ///< V3
  float RegularHours = 0;    ///< V4, hours per worker and week
  float OvertimeHours = 0;   ///< V5, hours per worker and week
  float RegularWage = 0;     ///< V6, $ per hour
  float OvertimeWage = 0;    ///< V7, $ per hour
  float NewHireWage = 0;     ///< V8, $ per hour

  bool operator==(const PlanningValues&) const = default;
};

struct Budgets {
  // Money limits are kept to the cent as typed, which single precision cannot do above 131072.
  double LabourIncluded = 0;  ///< $ a year
  double LabourExcluded = 0;  ///< $ a year

  bool operator==(const Budgets&) const = default;
};

enum class TechniqueChoice { kNone, kLinear, kInteger };
enum class Overtime { kNotChosen, kNotAllowed, kAllowed };

struct ConstraintOptions {
  bool UserMode = true;
  bool Maximise = false;
  bool Budget = false;
  bool Labour = false;
  bool Market = false;
  TechniqueChoice Method = TechniqueChoice::kNone;
  Overtime OvertimeChoice = Overtime::kNotChosen;  ///< Not saved.

  bool operator==(const ConstraintOptions&) const = default;
};

std::string_view OnOff(bool on);
std::string_view TechniqueText(TechniqueChoice method);

/// Figures of a plan, week by week.
using WeeklyFigures = std::array<double, kWeeks + 1>;

/// What the plan makes of the year; see ComputeResults. Every figure is the exact decimal result
/// of the typed figures and the plan, in its nearest double.
struct Results {
  std::array<double, kMostCrops> OperatingCosts{};  ///< $
  std::array<double, kMostCrops> Plants{};
  std::array<WeeklyFigures, kMostCrops> Occupied{};  ///< m2
  std::array<double, kMostCrops> AreaWeeks{};        ///< m2 x weeks
  std::array<double, kMostCrops> Returns{};          ///< $, labour cost excluded

  WeeklyFigures UsedArea{};     ///< m2
  WeeklyFigures Utilisation{};  ///< % of the growing area
  WeeklyFigures LabourNeed{};   ///< hours
  WeeklyFigures RegularCapacity{};
  WeeklyFigures OvertimeCapacity{};
  WeeklyFigures RegularUsed{};
  WeeklyFigures OvertimeUsed{};
  WeeklyFigures NewHired{};

  double LabourCost = 0;
  double TotalReturn = 0;
  double CropsOperatingCost = 0;
  double Profit = 0;
  double TotalOperatingCost = 0;
  double LabourShare = 0;  ///< % of the total operating cost
  double ProfitPerArea = 0;
  double AverageUtilisation = 0;

  bool SpaceFits = true;
  bool CropsWithinBudget = true;
  bool TotalWithinBudget = true;
};

struct ScheduleData {
  std::vector<Crop> Crops;                       ///< At most ten; V1 is their number.
  std::array<float, kMostCrops> Quantities{};    ///< thousands of pots, for each crop slot
  std::array<float, kMostCrops> MarketLimits{};  ///< thousands of pots
  PlanningValues Planning;
  WeeklyValues Workers{};
  Budgets Budget;
  ConstraintOptions Options;
  Results Result;
  bool Changed = false;  ///< Quit writes the defaults file.
  DisplayKind Display = DisplayKind::kEga;

  int CropCount() const { return static_cast<int>(Crops.size()); }
};

/// "5. Use system defined DEFAULT values": market limits and the overtime choice stay.
void SetSystemDefaults(ScheduleData& data);

}  // namespace greenhouse::scheduling
