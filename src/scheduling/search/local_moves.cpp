/*
 * Improves a point of whole quantities by local search. Each round takes the first change of up to
 * three crops, by one or two steps each, that raises the worth and keeps every row within its
 * limit, then starts again from the new point. Step counts, row sums and worth are carried along
 * by differences, so the worth passed in must already be that of the point.
 */
#include "scheduling/search/local_moves.h"

#include <array>

namespace greenhouse::scheduling {
namespace {

/// The most moves that make the point worth more, each time one is found.
constexpr int kImprovingRounds = 1000;

}  // namespace

void ImproveByMoves(const WholeModel& model, std::vector<Wide>& point, Wide& worth) {
  std::vector<long> steps(model.Crops);
  for (int j = 0; j < model.Crops; ++j)
    steps[j] = static_cast<long>((point[j] - model.First[j]) / model.Unit);
  std::vector<Wide> sums(model.Rows.size(), 0);
  for (std::size_t i = 0; i < model.Rows.size(); ++i) {
    for (int j = 0; j < model.Crops; ++j) sums[i] += model.Rows[i].Coefficients[j] * point[j];
  }
  struct Change {
    int Crop = -1;
    long By = 0;
  };
  std::array<Change, 3> move{};
  const auto fits = [&] {
    for (std::size_t i = 0; i < model.Rows.size(); ++i) {
      Wide sum = sums[i];
      for (const Change& change : move) {
        if (change.Crop >= 0) sum += model.Rows[i].StepUse[change.Crop] * change.By;
      }
      if (sum > model.Rows[i].Limit) return false;
    }
    return true;
  };
  const auto apply = [&] {
    for (const Change& change : move) {
      if (change.Crop < 0) continue;
      steps[change.Crop] += change.By;
      for (std::size_t i = 0; i < model.Rows.size(); ++i)
        sums[i] += model.Rows[i].StepUse[change.Crop] * change.By;
      worth += model.StepGain[change.Crop] * change.By;
    }
    for (int j = 0; j < model.Crops; ++j) point[j] = model.First[j] + steps[j] * model.Unit;
  };
  constexpr std::array<long, 4> kBy = {-2, -1, 1, 2};
  // Tries every move that changes the crops from `from` on at `depth` and after, with `gain`
  // so far; true when one was made.
  const auto search = [&](const auto& self, int depth, int from, Wide gain) -> bool {
    // A move without gain is not made but still extended: one step down losing 5 and two steps up
    // gaining 3 each give 1. Requiring a strict gain keeps rounds from cycling.
    if (depth > 0 && gain > 0 && fits()) {
      apply();
      return true;
    }
    if (depth == static_cast<int>(move.size())) return false;
    for (int j = from; j < model.Crops; ++j) {
      for (const long by : kBy) {
        // With a Count of 3 the steps run from 0 to 2, so at 2 only -2 and -1 remain.
        if (steps[j] + by < 0 || steps[j] + by >= model.Count[j]) continue;
        move[depth] = {.Crop = j, .By = by};
        const bool made = self(self, depth + 1, j + 1, gain + model.StepGain[j] * by);
        // A slot left filled would still be counted by fits for shallower moves.
        move[depth] = {};
        if (made) return true;
      }
    }
    return false;
  };
  for (int round = 0; round < kImprovingRounds && search(search, 0, 0, 0); ++round) {
  }
}

}  // namespace greenhouse::scheduling
