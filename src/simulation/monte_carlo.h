// Random times by the Monte Carlo method: a distribution is tabulated over the outcomes 0 to 30,
// its cumulative probabilities are mapped onto ranges of integers, and the mean of a number of
// uniform draws, each counted for the outcome whose range it falls into, is the sample.
#pragma once

#include <array>
#include <cstdint>
#include <random>

namespace greenhouse::simulation {

enum class Distribution { kPoisson = 1, kNormal = 2 };

inline constexpr int kOutcomes = 31;

/// Above this mean a table of 31 outcomes holds too little of a Poisson distribution, so its
/// sample is the mean of true Poisson draws instead.
inline constexpr float kLargestTabulatedPoissonMean = 20;

/// The uniform generator. It is seeded once, by its owner.
class RandomSource {
 public:
  explicit RandomSource(std::uint32_t seed) : engine_(seed) {}

  /// From [0, 1).
  double Uniform();
  int Poisson(double mean);

 private:
  std::mt19937 engine_;
};

/// A distribution laid out over the outcomes, and the integer ranges that stand for them.
struct OutcomeTable {
  Distribution Kind = Distribution::kPoisson;
  float Mean = 0;
  float StdDev = 0;  ///< 0 for the Poisson.
  int Draws = 1;

  /// Outcome i stands for the value First + i x Step: 0 and 1, except for a large Poisson mean.
  int First = 0;
  int Step = 1;
  int Last = kOutcomes - 1;  ///< The last outcome tabulated.

  std::array<float, kOutcomes> Probability{};
  std::array<float, kOutcomes> Cumulative{};
  std::array<int, kOutcomes> Lower{};
  std::array<float, kOutcomes> Upper{};  ///< Whole numbers.
  float Peak = 0;                        ///< The largest probability.

  bool TrueDraws() const { return Step > 1 || First > 0; }
  int ValueOf(int outcome) const { return First + outcome * Step; }
};

struct Sample {
  OutcomeTable Table;
  std::array<int, kOutcomes> Counts{};  ///< How many draws fell into each outcome.
  int Counted = 0;                      ///< The sum of the counts.
  float Result = 0;                     ///< The mean of the counted draws.
};

/// A large Poisson mean is tabulated in steps around it, for the generator test's display.
OutcomeTable TabulateDistribution(Distribution kind, float mean, float std_dev, int draws);

/// Draws `draws` times, at least once. A Poisson mean above 20 gives the mean of true Poisson
/// draws; otherwise a draw can count for two outcomes where their ranges touch, or for none.
Sample MonteCarloSample(Distribution kind, float mean, float std_dev, int draws,
                        RandomSource& random);

/// The sample alone, for a run: it skips the table of a large Poisson mean.
float SampleValue(Distribution kind, float mean, float std_dev, int draws, RandomSource& random);

}  // namespace greenhouse::simulation
