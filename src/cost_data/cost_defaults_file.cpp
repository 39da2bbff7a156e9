/*
 * Moves the editable values between a `CostData` and a text file of plain numbers in one fixed
 * order: the cost parameters, the operating costs, then the revenue and the loan share. One table
 * of member pointers drives both directions, so the reader and the writer cannot disagree about
 * the order of the parameters. The reader fills a copy and hands it back only after the complete
 * set has passed the export check.
 */
#include "cost_data/cost_defaults_file.h"

#include <array>
#include <vector>

#include "cost_data/economic_export.h"
#include "text/errors.h"
#include "text/mask.h"
#include "text/numbers.h"
#include "text/text_output.h"

namespace greenhouse::cost_data {
namespace {

using Parameter = float CostParameters::*;

/// The cost parameters line by line, as the file holds them.
const std::array<std::vector<Parameter>, 11> kParameterLines = {{
    {&CostParameters::StructureCost, &CostParameters::Acres, &CostParameters::ErectionCost,
     &CostParameters::HeadhouseCost, &CostParameters::HeadhouseArea},
    {&CostParameters::PipingCost, &CostParameters::BoilerCost},
    {&CostParameters::Lamps, &CostParameters::LampCost, &CostParameters::LampInstallCost},
    {&CostParameters::FogSystemCost, &CostParameters::FanSystemCost,
     &CostParameters::FansAndWindowsCost},
    {&CostParameters::InsulationCost, &CostParameters::IrrigationCost},
    {&CostParameters::BenchesCost, &CostParameters::TracksCost, &CostParameters::InstallPercent},
    {&CostParameters::Carts, &CostParameters::CartCost, &CostParameters::Tractors,
     &CostParameters::TractorCost},
    {&CostParameters::HandlingCost, &CostParameters::LiftTruckCost, &CostParameters::LiftTrucks},
    {&CostParameters::OtherHandlingCost, &CostParameters::ShippingCost},
    {&CostParameters::MiscOfFixed, &CostParameters::MiscOfOperating},
    {&CostParameters::LandCost, &CostParameters::OtherCost},
}};

/// Ten characters with two decimals; fields are two blanks apart and the line ends in a blank.
void WriteMaskedLine(TextWriter& file, const std::vector<float>& values) {
  std::string line;
  for (const float value : values) {
    line += (line.empty() ? "" : "  ") + FormatMaskInFull("#######.##", value);
  }
  file.PrintLine(line + ' ');
}

}  // namespace

// `data` is a copy, so an exception halfway leaves the caller's values alone. The palette, the
// kept data set and `Changed` pass through as they came in.
CostData ReadCostDefaultsFile(const Folder& folder, CostData data) {
  FieldReader file = folder.Open(kCostDefaultsFile);
  for (const auto& line : kParameterLines) {
    for (const Parameter parameter : line) data.Cost.*parameter = file.Number();
  }
  for (float& cost : data.Operating) cost = file.Number();
  data.Revenue = file.Number();
  data.LoanShare = file.Number(kLoanShareRange);
  // This check has to wait for the last field, because the capital total and the loan depend on
  // many values together: each number can be acceptable while the total is below 0.
  if (const auto objection = ExportObjection(data)) throw FileError(*objection, kCostDefaultsFile);
  return data;
}

void WriteCostDefaultsFile(Folder& folder, const CostData& data) {
  TextWriter file;
  for (const auto& line : kParameterLines) {
    std::vector<float> values;
    for (const Parameter parameter : line) values.push_back(data.Cost.*parameter);
    WriteMaskedLine(file, values);
  }
  // One cost to a line, in free form and not in the mask. With the 11 parameter lines before and
  // the one line after, the 13 costs make 25 lines.
  for (const float cost : data.Operating) file.PrintLine(FreeForm(cost));
  WriteMaskedLine(file, {data.Revenue, data.LoanShare});
  folder.WriteText(kCostDefaultsFile, file.Text());
}

}  // namespace greenhouse::cost_data
