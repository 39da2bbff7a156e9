/*
 * Turns the reduced model and the ranges of the search into whole numbers, so that sums over the
 * crops are exact. `Of` runs `Prepare`, which sets the ranges first, then the objective, then the
 * rows, since `AddRow` needs `ValueExponent`, `Unit` and `First` and may shorten a crop's `Count`.
 * Once the counts are final, the magnitudes are checked and the sums from the last crop back to
 * the first are made. Points come back out through `WorthOf` and `ToSearchPoint`, which undo the
 * scaling.
 */
#include "scheduling/search/whole_model.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "common/whole_units.h"
#include "text/errors.h"
#include "text/numbers.h"

namespace greenhouse::scheduling {

std::optional<WholeModel> WholeModel::Of(const ReducedModel& model,
                                         const std::vector<SearchRange>& ranges) {
  WholeModel whole;
  whole.Crops = model.VariableCount;
  if (whole.Crops <= 0 || std::ssize(ranges) != whole.Crops || !whole.Prepare(model, ranges))
    return std::nullopt;
  return whole;
}

bool WholeModel::Prepare(const ReducedModel& model, const std::vector<SearchRange>& ranges) {
  std::vector<Decimal> from;
  for (const SearchRange& range : ranges) {
    const Decimal low = Decimal::OfFigure(range.From);
    const Decimal high = Decimal::OfFigure(range.To);
    from.push_back(low);
    if (!(low <= high)) return false;
    // Values go up from the low in steps of 1, and a part step at the top is dropped: from 2.5 to
    // 5 the difference 2.5 gives 2 steps, so 3 values, 2.5, 3.5 and 4.5.
    const Decimal steps = (high - low).Floor();
    if (steps > Decimal::Of(Wide{1} << 40)) throw ValueError("A range of the search is too long");
    Count.push_back(static_cast<long>(steps.UnitsAt(0)) + 1);
  }
  ValueExponent = CommonExponent(from, 0);
  // A step of 1 in these units: with an exponent of -1, `Unit` is 10 and a low of 2.5 is held as
  // 25.
  Unit = PowerOfTen(-ValueExponent);
  for (const Decimal& low : from) First.push_back(low.UnitsAt(ValueExponent));

  std::vector<Decimal> objective;
  for (const double c : model.Objective) objective.push_back(Decimal::OfDouble(c));
  ObjectiveExponent = CommonExponent(objective, 0);
  for (const Decimal& c : objective) Objective.push_back(c.UnitsAt(ObjectiveExponent));

  for (const ModelRow& row : model.Rows) {
    if (row.Sense != RowSense::kAtMost) continue;
    if (!AddRow(row)) return false;
  }
  if (std::ranges::any_of(Count, [](long count) { return count <= 0; })) return false;
  // Comes after the rows, because `High` depends on the counts they cut, and before `PrepareSums`,
  // which adds up the crops' terms with plain, unchecked arithmetic.
  CheckMagnitudes();
  PrepareSums();
  return true;
}

/// False when the row cannot be met at all.
bool WholeModel::AddRow(const ModelRow& row) {
  std::vector<Decimal> coefficients;
  for (const double a : row.Coefficients) coefficients.push_back(Decimal::OfDouble(a));
  const Decimal limit = Decimal::OfDouble(row.Limit);
  int exponent = CommonExponent(coefficients, 0);
  // The limit is compared with coefficient times value, so its exponent is shared out: with values
  // in tenths and a limit of 0.25, the coefficients go to tenths and the limit becomes 25
  // hundredths.
  if (!limit.IsZero()) exponent = std::min(exponent, limit.Exponent() - ValueExponent);
  WholeRow plan{.Limit = limit.UnitsAt(exponent + ValueExponent)};
  std::vector<int> used;
  for (int crop = 0; crop < Crops; ++crop) {
    plan.Coefficients.push_back(coefficients[crop].UnitsAt(exponent));
    if (plan.Coefficients.back() != 0) used.push_back(crop);
  }
  if (used.empty()) return plan.Limit >= 0;
  if (used.size() == 1 && plan.Coefficients[used[0]] > 0) {
    // It only cuts the range of its crop.
    const int crop = used[0];
    const Wide a = plan.Coefficients[crop];
    const Wide room = plan.Limit - CheckedProduct(a, Low(crop));
    if (room < 0) return false;
    // Rounds down, as `room` is not negative: a = 2, a low of 25, a `Unit` of 10 and a limit of
    // 100 leave room 50 for steps of 20, so 2 steps and at most 3 values.
    const Wide most_steps = room / CheckedProduct(a, Unit);
    Count[crop] = static_cast<long>(std::min<Wide>(Count[crop], most_steps + 1));
    return true;
  }
  Rows.push_back(std::move(plan));
  return true;
}

/// Throws where a sum of the search could need more than its digits.
void WholeModel::CheckMagnitudes() {
  const auto largest = [&](const std::vector<Wide>& coefficients, Wide start) {
    Wide total = start < 0 ? -start : start;
    for (int crop = 0; crop < Crops; ++crop) {
      const Wide a = coefficients[crop] < 0 ? -coefficients[crop] : coefficients[crop];
      // As the low is not above the high, the larger of the high and the negated low is the
      // largest magnitude: 7 for a range from -7 to -3.
      total = CheckedSum(total, CheckedProduct(a, std::max(High(crop), -Low(crop))));
    }
    return total;
  };
  for (const WholeRow& plan : Rows) CheckedSum(largest(plan.Coefficients, plan.Limit), 1);
  Size = static_cast<double>(largest(Objective, 0));
}

void WholeModel::PrepareSums() {
  for (int crop = 0; crop < Crops; ++crop) StepGain.push_back(Objective[crop] * Unit);
  MostGainAfter.assign(Crops + 1, 0);
  BaseAfter.assign(Crops + 1, 0);
  StepAfter.assign(Crops + 1, 0);
  Most.assign(Crops, 0);
  for (int crop = Crops - 1; crop >= 0; --crop) {
    const Wide c = Objective[crop];
    Most[crop] = std::max(c * Low(crop), c * High(crop));
    MostGainAfter[crop] = MostGainAfter[crop + 1] + Most[crop];
    BaseAfter[crop] = BaseAfter[crop + 1] + c * Low(crop);
    // A crop with one value adds 0, which leaves the divisor as it is; with steps of 6 and 4 the
    // worths from here on differ by multiples of 2.
    StepAfter[crop] = CommonDivisor(StepAfter[crop + 1], Count[crop] > 1 ? c * Unit : 0);
  }
  // `Plan` adds to `RowsOfCrop`, reads `Most`, and sets the `LastCrop` that the groups and the
  // active rows go by, so this order must stay.
  RowsOfCrop.assign(Crops, {});
  for (std::size_t i = 0; i < Rows.size(); ++i) Plan(Rows[i], i);
  PrepareGroups();
  ActiveRows.assign(Crops + 1, 0);
  for (int crop = 0; crop <= Crops; ++crop) {
    ActiveRows[crop] =
        std::ranges::count_if(Rows, [&](const WholeRow& row) { return row.LastCrop >= crop; });
  }
  for (int crop = 0; crop < Crops; ++crop) Highs.push_back(High(crop));
}

void WholeModel::Plan(WholeRow& plan, std::size_t index) {
  plan.LeastAfter.assign(Crops + 1, 0);
  plan.MostAfter.assign(Crops + 1, 0);
  plan.StepUse.assign(Crops, 0);
  plan.LowAfter.assign(Crops + 1, 0);
  plan.StartGainAfter.assign(Crops + 1, 0);
  plan.FreeGainAfter.assign(Crops + 1, 0);
  for (int crop = Crops - 1; crop >= 0; --crop) {
    const Wide a = plan.Coefficients[crop];
    const Wide c = Objective[crop];
    const Wide low = a * Low(crop);
    const Wide high = a * High(crop);
    plan.LeastAfter[crop] = plan.LeastAfter[crop + 1] + std::min(low, high);
    plan.MostAfter[crop] = plan.MostAfter[crop + 1] + std::max(low, high);
    plan.StepUse[crop] = a * Unit;
    plan.LowAfter[crop] = plan.LowAfter[crop + 1] + low;
    plan.FreeGainAfter[crop] =
        plan.FreeGainAfter[crop + 1] + (a == 0 ? static_cast<double>(Most[crop]) : 0);
    plan.StartGainAfter[crop] =
        plan.StartGainAfter[crop + 1] +
        (a == 0 ? 0 : static_cast<double>(c * (a > 0 ? Low(crop) : High(crop))));
    if (a == 0) continue;
    plan.LastCrop = std::max(plan.LastCrop, crop);
    RowsOfCrop[crop].push_back(index);
    // Moving off the end that takes least loses where the gain and the use differ in sign.
    if (c != 0 && (c > 0) == (a > 0)) {
      plan.Movers.push_back({.Crop = crop,
                             .Gain = std::abs(static_cast<double>(c * Unit)),
                             .Use = std::abs(static_cast<double>(a * Unit)),
                             .Steps = static_cast<double>(Count[crop] - 1)});
    }
  }
  // Highest gain per use first, by cross products instead of a division: a gain of 5 for 1 goes
  // before 6 for 2, as 5 * 2 > 6 * 1. Equal ratios keep the order of the loop above, the later
  // crop first.
  std::ranges::stable_sort(plan.Movers, [](const WholeRow::Mover& a, const WholeRow::Mover& b) {
    return a.Gain * b.Use > b.Gain * a.Use;
  });
}

/// Of a group of rows alike for the crops from a depth on, only the least room left counts.
void WholeModel::PrepareGroups() {
  Groups.assign(Crops + 1, {});
  for (int crop = 1; crop < Crops; ++crop) {
    for (std::size_t i = 0; i < Rows.size(); ++i) {
      if (Rows[i].LastCrop < crop) continue;
      // Comparing with the group's first row is enough, since its members have equal coefficients
      // from this crop on.
      const auto alike = [&](const std::vector<std::size_t>& group) {
        const std::vector<Wide>& a = Rows[group[0]].Coefficients;
        return std::equal(a.begin() + crop, a.end(), Rows[i].Coefficients.begin() + crop);
      };
      const auto group = std::ranges::find_if(Groups[crop], alike);
      if (group == Groups[crop].end()) {
        Groups[crop].push_back({i});
      } else {
        group->push_back(i);
      }
    }
  }
}

Wide WholeModel::WorthUnits(const std::vector<Wide>& point) const {
  Wide worth = 0;
  for (int j = 0; j < Crops; ++j) worth = CheckedSum(worth, Objective[j] * point[j]);
  return worth;
}

Decimal WholeModel::WorthOf(const std::vector<Wide>& point) const {
  return Decimal::Of(WorthUnits(point), ObjectiveExponent + ValueExponent);
}

SearchPoint WholeModel::ToSearchPoint(const std::vector<Wide>& point) const {
  // The worth is taken from the whole units, before the quantities are rounded to single
  // precision.
  SearchPoint result{.Quantities = {}, .Objective = WorthOf(point).ToDouble()};
  for (int j = 0; j < Crops; ++j)
    result.Quantities.push_back(ToSingle(Decimal::Of(point[j], ValueExponent).ToDouble()));
  return result;
}

}  // namespace greenhouse::scheduling
