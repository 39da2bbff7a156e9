// The one test of a constraint row in the scheduling program: the search's rows, the space and
// budget verdicts of the result tables.
#pragma once

#include <algorithm>
#include <cmath>

namespace greenhouse::scheduling {

/// The part of the larger of a row's limit and the magnitudes of its terms by which the sum may
/// pass the limit and still meet it. Single-precision values of decimal figures and the rounding
/// of a sum of them stay far within it; an excess in the figures that the user typed does not.
inline constexpr double kRowTolerance = 1e-6;

/// How far a sum whose terms add up to `size` in magnitude may pass `limit` by rounding alone.
inline double RoundingRoom(double limit, double size) {
  return kRowTolerance * std::max(std::abs(limit), size);
}

/// Whether a sum meets "at most limit". A sum that equals the limit in decimals meets it.
inline bool WithinLimit(double sum, double size, double limit) {
  return sum <= limit + RoundingRoom(limit, size);
}

/// A sum taken term by term in double precision, with the magnitude of its terms.
struct RowSum {
  double Sum = 0;
  double Size = 0;

  void Add(double term) {
    Sum += term;
    Size += std::abs(term);
  }

  bool Within(double limit) const { return WithinLimit(Sum, Size, limit); }

  /// Whether the sum comes up to `threshold`: the other side of the same test.
  bool Reaches(double threshold) const { return Sum >= threshold - RoundingRoom(threshold, Size); }
};

}  // namespace greenhouse::scheduling
