// How benches fit into a growing area, and how long it takes to carry them all.
//
// Benches stand side by side across the width in rows. A bay is two rows with an aisle between
// them, and a block is a run of bays along the mainpath. Times are centi-minutes (cmin).
#pragma once

#include <array>

namespace greenhouse::layout_sizing {

inline constexpr int kMostRelocations = 4;

struct Bench {
  float Length = 0;  ///< m
  float Width = 0;   ///< m

  bool Exists() const { return Length * Width != 0; }
};

/// The handling of a bench in one transport cycle.
struct Relocations {
  float Count = 0;
  std::array<float, kMostRelocations> Times{};  ///< cmin per bench

  /// How many of the times apply.
  int InUse() const;
};

/// A greenhouse and its transport system.
struct GreenhouseRecord {
  float LayoutType = 0;     ///< 1 to 4; any other value counts as 1.
  float Length = 0;         ///< m, of the growing area
  float Width = 0;          ///< m
  float MainpathWidth = 0;  ///< m
  float AisleWidth = 0;     ///< m
  float ShedWidth = 0;      ///< m; takes no part in the model.
  float ShedDistance = 0;   ///< m, the average way through the shed
  float ShedSpeed = 0;      ///< m/cmin
  float MainpathSpeed = 0;  ///< m/cmin
  float AisleSpeed = 0;     ///< m/cmin
  Relocations Relocation;
};

struct LayoutInputs {
  Bench BenchSize;
  GreenhouseRecord House;
};

struct LayoutTypeFactors {
  float Type = 0;  ///< 1 to 4
  float BlocksAcross = 0;
  float BlocksAlong = 0;
};

struct LayoutResult {
  Bench BenchSize;
  float LayoutType = 0;  ///< 1 to 4
  float BenchesPerRow = 0;
  float Rows = 0;
  float Benches = 0;
  float RealLength = 0;        ///< m
  float RealWidth = 0;         ///< m, with the mainpath
  float SpaceUtilisation = 0;  ///< Bench area over available area.
  float TransportTime = 0;     ///< cmin
  float RelocationTime = 0;    ///< cmin

  bool HoldsBenches() const { return BenchSize.Exists() && Benches > 0; }
  float UtilisationPercent() const { return SpaceUtilisation * 100; }
  float TransportMinutes() const { return TransportTime / 100; }
  float RelocationMinutes() const { return RelocationTime / 100; }
  float OperatingMinutes() const { return (TransportTime + RelocationTime) / 100; }
};

LayoutTypeFactors SetLayoutTypeFactors(float layout_type);

/// The bench's and the house's sizes and the speeds must be above 0.
LayoutResult EvaluateLayout(const LayoutInputs& inputs);

}  // namespace greenhouse::layout_sizing
