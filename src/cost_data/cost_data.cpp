/*
 * Maps palette numbers to screen colours and fills the cost data with its starting figures.
 */
#include "cost_data/cost_data.h"

#include "platform/colour.h"

namespace greenhouse::cost_data {

int Palette::Entry(int number) const {
  // Entry 0 is black with or without colour, so it can serve as the background in both.
  if (number == 0) return kBlack;
  // Without colour, every other number falls back to white, so callers can use the same numbers on
  // either kind of screen.
  return InColour ? kDarkGrey + number : kWhite;
}

// Overwrites the revenue, loan share, operating costs and cost parameters; other members, such as
// Colours and Changed, keep what they hold.
void SetBuiltInDefaults(CostData& data) {
  data.Revenue = 126400;
  data.LoanShare = 33.33F;
  // The figures are matched by position to the order given at OperatingCosts, so the 0 in tenth
  // place is packaging and marketing. Together they come to 204600.
  data.Operating = {20111, 22770, 72300, 13531, 21996, 13992, 1800,
                    19500, 2520,  0,     6000,  5040,  5040};
  // Designated initialisers must follow the order in which CostParameters declares its members.
  data.Cost = {.StructureCost = 1.65F,
               .Acres = 1,
               .ErectionCost = 0.7F,
               .HeadhouseCost = 10,
               .HeadhouseArea = 5000,
               .PipingCost = 1.1F,
               .BoilerCost = 12000,
               .Lamps = 400,
               .LampCost = 200,
               .LampInstallCost = 50,
               .FogSystemCost = 25000,
               .FanSystemCost = 18500,
               .FansAndWindowsCost = 0.5F,
               .InsulationCost = 0.8F,
               .IrrigationCost = 8000,
               .BenchesCost = 1.5F,
               .TracksCost = 0.11F,
               .InstallPercent = 25,
               .Carts = 30,
               .CartCost = 500,
               .Tractors = 2,
               .TractorCost = 5000,
               .HandlingCost = 10,
               .LiftTruckCost = 25000,
               .LiftTrucks = 2,
               .OtherHandlingCost = 0,
               .ShippingCost = 12000,
               .MiscOfFixed = 10,
               .MiscOfOperating = 50,
               .LandCost = 25000,
               .OtherCost = 0};
}

}  // namespace greenhouse::cost_data
