// The first-year capital investment of a greenhouse: ten items, each from a few cost parameters.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace greenhouse::cost_data {

inline constexpr int kCapitalItems = 10;
inline constexpr int kOperatingItems = 13;
inline constexpr double kSquareFeetPerAcre = 43560;

inline constexpr std::array<std::string_view, kCapitalItems> kCapitalItemNames = {
    "Buildings",
    "Heating",
    "Lighting",
    "Ventilation",
    "Insulation",
    "Irrigation & Fertilization",
    "Benches & Transport devices",
    "Handling & Storage (post harvest)",
    "Shipping",
    "Miscellaneous",
};

/// What the capital items are made of, in the order of the cost defaults file.
struct CostParameters {
  float StructureCost = 0;  ///< $/ft² of growing area
  float Acres = 0;          ///< growing area
  float ErectionCost = 0;   ///< $/ft²
  float HeadhouseCost = 0;  ///< $/ft²
  float HeadhouseArea = 0;  ///< ft²
  float PipingCost = 0;     ///< overhead heating pipes, $/ft²
  float BoilerCost = 0;     ///< $
  float Lamps = 0;
  float LampCost = 0;            ///< $ a lamp
  float LampInstallCost = 0;     ///< installation and wiring, $ a lamp
  float FogSystemCost = 0;       ///< $
  float FanSystemCost = 0;       ///< fans and miscellaneous wiring, $
  float FansAndWindowsCost = 0;  ///< $/ft²
  float InsulationCost = 0;      ///< $/ft²
  float IrrigationCost = 0;      ///< irrigation and fertilisation control, $
  float BenchesCost = 0;         ///< $/ft²
  float TracksCost = 0;          ///< $/ft²
  float InstallPercent = 0;      ///< % of the bench and track price
  float Carts = 0;
  float CartCost = 0;  ///< $ a cart
  float Tractors = 0;
  float TractorCost = 0;        ///< $ a tractor
  float HandlingCost = 0;       ///< handling and storage, $/ft² of headhouse
  float LiftTruckCost = 0;      ///< $ a truck
  float LiftTrucks = 0;         ///<
  float OtherHandlingCost = 0;  ///< $
  float ShippingCost = 0;       ///< fixed cost in shipping, $
  float MiscOfFixed = 0;        ///< % of the fixed cost
  float MiscOfOperating = 0;    ///< % of the operating cost
  float LandCost = 0;           ///< $
  float OtherCost = 0;          ///< $

  bool operator==(const CostParameters&) const = default;
};

/// Annual operating costs of the first year, $: lighting, heating, labour, ventilation,
/// seed/pot/media, fertiliser/water, internal transport, shipping, other materials,
/// packaging/marketing, insurance, maintenance, miscellaneous.
using OperatingCosts = std::array<float, kOperatingItems>;

struct CapitalInvestment {
  std::array<float, kCapitalItems> Items{};  ///< $
  float FixedSum = 0;                        ///< items 1 to 9, $
  float OperatingSum = 0;                    ///< $ a year
  float Total = 0;                           ///< items 1 to 10, $

  /// Of benches and transport devices, $/ft²; nothing without a growing area.
  std::optional<float> TransportCostPerSquareFoot;
};

float OperatingSum(const OperatingCosts& costs);

/// Throws a ValueError when the costs are too large to add up.
CapitalInvestment ComputeCapitalInvestment(const CostParameters& cost,
                                           const OperatingCosts& operating);

/// Why the capital investment cannot be computed from these costs; nothing when it can.
std::optional<std::string> CapitalObjection(const CostParameters& cost,
                                            const OperatingCosts& operating);

}  // namespace greenhouse::cost_data
