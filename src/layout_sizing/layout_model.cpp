/*
 * Works out a layout by direct formulas, without search or stored state. EvaluateLayout turns the
 * layout type into block factors, rounds the bays and the benches per row to whole counts, and
 * derives the real sizes, the utilisation and the times from those counts.
 */
#include "layout_sizing/layout_model.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "text/numbers.h"

namespace greenhouse::layout_sizing {
namespace {

/// A quotient within 0.0001 of a whole number is rounding noise.
float WholeCount(float quotient) {
  const float nearest = std::nearbyint(quotient);
  // The lower bound of 0 covers a house narrower than its mainpath: a quotient of -0.5 gives 0,
  // not -1. At the other end, 9.99995 gives 10.
  return std::max(std::abs(quotient - nearest) < 0.0001F ? nearest : std::floor(quotient), 0.0F);
}

float TimePerBench(const Relocations& relocation) {
  return std::accumulate(relocation.Times.begin(), relocation.Times.begin() + relocation.InUse(),
                         0.0F);
}

}  // namespace

// Keeps the sum in TimePerBench inside the array: 2.7 gives 2, and 9 gives 4.
int Relocations::InUse() const { return std::clamp(FloorToInt(Count), 0, kMostRelocations); }

LayoutTypeFactors SetLayoutTypeFactors(float layout_type) {
  // Types 2 and 3 get the same factors, so their results differ in Type alone.
  if (layout_type == 2 || layout_type == 3)
    return {.Type = layout_type, .BlocksAcross = 1, .BlocksAlong = 1};
  if (layout_type == 4) return {.Type = 4, .BlocksAcross = 2, .BlocksAlong = 2};
  return {.Type = 1, .BlocksAcross = 2, .BlocksAlong = 1};
}

LayoutResult EvaluateLayout(const LayoutInputs& inputs) {
  const auto& [bench, house] = inputs;
  const auto [type, across, along] = SetLayoutTypeFactors(house.LayoutType);

  const float bay_length = 2 * bench.Length + house.AisleWidth;
  // For a 3 x 1.6 bench in the default house, 64 / 6.4 gives 10 bays and 64 / 3.2 gives 20 benches
  // per row, hence 40 rows and 800 benches.
  const float bays_per_block = WholeCount(house.Length / (bay_length * along));
  const float real_length = bay_length * bays_per_block * along;
  const float benches_per_row =
      WholeCount((house.Width - house.MainpathWidth) / (across * bench.Width));
  const float real_width = benches_per_row * across * bench.Width + house.MainpathWidth;
  const float benches = 2 * benches_per_row * bays_per_block * (across * along);

  // In the same example the legs are (20 + 128 + 64) / 0.53 = 400 cmin. TransportTime multiplies
  // them by 2 * 20 * 10, which makes 160000 cmin or 1600 minutes.
  const float legs = house.ShedDistance / house.ShedSpeed +
                     across * real_length / house.MainpathSpeed +
                     (real_width - house.MainpathWidth) * along / house.AisleSpeed;
  return {.BenchSize = bench,
          .LayoutType = type,
          .BenchesPerRow = benches_per_row,
          .Rows = 2 * bays_per_block * along * across,
          .Benches = benches,
          .RealLength = real_length,
          .RealWidth = real_width,
          .SpaceUtilisation = benches / (house.Width * house.Length) * bench.Length * bench.Width,
          .TransportTime = legs * 2 * benches_per_row * bays_per_block,
          .RelocationTime = benches * TimePerBench(house.Relocation)};
}

}  // namespace greenhouse::layout_sizing
