// Models of exact figures for the search's tests, and the plain answer of trying every point.
#pragma once

#include <cmath>
#include <optional>
#include <vector>

#include "common/reduced_model.h"
#include "scheduling/search/search.h"

namespace greenhouse::scheduling {

__extension__ typedef __int128 Int128;  // NOLINT(modernize-use-using)

/// A figure of the random models as the test makes it: Units / 10^Places, exactly.
struct Exact {
  long long Units = 0;
  int Places = 0;

  double Value() const { return static_cast<double>(Units) / std::pow(10.0, Places); }
  /// Its units at a finer place.
  Int128 At(int places) const {
    Int128 units = Units;
    for (int k = Places; k < places; ++k) units *= 10;
    return units;
  }
};

/// A model of exact figures: rows of coefficients and a limit, an objective, ranges from a
/// number of halves up by whole steps.
struct ExactModel {
  std::vector<std::vector<Exact>> Rows;
  std::vector<Exact> Limits;
  std::vector<Exact> Objective;
  std::vector<int> FromHalves;
  std::vector<int> Steps;

  ReducedModel Model() const {
    ReducedModel model{.VariableCount = static_cast<int>(Objective.size())};
    for (std::size_t i = 0; i < Rows.size(); ++i) {
      ModelRow row{.Limit = Limits[i].Value()};
      for (const Exact& a : Rows[i]) row.Coefficients.push_back(a.Value());
      model.Rows.push_back(row);
    }
    for (const Exact& c : Objective) model.Objective.push_back(c.Value());
    return model;
  }

  /// How many points trying them all takes.
  double Points() const {
    double points = 1;
    for (const int steps : Steps) points *= steps + 1;
    return points;
  }

  std::vector<SearchRange> Ranges() const {
    std::vector<SearchRange> ranges;
    for (std::size_t j = 0; j < FromHalves.size(); ++j) {
      const float from = static_cast<float>(FromHalves[j]) / 2;
      ranges.push_back({.From = from, .To = from + static_cast<float>(Steps[j])});
    }
    return ranges;
  }
};

/// Every point in turn, crop 1 changing slowest, in whole numbers of the figures' smallest
/// places: a point meets a row when its sum is not above the limit, and replaces the best only
/// with a larger objective. Values are in halves.
inline std::optional<std::vector<float>> TryEveryPoint(const ExactModel& model) {
  constexpr int kPlaces = 8;  // Of every figure; a value adds one place for its halves.
  const std::size_t crops = model.Objective.size();
  std::optional<std::vector<float>> best;
  Int128 best_worth = 0;
  std::vector<int> halves(crops);
  const auto visit = [&](const auto& self, std::size_t crop) -> void {
    if (crop == crops) {
      for (std::size_t i = 0; i < model.Rows.size(); ++i) {
        Int128 sum = 0;
        for (std::size_t j = 0; j < crops; ++j) sum += model.Rows[i][j].At(kPlaces) * halves[j];
        if (sum > model.Limits[i].At(kPlaces) * 2) return;
      }
      Int128 worth = 0;
      for (std::size_t j = 0; j < crops; ++j) worth += model.Objective[j].At(kPlaces) * halves[j];
      if (best && worth <= best_worth) return;
      best_worth = worth;
      best.emplace();
      for (const int h : halves) best->push_back(static_cast<float>(h) / 2);
      return;
    }
    for (int step = 0; step <= model.Steps[crop]; ++step) {
      halves[crop] = model.FromHalves[crop] + 2 * step;
      self(self, crop + 1);
    }
  };
  visit(visit, 0);
  return best;
}

}  // namespace greenhouse::scheduling
