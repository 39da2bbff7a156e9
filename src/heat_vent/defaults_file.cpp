/*
 * Reads and writes the defaults as plain text in which a value is known only by its position. The
 * reader and the writer therefore have to keep the same order, and a field added to one needs the
 * same place in the other. The reader works on its own copy of the data and checks numbers against
 * their limits as it goes; the writer builds the whole text before it touches the folder.
 */
#include "heat_vent/defaults_file.h"

#include <initializer_list>
#include <utility>

#include "text/numbers.h"
#include "text/text_output.h"

namespace greenhouse::heat_vent {
namespace {

void PrintInZones(TextWriter& file, std::initializer_list<float> values) {
  bool first = true;
  for (const float value : values) {
    // The exchange yields true only for the first value, so the zones change between values and
    // not after the last.
    if (!std::exchange(first, false)) file.NextZone();
    file.Print(FreeForm(value));
  }
  file.PrintLine();
}

template <typename Range>
void PrintSpaced(TextWriter& file, const Range& values, std::string_view gap) {
  for (const float value : values) file.Print(FreeForm(value) + std::string(gap));
  file.PrintLine();
}

/// The parameters in the order of the file.
constexpr std::array<int, 16> kFileOrder = {1, 2, 3, 4, 5, 6, 7, 8, 0, 9, 10, 11, 12, 13, 14, 15};

}  // namespace

HeatVentData ReadDefaultsFile(const Folder& folder, HeatVentData data) {
  FieldReader file = folder.Open(kDefaultsFileName);
  DesignParameters& design = data.Design;
  // Number 0 marks the place of the fuel type, a whole number kept outside the design parameters.
  // It is the ninth value, after parameters 1 to 8 and before 9 to 15.
  for (const int number : kFileOrder) {
    if (number == 0) {
      data.FuelType = ToInt(file.Number(kFuelTypes));
    } else {
      Parameter(design, number) = file.Number(ParameterLimits(number));
    }
  }
  file.Numbers(data.MonthlyDegreeDays, kDegreeDays);
  file.Numbers(data.VentHours, kVentHours);
  design.House.PlainPipeHeat = file.Number(ParameterLimits(16));
  design.House.FinPipeHeat = file.Number(ParameterLimits(17));
  VentilationInputs& vent = data.Vent;
  // Values and limits are paired by position, so this list must follow the order of
  // kVentInputLimits.
  for (int i = 0; float* value :
                  {&vent.Elevation, &vent.LightIntensity, &vent.TempRise, &vent.PadFanDistance}) {
    *value = file.Number(kVentInputLimits[i++]);
  }
  PadValues& pad = data.OwnPad;
  for (int i = 0;
       float* value : {&pad.AirCapacity, &pad.FlowRate, &pad.SumpVolume, &pad.MakeupWater}) {
    *value = file.Number(kPadLimits[i++]);
  }
  data.Base.HeatValue = file.Number(kBaseHeatValue);
  const std::optional<FuelUnit> unit = FuelUnitOfText(file.Line());
  // The line after this reads the optional without a test, so it relies on Fail not returning.
  if (!unit) file.Fail("The unit of the base fuel must be lb, gal or ft3");
  data.Base.Unit = *unit;
  data.Base.Efficiency = file.Number(kBaseEfficiency);
  data.Base.Price = file.Number(kBasePrice);
  // The distance in the file still had to be read and pass its limits, as the pad values follow
  // it. A distance saved as 80 beside a bay length of 100 comes back as 100.
  vent.PadFanDistance = design.House.BayLength;
  return data;
}

void WriteDefaultsFile(Folder& folder, const HeatVentData& data) {
  const DesignParameters& design = data.Design;
  const HouseDesign& house = design.House;
  TextWriter file;
  PrintInZones(file, {house.BayWidth, house.BayLength, house.BayHeight, house.BayCount, house.RoofU,
                      house.WallU});
  PrintInZones(file, {house.DesignTempDiff, design.SetPointTemp, static_cast<float>(data.FuelType),
                      design.FuelPrice, design.AnnualDegreeDays, design.SolarShare});
  PrintInZones(file, {design.PlainPipeType, design.FinPipeType, house.FloorHeatRate,
                      house.DistributionSpacing});
  PrintSpaced(file, data.MonthlyDegreeDays, " ");
  PrintSpaced(file, data.VentHours, " ");
  PrintInZones(file, {house.PlainPipeHeat, house.FinPipeHeat});
  const VentilationInputs& vent = data.Vent;
  PrintSpaced(file,
              std::array{vent.Elevation, vent.LightIntensity, vent.TempRise, vent.PadFanDistance},
              "  ");
  const PadValues& pad = data.OwnPad;
  for (const float value : {pad.AirCapacity, pad.FlowRate, pad.SumpVolume, pad.MakeupWater}) {
    file.PrintLine(FreeForm(value));
  }
  file.PrintLine(FreeForm(data.Base.HeatValue));
  file.PrintLine(UnitText(data.Base.Unit));
  file.PrintLine(FreeForm(data.Base.Efficiency));
  file.PrintLine(FreeForm(data.Base.Price));
  folder.WriteText(kDefaultsFileName, file.Text());
}

}  // namespace greenhouse::heat_vent
