/*
 * Computes the ten capital items from the cost parameters, then their sums and the transport cost
 * for each square foot. The order matters: the last item is partly a share of the first nine, so
 * these are summed before it is set. CapitalObjection runs the same calculation and turns its
 * ValueError into a text.
 */
#include "cost_data/capital_model.h"

#include <cmath>

#include "text/errors.h"
#include "text/numbers.h"

namespace greenhouse::cost_data {

float OperatingSum(const OperatingCosts& costs) {
  float sum = 0;
  for (const float cost : costs) sum += cost;
  return sum;
}

CapitalInvestment ComputeCapitalInvestment(const CostParameters& cost,
                                           const OperatingCosts& operating) {
  const auto square_feet = static_cast<float>(cost.Acres * kSquareFeetPerAcre);
  CapitalInvestment result;
  auto& items = result.Items;
  // With 1.65 and 0.7 on one acre, and 10 on a headhouse of 5000, this is 2.35 × 43560 + 50000 =
  // 152366.
  items[0] = (cost.StructureCost + cost.ErectionCost) * square_feet +
             cost.HeadhouseCost * cost.HeadhouseArea;
  items[1] = cost.PipingCost * square_feet + cost.BoilerCost;
  items[2] = (cost.LampCost + cost.LampInstallCost) * cost.Lamps;
  items[3] = cost.FogSystemCost + cost.FanSystemCost + cost.FansAndWindowsCost * square_feet;
  items[4] = cost.InsulationCost * square_feet;
  items[5] = cost.IrrigationCost;
  // The installation percentage raises only the bench and track price, not carts or tractors: 25
  // gives a factor of 1.25.
  items[6] = static_cast<float>(cost.Carts * cost.CartCost + cost.Tractors * cost.TractorCost +
                                (cost.BenchesCost + cost.TracksCost) * cost.Acres *
                                    (cost.InstallPercent / 100 + 1) * kSquareFeetPerAcre);
  items[7] = cost.LiftTrucks * cost.LiftTruckCost + cost.HandlingCost * cost.HeadhouseArea +
             cost.OtherHandlingCost;
  items[8] = cost.ShippingCost;
  // Leaves out the last item, which is not set yet and depends on this sum.
  for (int i = 0; i < kCapitalItems - 1; ++i) result.FixedSum += items[i];
  result.OperatingSum = OperatingSum(operating);
  items[9] =
      (cost.MiscOfFixed * result.FixedSum + cost.MiscOfOperating * result.OperatingSum) / 100 +
      cost.LandCost + cost.OtherCost;
  for (const float item : items) result.Total += item;
  // Without an area the cost stays empty, which also avoids a division by zero.
  if (cost.Acres != 0) {
    result.TransportCostPerSquareFoot =
        static_cast<float>(items[6] / cost.Acres / kSquareFeetPerAcre);
  }
  // An infinite item makes the total infinite or undefined.
  if (!std::isfinite(result.Total) ||
      !std::isfinite(result.TransportCostPerSquareFoot.value_or(0))) {
    throw ValueError("The costs are too large to add up");
  }
  // The total that the items add up to, as the screen shows it beside them, and not its sum in
  // single precision, which may be cents off: the bank loan is its share.
  result.Total = ToSingle(ShownSum(items).ToDouble());
  return result;
}

}  // namespace greenhouse::cost_data

namespace greenhouse::cost_data {

std::optional<std::string> CapitalObjection(const CostParameters& cost,
                                            const OperatingCosts& operating) {
  try {
    // The result is dropped, as only the exception matters here.
    ComputeCapitalInvestment(cost, operating);
    return std::nullopt;
  } catch (const ValueError& error) {
    return error.what();
  }
}

}  // namespace greenhouse::cost_data
