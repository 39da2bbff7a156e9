#include "layout_study/layout_quantity.h"

#include "text/numbers.h"

namespace greenhouse::layout_study {
namespace {

constexpr float kCentiMinutesPerHour = 6000;

/// The growing area that a bench of fixed size gives.
struct GrowingArea {
  float Length = 0;  ///< m
  float Width = 0;   ///< m
};

/// The bench that a fixed growing area gives.
struct BenchSize {
  float Length = 0;  ///< m
  float Width = 0;   ///< m
};

GrowingArea AreaOfBenches(float k2, float k1, const StudyInputs& inputs) {
  const RelatedParameters& p = inputs.Parameters;
  return {.Length = k2 * inputs.Code.C2 * (2 * p.BenchLength + p.AisleWidth),
          .Width = k1 * inputs.Code.C1 * p.BenchWidth + p.MainpathWidth};
}

BenchSize BenchOfArea(float k2, float k1, const StudyInputs& inputs) {
  const RelatedParameters& p = inputs.Parameters;
  return {.Length = (p.Length / (k2 * inputs.Code.C2) - p.AisleWidth) / 2,
          .Width = (p.Width - p.MainpathWidth) / (k1 * inputs.Code.C1)};
}

/// Hours of transport and relocation for all benches. The two modes take different legs: with a
/// fixed bench the main path runs past K1 benches and the aisle past K2 widths of a bench.
float OperatingHours(float k2, float k1, const StudyInputs& inputs) {
  const RelatedParameters& p = inputs.Parameters;
  const auto [c1, c2] = inputs.Code;
  const bool bench_fixed = inputs.Fixed == FixedPair::kBenchSize;

  const float transports = bench_fixed ? k1 * k2 * 2 * c1 * c2 : k1 * k2 * 2;
  const float shed = 2 * p.ShedDistance / p.ShedSpeed;
  const float mainpath = bench_fixed ? (2 * p.BenchLength + p.AisleWidth) * k1 / p.MainpathSpeed
                                     : c1 * p.Length / p.MainpathSpeed;
  const float aisle = bench_fixed ? k2 * p.BenchWidth / p.AisleSpeed
                                  : (p.Width - p.MainpathWidth) * c2 / p.AisleSpeed;
  const float relocation =
      bench_fixed ? transports * 2 * p.RelocationTime : transports * 2 * c1 * c2 * p.RelocationTime;
  return ((shed + mainpath + aisle) * transports + relocation) * (p.Frequency / p.BusyRatio) /
         kCentiMinutesPerHour;
}

/// Percent of the growing area under benches.
float SpaceUtilisation(float k2, float k1, const StudyInputs& inputs) {
  const RelatedParameters& p = inputs.Parameters;
  if (inputs.Fixed == FixedPair::kBenchSize) {
    // The bench area of one bay over the area of that bay, so K2 drops out.
    const float width = AreaOfBenches(k2, k1, inputs).Width;
    return (k1 * 2 * inputs.Code.C1 * p.BenchLength * p.BenchWidth) /
           (width * (2 * p.BenchLength + p.AisleWidth)) * 100;
  }
  return (p.Length - k2 * inputs.Code.C2 * p.AisleWidth) * (p.Width - p.MainpathWidth) * 100 /
         (p.Length * p.Width);
}

}  // namespace

LayoutCode LayoutCodeOf(int layout) {
  if (layout == 1) return {.C1 = 2, .C2 = 1};
  if (layout == 4) return {.C1 = 2, .C2 = 2};
  return {.C1 = 1, .C2 = 1};
}

float ComputeLayoutQuantity(int option, float k2, float k1, const StudyInputs& inputs) {
  const RelatedParameters& p = inputs.Parameters;
  const bool bench_fixed = inputs.Fixed == FixedPair::kBenchSize;
  const GrowingArea area = bench_fixed ? AreaOfBenches(k2, k1, inputs)
                                       : GrowingArea{.Length = p.Length, .Width = p.Width};
  const BenchSize bench = bench_fixed ? BenchSize{.Length = p.BenchLength, .Width = p.BenchWidth}
                                      : BenchOfArea(k2, k1, inputs);
  switch (static_cast<Quantity>(option)) {
    case Quantity::kOperatingTime:
      return OperatingHours(k2, k1, inputs);
    case Quantity::kSpaceUtilisation:
      return SpaceUtilisation(k2, k1, inputs);
    case Quantity::kLength:
      return area.Length;
    case Quantity::kWidth:
      return area.Width;
    case Quantity::kGrowingArea:
      return area.Length * area.Width / 100;
    case Quantity::kBenchLength:
      return bench.Length;
    case Quantity::kBenchWidth:
      return bench.Width;
    case Quantity::kBenchArea:
      return bench.Length * bench.Width;
  }
  return 0;
}

Sweep ComputeSweep(int option, bool k1_along, const StudyInputs& inputs) {
  const RelatedParameters& p = inputs.Parameters;
  const SweepRange k1s = {.Initial = p.K1Initial, .Interval = p.K1Interval};
  const SweepRange k2s = {.Initial = p.K2Initial, .Interval = p.K2Interval};
  Sweep sweep = {
      .K1Along = k1_along, .Along = k1_along ? k1s : k2s, .Curves = k1_along ? k2s : k1s};
  for (int curve = 0; curve < kSweepSteps; ++curve) {
    for (int step = 0; step < kSweepSteps; ++step) {
      const float along = sweep.Along.At(step);
      const float across = sweep.Curves.At(curve);
      const float value = k1_along ? ComputeLayoutQuantity(option, across, along, inputs)
                                   : ComputeLayoutQuantity(option, along, across, inputs);
      RequireFinite(value);
      sweep.Values[curve][step] = value;
    }
  }
  return sweep;
}

}  // namespace greenhouse::layout_study
