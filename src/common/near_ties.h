// Margins that nearly tie: whole multiples of one step but for small rests.
#pragma once

#include <optional>
#include <vector>

#include "text/decimal.h"

namespace greenhouse {

/// Margins, in whole units, that are each a whole multiple of a step (the least margin, or a
/// part of it: 4798.08 and 3199.68 are nearly 3 and 2 steps of 1599.84) but for rests that, over
/// the most that each value can move (`reach`; 0 where it cannot, infinity where nothing bounds
/// it), add up to a few steps at most. Then every plan of the best worth is within those few
/// steps of the most whole steps that any plan takes, though the bounds of an optimisation with
/// real values allow a part of a step more, far more than the rests by which the many plans of
/// nearly the best worth differ. The multiples, for the number of parts of the least margin whose
/// rests add up to least; nothing where a margin that can move is not above 0, where the margins
/// are whole multiples exactly (their common step then shows ties), or where they do not nearly
/// tie.
std::optional<std::vector<WideInteger>> NearMultiples(const std::vector<WideInteger>& margins,
                                                      const std::vector<double>& reach);

/// The same of gains as decimals, each multiple a whole number below 2^52 in magnitude, so
/// that a row of them and the sums of its terms are exact in double precision: the coefficients
/// of the coarse row "the multiples times the values at most K". Nothing also where the figures
/// need more digits than whole units hold, or a multiple more than double precision.
std::optional<std::vector<double>> CoarseMultiples(const std::vector<Decimal>& gains,
                                                   const std::vector<double>& reach);

}  // namespace greenhouse
