// The search's model in whole units: each crop's values as whole steps from its low, the
// objective and the "at most" rows as whole numbers, and the sums over the crops from each one on
// that the bounds use.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "common/reduced_model.h"
#include "scheduling/search/search.h"
#include "text/decimal.h"

namespace greenhouse::scheduling {

using Wide = WideInteger;

/// The nearest double, quickly where the value has at most 63 bits.
inline double AsDouble(Wide value) {
  constexpr Wide kSmall = std::numeric_limits<std::int64_t>::max();
  if (value <= kSmall && value >= -kSmall)
    return static_cast<double>(static_cast<std::int64_t>(value));
  return static_cast<double>(value);
}

/// One "at most" row, in whole units: the coefficient's units times a value's units.
struct WholeRow {
  std::vector<Wide> Coefficients;
  Wide Limit = 0;
  /// A crop that gains by taking more of the row than at its end that takes least; for a step
  /// of its value.
  struct Mover {
    int Crop = 0;
    double Gain = 0;
    double Use = 0;
    double Steps = 0;  ///< Of its range
  };
  std::vector<Mover> Movers;           ///< By gain for what they take.
  std::vector<Wide> LeastAfter;        ///< The least sum of the crops from each one on.
  std::vector<Wide> StepUse;           ///< Of a step of each crop
  std::vector<Wide> LowAfter;          ///< Their sum at their lows.
  std::vector<Wide> MostAfter;         ///< The largest.
  std::vector<double> StartGainAfter;  ///< Their objective at the ends that take least.
  std::vector<double> FreeGainAfter;   ///< The most objective of the crops that it leaves free.
  int LastCrop = -1;
};

/// Crop j takes First[j] + k Unit for k from 0 to Count[j] - 1, in units of 10^ValueExponent.
/// The objective is in units of 10^ObjectiveExponent for a unit of value. A row that holds one
/// crop alone, with a coefficient above 0, is taken into that crop's count.
struct WholeModel {
  /// Nothing where no point can be feasible. Throws a ValueError where a sum of the search could
  /// need more than 38 digits.
  static std::optional<WholeModel> Of(const ReducedModel& model,
                                      const std::vector<SearchRange>& ranges);

  Wide Low(int crop) const { return First[crop]; }
  Wide High(int crop) const { return First[crop] + (Count[crop] - 1) * Unit; }
  /// The largest magnitude of a value of the crop.
  double Reach(int crop) const {
    return std::max(std::abs(AsDouble(Low(crop))), std::abs(AsDouble(High(crop))));
  }

  /// The worth of a point in whole units of its values, in the units of the objective's terms.
  Wide WorthUnits(const std::vector<Wide>& point) const;
  Decimal WorthOf(const std::vector<Wide>& point) const;
  /// A point in whole units of its values, as quantities with their worth.
  SearchPoint ToSearchPoint(const std::vector<Wide>& point) const;

  int Crops = 0;
  Wide Unit = 1;
  int ValueExponent = 0;
  int ObjectiveExponent = 0;
  std::vector<Wide> First;
  std::vector<long> Count;
  std::vector<Wide> Objective;
  std::vector<WholeRow> Rows;
  double Size = 0;                  ///< The largest magnitude of the objective's terms, summed.
  std::vector<Wide> Most;           ///< Of each crop's term of the objective
  std::vector<Wide> StepGain;       ///< Of a step of each crop
  std::vector<Wide> MostGainAfter;  ///< The sum of `Most` over the crops from each one on.
  std::vector<Wide> BaseAfter;      ///< Their worth at their lows.
  std::vector<Wide> StepAfter;      ///< The step of their worth: the divisor of their steps.
  std::vector<std::vector<std::size_t>> RowsOfCrop;
  /// At each depth, the rows that the crops from there on take part in, in groups of rows that
  /// are alike for those crops.
  std::vector<std::vector<std::vector<std::size_t>>> Groups;
  std::vector<long> ActiveRows;  ///< How many rows the crops from each one on take part in
  std::vector<Wide> Highs;       ///< The highest value of each crop

 private:
  bool Prepare(const ReducedModel& model, const std::vector<SearchRange>& ranges);
  bool AddRow(const ModelRow& row);
  void CheckMagnitudes();
  void PrepareSums();
  void Plan(WholeRow& plan, std::size_t index);
  void PrepareGroups();
};

}  // namespace greenhouse::scheduling
