// The eight quantities of a bench layout that the study sweeps, as functions of the number of
// benches per row (K1) and the number of bays per block (K2).
//
// Benches stand side by side across the growing area in rows; a bay is two rows with an aisle
// between them, and a block is a run of bays along the mainpath. Times are centi-minutes (cmin).
#pragma once

#include <array>

namespace greenhouse::layout_study {

inline constexpr int kQuantities = 8;

/// The quantity options, 1 to 8.
enum class Quantity {
  kOperatingTime = 1,  ///< h, transport and relocation
  kSpaceUtilisation,   ///< %
  kLength,             ///< m, of the growing area
  kWidth,              ///< m
  kGrowingArea,        ///< hundreds of m²
  kBenchLength,        ///< m
  kBenchWidth,         ///< m
  kBenchArea,          ///< m²
};

struct RelatedParameters {
  float Length = 64;            ///< m, L, of the growing area
  float Width = 67.2F;          ///< m, W
  float MainpathWidth = 3.2F;   ///< m, M
  float AisleWidth = 0.4F;      ///< m, B
  float ShedDistance = 20;      ///< m, ATD, the way through the shed
  float ShedSpeed = 0.53F;      ///< m/cmin, Ss
  float MainpathSpeed = 0.53F;  ///< m/cmin, Sm
  float AisleSpeed = 0.53F;     ///< m/cmin, Sa
  float BenchLength = 3;        ///< m, X
  float BenchWidth = 1.6F;      ///< m, A
  float K1Initial = 2;          ///< benches per row
  float K1Interval = 2;
  float K2Initial = 2;  ///< bays per block
  float K2Interval = 2;
  float RelocationTime = 138;  ///< cmin per transport, Trel
  float Frequency = 2;         ///< F: how often every bench is carried (input + output + ...)
  float BusyRatio = 0.875F;    ///< R: the share of paid time that is worked, (120 - 15) / 120

  bool operator==(const RelatedParameters&) const = default;
};

/// How many blocks a layout has across the growing area (C1) and along it (C2).
struct LayoutCode {
  float C1 = 0;
  float C2 = 0;
};

inline constexpr int kLayouts = 4;

/// Layouts 2 and 3 share a code: they differ only in where the mainpath runs.
LayoutCode LayoutCodeOf(int layout);

/// What the sweep holds fixed; the other pair follows from it and from K1 and K2.
enum class FixedPair { kGrowingArea, kBenchSize };

struct StudyInputs {
  RelatedParameters Parameters;
  LayoutCode Code;
  FixedPair Fixed = FixedPair::kBenchSize;
};

/// One quantity for one pair of K1 and K2; 0 for an option outside 1 to 8. Nothing is clamped: in
/// a fixed growing area a large K1 or K2 gives a tiny or negative bench.
float ComputeLayoutQuantity(int option, float k2, float k1, const StudyInputs& inputs);

inline constexpr int kSweepSteps = 10;

/// Ten values from the initial one by the interval.
struct SweepRange {
  float Initial = 0;
  float Interval = 0;

  float At(int step) const { return Initial + static_cast<float>(step) * Interval; }
  float Last() const { return At(kSweepSteps - 1); }
};

/// A quantity over the grid of K1 and K2: one curve (or table block) for each value of one of them,
/// and along each curve the ten values of the other.
struct Sweep {
  bool K1Along = true;  ///< K1 runs along the curves, and each K2 gives a curve.
  SweepRange Along;
  SweepRange Curves;
  std::array<std::array<float, kSweepSteps>, kSweepSteps> Values{};  ///< [curve][along]
};

/// Throws a ValueError when a value is too large to show.
Sweep ComputeSweep(int option, bool k1_along, const StudyInputs& inputs);

}  // namespace greenhouse::layout_study
