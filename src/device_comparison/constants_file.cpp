/*
 * Reads and writes the constants as a plain sequence of fields without names, so position alone
 * tells which value is which, and a change of order on one side needs the same change on the
 * other. `ReadConstantsFile` fills its own copy of the data, checking fields against their limits
 * on the way, and returns it only at the end. `WriteConstantsFile` builds the whole text in memory
 * before it hands it to the folder. The relocation tables come last, since their rows can replace
 * the relocation times read near the start.
 */
#include "device_comparison/constants_file.h"

#include <optional>
#include <vector>

#include "text/errors.h"
#include "text/mask.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "text/text_output.h"

namespace greenhouse::device_comparison {
namespace {

constexpr std::string_view kTwoFields = "#######.####  #######.####";
constexpr std::string_view kThreeFields = "#######.####  #######.####  #######.####";
constexpr std::string_view kTableHeading = "..location sta_dev, end_dev, relocation time";
// The text fields are 10, 4 and 4 characters wide with " , " after each. `ReadRow` finds the
// fields by these widths, so the mask, `kLocationWidth` and `kDeviceWidth` must change together.
constexpr std::string_view kRowMask = "\\        \\ , \\  \\ , \\  \\ , ######.##    ";
constexpr int kLocationWidth = 10;
constexpr int kDeviceWidth = 4;

constexpr Limits kEdgeAcross = Between(0, 719);
constexpr Limits kEdgeDown = Between(0, 349);
constexpr Limits kWantedIntervals = Between(1, 99);
// The last points of a chart may lie far outside the screen.
constexpr Limits kAnyPixel = Between(-3e38F, 3e38F);

/// The number of a table row, with the "%" of one too wide for its field.
std::optional<float> RowTime(std::string_view text) {
  text = Trim(text);
  // A written "%99999.00" is thus read as 99999.
  if (text.starts_with('%')) text.remove_prefix(1);
  const std::optional<double> time = ParseNumber(text);
  // The limits are tested on the single-precision value, which is the one that is kept. Text that
  // is no number and a number out of range both give nothing, and the caller turns that into a
  // failure.
  if (!time || Objection(ToSingle(*time), kRowTime)) return std::nullopt;
  return ToSingle(*time);
}

/// A row as it was written, in fixed columns (so that a comma in a name is kept), or as four
/// fields between commas.
RelocationRow ReadRow(FieldReader& file) {
  const std::string line = file.Line();
  const auto piece = [&](int from, int width) { return Left(Skip(line, from), width); };
  // The devices start at columns 13 and 20 and the time at 27, counted from 0.
  const int start = kLocationWidth + 3;
  const int end = start + kDeviceWidth + 3;
  const int time = end + kDeviceWidth + 3;
  std::vector<std::string> fields;
  // A row counts as fixed columns only if it reaches column 27 and has " , " at 10, 17 and 24. A
  // short row such as "SHED,A,B,1.5" is split at its commas instead.
  if (Width(line) >= time && piece(kLocationWidth, 3) == " , " &&
      piece(start + kDeviceWidth, 3) == " , " && piece(end + kDeviceWidth, 3) == " , ") {
    fields = {std::string(piece(0, kLocationWidth)), std::string(piece(start, kDeviceWidth)),
              std::string(piece(end, kDeviceWidth)), std::string(Skip(line, time))};
  } else {
    fields = Split(line, ',');
  }
  // A line with too few or too many commas ends here, an empty one included.
  if (fields.size() != 4) file.Fail("A row needs a location, two devices and a time");
  const std::optional<float> row_time = RowTime(fields[3]);
  // `*row_time` below relies on `Fail` not returning.
  if (!row_time) file.Fail("The relocation time must be a number from 0 to 99999");
  // Device names are trimmed, cut to four characters and put in capitals, so " forklift" becomes
  // "FORK". The location is only trimmed, and its text is not checked against the known places.
  return {.Location = std::string(Trim(fields[0])),
          .StartDevice = ToUpper(Left(Trim(fields[1]), kDeviceWidth)),
          .EndDevice = ToUpper(Left(Trim(fields[2]), kDeviceWidth)),
          .Time = *row_time};
}

/// Rows as many as the count before them; with none, the relocation time stays as line 6 gave it.
void ReadTable(FieldReader& file, RelocationTable& table, float& relocation_time) {
  const int rows = file.Integer(0, kTableRows);
  // Its text does not matter, but the line must be taken, or it would be read as the first row.
  file.Line();  // The heading.
  // Empties the table first, so that rows beyond the count do not keep what the caller's data
  // held.
  table = {};
  for (int i = 0; i < rows; ++i) table[i] = ReadRow(file);
  // Rows of 1.5 and 2 set the relocation time to 3.5, whatever the parameters at the start of the
  // file said.
  if (rows > 0) relocation_time = TableSum(table);
}

void WriteTable(TextWriter& file, const RelocationTable& table) {
  // Free rows before the last used one are written too, so rows keep their numbers: with rows 1
  // and 3 in use, three rows are written, the second one blank.
  const int rows = RowsInUse(table);
  file.PrintLine(FreeForm(rows));
  file.PrintLine(kTableHeading);
  for (int i = 0; i < rows; ++i) {
    const RelocationRow& row = table[i];
    file.PrintLine(
        FormatMaskInFull(kRowMask, row.Location, row.StartDevice, row.EndDevice, row.Time));
  }
}

void ReadAxis(FieldReader& file, AxisSetting& axis) {
  axis.Start = file.Number();
  // An interval must be at least 0.0001, so neither 0 nor a negative one is accepted.
  axis.Interval = file.Number(kDivisor);
}

void ReadGeometry(FieldReader& file, ChartGeometry& geometry) {
  // Each step takes one element of X and then the same element of Y. Elements 4 and 5 are edges
  // with different limits across and down, element 8 must be from 1 to 99, and 9 and 10 may be
  // almost as large as a float can hold.
  for (int k = 1; k <= 10; ++k) {
    const bool edge = k == 4 || k == 5;
    const Limits any = k >= 9 ? kAnyPixel : kAnyValue;
    const Limits across = edge ? kEdgeAcross : k == 8 ? kWantedIntervals : any;
    const Limits down = edge ? kEdgeDown : k == 8 ? kWantedIntervals : any;
    geometry.X.Element(k) = file.Number(across);
    geometry.Y.Element(k) = file.Number(down);
  }
}

// Loaded and empty speeds are read apart because the file has all three loaded speeds of a system
// before its three empty ones.
void ReadSpeeds(FieldReader& file, Speeds& speed) {
  speed.ShedLoaded = file.Number(kDivisor);
  speed.MainpathLoaded = file.Number(kDivisor);
  speed.AisleLoaded = file.Number(kDivisor);
}

void ReadEmptySpeeds(FieldReader& file, Speeds& speed) {
  speed.ShedEmpty = file.Number(kDivisor);
  speed.MainpathEmpty = file.Number(kDivisor);
  speed.AisleEmpty = file.Number(kDivisor);
}

void ReadParameters(FieldReader& file, ComparisonParameters& p) {
  // Initialisers in braces are evaluated from left to right, so the reads take the fields in file
  // order. As arguments of a function call their order would not be fixed.
  p.Distance = {.Shed = file.Number(kNotNegative),
                .Mainpath = file.Number(kDivisor),
                .Aisle = file.Number(kDivisor)};
  ReadSpeeds(file, p.Base.Speed);
  ReadEmptySpeeds(file, p.Base.Speed);
  ReadSpeeds(file, p.Your.Speed);
  ReadEmptySpeeds(file, p.Your.Speed);
  p.Base.RelocationTime = file.Number(kNotNegative);
  p.Your.RelocationTime = file.Number(kNotNegative);
  p.Revenue = file.Number();
  p.OperatingCost = file.Number();
  p.Repair = file.Number();
  p.Base.Capacity = file.Number(kDivisor);
  p.Your.Capacity = file.Number(kDivisor);
  p.PotsLow = file.Number(kNotNegative);
  p.PotsHigh = file.Number(kNotNegative);
  p.PotsEstimate = file.Number(kNotNegative);
  p.WageLow = file.Number(kWage);
  p.WageHigh = file.Number(kWage);
  p.WageEstimate = file.Number(kWage);
  p.InvestmentLow = file.Number();
  p.InvestmentHigh = file.Number();
  p.IncreasedProductionLow = file.Number();
  p.IncreasedProductionHigh = file.Number();
}

void WriteParameters(TextWriter& file, const ComparisonParameters& p) {
  const Speeds& base = p.Base.Speed;
  const Speeds& your = p.Your.Speed;
  file.PrintLine(
      FormatMaskInFull(kThreeFields, p.Distance.Shed, p.Distance.Mainpath, p.Distance.Aisle));
  file.PrintLine(
      FormatMaskInFull(kThreeFields, base.ShedLoaded, base.MainpathLoaded, base.AisleLoaded));
  file.PrintLine(
      FormatMaskInFull(kThreeFields, base.ShedEmpty, base.MainpathEmpty, base.AisleEmpty));
  file.PrintLine(
      FormatMaskInFull(kThreeFields, your.ShedLoaded, your.MainpathLoaded, your.AisleLoaded));
  file.PrintLine(
      FormatMaskInFull(kThreeFields, your.ShedEmpty, your.MainpathEmpty, your.AisleEmpty));
  file.PrintLine(FormatMaskInFull(kTwoFields, p.Base.RelocationTime, p.Your.RelocationTime));
  file.PrintLine(FormatMaskInFull(kThreeFields, p.Revenue, p.OperatingCost, p.Repair));
  file.PrintLine(FormatMaskInFull(kTwoFields, p.Base.Capacity, p.Your.Capacity));
  file.PrintLine(FormatMaskInFull(kThreeFields, p.PotsLow, p.PotsHigh, p.PotsEstimate));
  file.PrintLine(FormatMaskInFull(kTwoFields, p.WageLow, p.WageHigh, p.WageEstimate));
  file.PrintLine(FormatMaskInFull(kTwoFields, p.InvestmentLow, p.InvestmentHigh));
  file.PrintLine(FormatMaskInFull(kTwoFields, p.IncreasedProductionLow, p.IncreasedProductionHigh));
}

}  // namespace

// `data` comes by value: what the file does not hold, such as `ChartMode` and `ValueChanged`,
// passes through from the caller, and a failure leaves the caller's data untouched.
DeviceData ReadConstantsFile(const Folder& folder, DeviceData data) {
  FieldReader file = folder.Open(kConstantsFileName);
  ReadParameters(file, data.Parameters);
  // Both formats are whole numbers held as floats; 1 and 2 are exact there, so `ShowsCharts` and
  // `Prints` can compare with ==.
  data.DisplayFormat = static_cast<float>(file.Integer(1, 2));
  data.OutputFormat = static_cast<float>(file.Integer(1, 2));
  data.Shed = {.PottingToMainpath = file.Number(kNotNegative),
               .MainpathToHarvest = file.Number(kNotNegative)};
  for (GraphAxes& graph : data.Axes) {
    ReadAxis(file, graph.Horizontal);
    ReadAxis(file, graph.Vertical);
  }
  ReadGeometry(file, data.Geometry);
  for (float* step : {&data.WageInterval, &data.InvestmentInterval}) {
    *step = file.Number();
    // A negative step is accepted, so -0.5 passes, while 0 and 0.00005 fail.
    if (const auto objection = CurveStepObjection(*step)) file.Fail(*objection);
  }
  ReadTable(file, data.Table(SystemName::kBase), data.Parameters.Base.RelocationTime);
  ReadTable(file, data.Table(SystemName::kYour), data.Parameters.Your.RelocationTime);
  return data;
}

void WriteConstantsFile(Folder& folder, DeviceData& data) {
  TextWriter file;
  WriteParameters(file, data.Parameters);
  file.PrintLine(FormatMaskInFull(kTwoFields, ToInt(data.DisplayFormat), ToInt(data.OutputFormat)));
  file.PrintLine(
      FormatMaskInFull(kTwoFields, data.Shed.PottingToMainpath, data.Shed.MainpathToHarvest));
  for (const GraphAxes& graph : data.Axes) {
    file.PrintLine(FormatMaskInFull(kTwoFields, graph.Horizontal.Start, graph.Horizontal.Interval));
    file.PrintLine(FormatMaskInFull(kTwoFields, graph.Vertical.Start, graph.Vertical.Interval));
  }
  // Uses the same element numbers and the same X, Y order as `ReadGeometry`.
  for (int k = 1; k <= 10; ++k) {
    file.PrintLine(
        FormatMaskInFull(kTwoFields, data.Geometry.X.Element(k), data.Geometry.Y.Element(k)));
  }
  file.PrintLine(FormatMaskInFull(kTwoFields, data.WageInterval, data.InvestmentInterval));
  WriteTable(file, data.Table(SystemName::kBase));
  WriteTable(file, data.Table(SystemName::kYour));
  folder.WriteText(kConstantsFileName, file.Text());
  // Comes last, so the flag stays set if `WriteText` throws.
  data.ValueChanged = false;
}

}  // namespace greenhouse::device_comparison
