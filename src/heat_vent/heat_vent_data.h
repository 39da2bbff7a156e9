// Everything that the heating and ventilation program remembers while it runs.
#pragma once

#include <string>
#include <vector>

#include "common/monthly_series.h"
#include "heat_vent/fuel_equivalent.h"
#include "heat_vent/heat_model.h"
#include "heat_vent/vent_model.h"
#include "platform/pc.h"
#include "text/limits.h"

namespace greenhouse::heat_vent {

inline constexpr std::string_view kDefaultsFileName = "THERMVEX.DFT";

/// The design of the heated house, as the user edits it.
struct DesignParameters {
  HouseDesign House;
  float SetPointTemp = 0;      ///< °F, for the cost of heating
  float FuelPrice = 0;         ///< $ per unit of the fuel
  float AnnualDegreeDays = 0;  ///< °F days
  float SolarShare = 0;        ///< %
  float PlainPipeType = 0;     ///< 1 to 6; 6 is the user's own
  float FinPipeType = 0;
};

/// The seventeen parameters by number: 1 to 14 are on the parameter screen (keys 1 to 9, A to E).
inline constexpr int kParameterCount = 17;
inline constexpr int kVisibleParameters = 14;
float& Parameter(DesignParameters& design, int number);
const Limits& ParameterLimits(int number);

inline constexpr Limits kFuelTypes = WholeNumber(1, kFuelCount);
inline constexpr Limits kDegreeDays = Between(0, 5000);  ///< of one month
inline constexpr Limits kVentHours = Between(0, 24);
extern const std::array<Limits, 4> kVentInputLimits;
extern const std::array<Limits, 4> kPadLimits;
inline constexpr Limits kBaseHeatValue = Between(kSmallestPositive, 1e6F);
inline constexpr Limits kBaseEfficiency = Between(0.01F, 99.99F);
inline constexpr Limits kBasePrice = Between(kSmallestPositive, 1e6F);

struct HeatVentData {
  DesignParameters Design;  ///< What a Run uses.
  DesignParameters Edited;  ///< What the editors change; copied into Design at set times.
  int FuelType = 8;
  HeatingMonths MonthlyDegreeDays{};
  HeatingMonths MeanTemps{};
  MonthlySeries VentHours{};  ///< hours a day, January first
  VentilationInputs Vent;
  VentilationFactors Factors;
  float AirFlowRate = kBaseAirFlow;  ///< cfm/ft²; a Run may replace it.
  FanChoice Fan;                     ///< The last one taken in a Run; page 5 proposes it.
  PadValues OwnPad;
  BaseFuel Base;
  DisplayKind Display = DisplayKind::kEga;
};

void LoadParameters(HeatVentData& data);
void StoreParameters(HeatVentData& data);

/// Types 1 to 5 take the heat of their table; a type or heat of 0 becomes type 6 with the
/// standard heat. Works on the edited parameters.
void SetPlainPipeHeat(DesignParameters& design);
void SetFinPipeHeat(DesignParameters& design);

inline constexpr std::array<float, 5> kPlainPipeHeats = {170, 210, 180, 160, 200};
inline constexpr std::array<float, 5> kFinPipeHeats = {950, 1800, 1200, 950, 950};

/// The mean temperatures from the monthly degree days, whose sum becomes the annual total.
void ComputeMonthlyAverageTemps(HeatVentData& data);

/// The factors of the ventilation inputs, and the air flow that follows from them.
void ComputeVentilationFactors(HeatVentData& data);

/// The values of the design that would leave a result undefined, each with the reason.
std::vector<std::string> DesignObjections(const HeatVentData& data);

/// Throws a ValueError that names them all.
void RequireRunnableDesign(const HeatVentData& data);

}  // namespace greenhouse::heat_vent
