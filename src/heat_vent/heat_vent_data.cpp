/*
 * Holds the rules for the program's shared HeatVentData: the limits of its inputs, access to the
 * design parameters by number, and the values derived from them. Editing works on the copy in
 * Edited, which LoadParameters fills from Design and StoreParameters writes back. The check before
 * a Run reads Design, so edits count there only once they are stored. Degree days and ventilation
 * inputs have a function each that must be called after a change to refresh what depends on them.
 */
#include "heat_vent/heat_vent_data.h"

#include <algorithm>
#include <cmath>

#include "text/errors.h"
#include "text/numbers.h"

namespace greenhouse::heat_vent {
namespace {

// Entry i belongs to parameter i + 1, so the order must stay that of the cases in Parameter.
constexpr std::array<Limits, kParameterCount> kParameterLimits = {
    Between(0, 1000),    // bay width, ft
    Between(0, 5000),    // bay length, ft
    Between(0, 100),     // bay height, ft
    Between(0, 1000),    // bays
    Between(0, 10),      // roof U
    Between(0, 10),      // wall U
    Between(0, 200),     // design temperature difference, °F
    Between(-100, 200),  // set point, °F
    Between(0, 1e6F),    // fuel price
    Between(0, 1e5F),    // annual degree days
    Between(0, 100),     // solar share, %
    WholeNumber(0, 6),   // plain pipe type
    WholeNumber(0, 6),   // finned pipe type
    Between(0, 1000),    // floor heat, Btu/ft²/hr
    Between(0, 1000),    // distribution pipe spacing, ft
    Between(0, 1e5F),    // plain pipe heat, Btu/hr/ft
    Between(0, 1e5F)};   // finned pipe heat, Btu/hr/ft

// A divisor smaller than this would send a result beyond every mask.
constexpr float kSmallestDivisor = 0.001F;

// Type 3 of the plain pipes takes 180 from its table and keeps its number. Type 0 matches no
// entry, makes the product 0 and ends as type 6 with the standard heat. Type 6 keeps the user's
// own heat unless that is 0.
void SetPipeHeat(float& type, float& heat, const std::array<float, 5>& table, float standard) {
  const int number = ToInt(type);
  if (number >= 1 && number <= 5) heat = table[number - 1];
  if (type * heat == 0) {
    heat = standard;
    type = 6;
  }
}

}  // namespace

const std::array<Limits, 4> kVentInputLimits = {Between(0, 30000), Between(0, 20000),
                                                Between(0, 100), Between(0, 10000)};
const std::array<Limits, 4> kPadLimits = {Between(0, 10000), Between(0, 100), Between(0, 1000),
                                          Between(0, 100)};

// Returns a reference into the design passed in, so a caller can read or change the parameter
// through it, and it lasts no longer than that design. The numbers skip between the house and the
// rest of the design; 17 is met by the default case.
float& Parameter(DesignParameters& design, int number) {
  HouseDesign& house = design.House;
  switch (number) {
    case 1:
      return house.BayWidth;
    case 2:
      return house.BayLength;
    case 3:
      return house.BayHeight;
    case 4:
      return house.BayCount;
    case 5:
      return house.RoofU;
    case 6:
      return house.WallU;
    case 7:
      return house.DesignTempDiff;
    case 8:
      return design.SetPointTemp;
    case 9:
      return design.FuelPrice;
    case 10:
      return design.AnnualDegreeDays;
    case 11:
      return design.SolarShare;
    case 12:
      return design.PlainPipeType;
    case 13:
      return design.FinPipeType;
    case 14:
      return house.FloorHeatRate;
    case 15:
      return house.DistributionSpacing;
    case 16:
      return house.PlainPipeHeat;
    default:
      return house.FinPipeHeat;
  }
}

const Limits& ParameterLimits(int number) {
  return kParameterLimits.at(std::clamp(number, 1, kParameterCount) - 1);
}

// Overwrites the whole edited copy, so edits not yet stored are lost.
void LoadParameters(HeatVentData& data) { data.Edited = data.Design; }
void StoreParameters(HeatVentData& data) { data.Design = data.Edited; }

void SetPlainPipeHeat(DesignParameters& design) {
  SetPipeHeat(design.PlainPipeType, design.House.PlainPipeHeat, kPlainPipeHeats, 170);
}

void SetFinPipeHeat(DesignParameters& design) {
  SetPipeHeat(design.FinPipeType, design.House.FinPipeHeat, kFinPipeHeats, 950);
}

void ComputeMonthlyAverageTemps(HeatVentData& data) {
  data.MeanTemps = MeanTemperatures(data.MonthlyDegreeDays);
  // The total goes into Design alone; Edited takes it over at the next LoadParameters.
  data.Design.AnnualDegreeDays = Sum(data.MonthlyDegreeDays);
}

void ComputeVentilationFactors(HeatVentData& data) {
  // The cap is written back into the inputs, so the user's elevation itself changes, and it must
  // come before the factors are computed from it.
  data.Vent.Elevation = std::min(data.Vent.Elevation, kHighestElevation);
  // The function of the vent model with the same name, chosen by its argument; it does not call
  // itself.
  data.Factors = heat_vent::ComputeVentilationFactors(data.Vent);
  // Replaces whatever air flow was set before.
  data.AirFlowRate = data.Factors.AirFlowRate;
}

// Looks at the divisors of the heating formulas and at the pad's air capacity, and collects every
// objection instead of stopping at the first. An empty list means that none was found.
std::vector<std::string> DesignObjections(const HeatVentData& data) {
  const HouseDesign& house = data.Design.House;
  std::vector<std::string> objections;
  const auto require = [&](float value, std::string_view name) {
    // Near 0 counts like 0: a solar share of 99.9995 % leaves 0.0005 and is refused, while 99 %
    // leaves 1 and passes.
    if (std::abs(value) < kSmallestDivisor) {
      objections.push_back(std::string(name) + " must be at least " + NumberText(kSmallestDivisor));
    }
  };
  require(house.BayWidth, "Bay Width");
  require(house.BayLength, "Bay Length");
  require(house.BayCount, "Number of Bays");
  // Only the sum matters, since the cost divides by the mean of the two; one of them may be 0.
  require(house.RoofU + house.WallU, "U of ROOF + U of WALL");
  require(100 - data.Design.SolarShare, "100 less the % of Heat from SUN");
  require(house.DistributionSpacing, "Floor pipe spacing");
  require(house.PlainPipeHeat, "Heat of the PLAIN pipe");
  require(house.FinPipeHeat, "Heat of the FIN pipe");
  require(data.OwnPad.AirCapacity, "Air Capacity of YOUR PAD");
  return objections;
}

// Returns quietly when there is no objection. Otherwise the reasons are joined into one message by
// semicolons, as in "Cannot run: Bay Width must be ...; Bay Length must be ...".
void RequireRunnableDesign(const HeatVentData& data) {
  const std::vector<std::string> objections = DesignObjections(data);
  if (objections.empty()) return;
  std::string message = "Cannot run: ";
  for (std::size_t i = 0; i < objections.size(); ++i) {
    message += (i == 0 ? "" : "; ") + objections[i];
  }
  throw ValueError(message);
}

}  // namespace greenhouse::heat_vent
