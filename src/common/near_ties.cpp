#include "common/near_ties.h"

#include <cmath>
#include <cstddef>
#include <limits>
#include <utility>

#include "common/whole_units.h"
#include "text/errors.h"

namespace greenhouse {
namespace {

/// Into how many parts at most the least margin is cut for the step, and how many steps at most
/// the rests may add up to.
constexpr int kMostParts = 12;
constexpr double kMostStepsOfRests = 8;
/// Margins beyond this take no part: their multiples would need more digits.
constexpr WideInteger kLargestMargin = WideInteger{1} << 80;
/// Multiples below this sum exactly in double precision, with room for a step of one.
constexpr WideInteger kLargestMultiple = WideInteger{1} << 52;

}  // namespace

std::optional<std::vector<WideInteger>> NearMultiples(const std::vector<WideInteger>& margins,
                                                      const std::vector<double>& reach) {
  std::optional<WideInteger> least;
  for (std::size_t j = 0; j < margins.size(); ++j) {
    if (margins[j] > kLargestMargin || margins[j] < -kLargestMargin) return std::nullopt;
    if (reach[j] == 0) continue;
    if (margins[j] <= 0) return std::nullopt;
    if (!least || margins[j] < *least) least = margins[j];
  }
  if (!least) return std::nullopt;
  // The step is the least margin over `parts`; all is worked in units of 1 / parts.
  std::optional<std::vector<WideInteger>> chosen;
  double least_spread = std::numeric_limits<double>::infinity();
  for (int parts = 1; parts <= kMostParts; ++parts) {
    double spread = 0;  // Of the rests over the reaches
    bool any_rest = false;
    std::vector<WideInteger> multiples;
    for (std::size_t j = 0; j < margins.size(); ++j) {
      const WideInteger margin = margins[j] * parts;
      const WideInteger multiple = FloorDivided(2 * margin + *least, 2 * *least);
      const WideInteger rest = margin - multiple * *least;
      multiples.push_back(multiple);
      if (rest != 0 && reach[j] != 0) {
        any_rest = true;
        spread += std::abs(ToDouble(rest)) * reach[j];
      }
    }
    if (!any_rest) return std::nullopt;
    if (spread < least_spread) {
      least_spread = spread;
      chosen = std::move(multiples);
    }
  }
  if (!(least_spread < kMostStepsOfRests * ToDouble(*least))) return std::nullopt;
  return chosen;
}

std::optional<std::vector<double>> CoarseMultiples(const std::vector<Decimal>& gains,
                                                   const std::vector<double>& reach) {
  std::optional<std::vector<WideInteger>> near;
  try {
    near = NearMultiples(InWholeUnits(gains).Units, reach);
  } catch (const ValueError&) {
    return std::nullopt;
  }
  if (!near) return std::nullopt;
  std::vector<double> multiples;
  for (const WideInteger multiple : *near) {
    if (!(multiple < kLargestMultiple && -multiple < kLargestMultiple)) return std::nullopt;
    multiples.push_back(ToDouble(multiple));
  }
  return multiples;
}

}  // namespace greenhouse
