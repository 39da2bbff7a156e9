/*
 * Turns a mean and a spread into a random value. TabulateDistribution fills a table outcome by
 * outcome and gives the outcomes integer ranges through MapOntoRange; CountTableDraws then throws
 * uniform integers at those ranges and averages the outcomes hit. A Poisson mean above 20 takes
 * another path, where real Poisson draws are averaged and the table serves to sort them for
 * display. The random source belongs to the caller and advances with the draws, so for a given
 * seed the order of calls decides the results.
 */
#include "simulation/monte_carlo.h"

#include <algorithm>
#include <cmath>

#include "text/numbers.h"

namespace greenhouse::simulation {
namespace {

/// The normal table is always centred here; its sample is shifted back to the mean.
constexpr float kNormalCentre = 10;
constexpr float kTailProbability = 0.001F;

/// In double, where e^mean and the factorial would overflow a single-precision real.
double PoissonProbability(double mean, int outcome) {
  // Without this, outcome 0 would multiply 0 by log(0), minus infinity, and give NaN.
  if (mean == 0) return outcome == 0 ? 1 : 0;
  // Works on logarithms, with lgamma(n + 1) as ln n!. Mean 2 and outcome 3 give 2.079 - 2 - 1.792
  // = -1.712, and e to that is 0.180.
  return std::exp(outcome * std::log(mean) - mean - std::lgamma(outcome + 1.0));
}

/// The density at the centre of a spread whose square is too small for a real: all of the table
/// lies there.
constexpr float kNarrowestPeak = 1e30F;

float NormalProbability(int outcome, float std_dev) {
  const float distance = static_cast<float>(outcome) - kNormalCentre;
  const float twice_variance = 2 * std_dev * std_dev;
  // Also true for a tiny deviation whose square underflows; the division below would be 0 / 0 at
  // the centre.
  if (twice_variance == 0) return distance == 0 ? kNarrowestPeak : 0;
  return std::min(
      std::exp(-(distance * distance) / twice_variance) / (std::sqrt(6.28318F) * std_dev),
      kNarrowestPeak);
}

float OutcomeProbability(const OutcomeTable& table, int outcome) {
  if (table.Kind == Distribution::kNormal) return NormalProbability(outcome, table.StdDev);
  // An outcome covers Step neighbouring values: with First 20 and Step 2, outcome 15 adds the
  // probabilities of 50 and 51.
  double sum = 0;
  for (int k = 0; k < table.Step; ++k)
    sum += PoissonProbability(table.Mean, table.ValueOf(outcome) + k);
  return static_cast<float>(sum);
}

/// Steps that spread six standard deviations of a large Poisson mean over the outcomes.
void CentreOnLargeMean(OutcomeTable& table) {
  // For a mean of 50 the spread is 42.4, over 31 outcomes that is 1.37, so Step is 2 and First is
  // 50 - 15 x 2 = 20.
  const double spread = 6 * std::sqrt(static_cast<double>(table.Mean));
  table.Step = std::max(1, static_cast<int>(std::ceil(spread / kOutcomes)));
  table.First = std::max(0, ToInt(table.Mean) - (kOutcomes / 2) * table.Step);
}

/// Maps the cumulative probability of outcome i onto the integers 0 to draws - 1. False when the
/// table stops after it.
bool MapOntoRange(OutcomeTable& table, int i) {
  const int highest = table.Draws - 1;
  // With 100 draws, cumulative values of 0.30 and then 0.50 give upper ends of 30 and 49, so the
  // second outcome owns 31 to 49.
  table.Upper[i] =
      static_cast<float>(FloorToInt(static_cast<float>(highest) * (table.Cumulative[i] + 0.005F)));
  table.Lower[i] = i > 0 && table.Upper[i - 1] != 0 ? ToInt(table.Upper[i - 1]) + 1 : 0;
  // An outcome too unlikely to raise the upper end would start above it. The Poisson table lets it
  // share the last integer; the normal table leaves the range empty.
  if (table.Kind == Distribution::kPoisson && table.Lower[i] > table.Upper[i])
    table.Lower[i] = ToInt(table.Upper[i]);
  if (table.Upper[i] >= static_cast<float>(highest)) return false;
  // At most the top two integers are left, so this outcome takes them and closes the table.
  if (table.Lower[i] >= highest - 1) {
    table.Upper[i] = static_cast<float>(highest);
    return false;
  }
  return true;
}

void CountTableDraws(Sample& sample, RandomSource& random) {
  const OutcomeTable& table = sample.Table;
  for (int k = 0; k < table.Draws; ++k) {
    const auto draw = static_cast<float>(FloorToInt(table.Draws * random.Uniform()));
    for (int i = 0; i <= table.Last; ++i) {
      if (table.Upper[i] != 0 && static_cast<float>(table.Lower[i]) <= draw &&
          draw <= table.Upper[i]) {
        ++sample.Counts[i];
      }
    }
  }
  const auto draws = static_cast<float>(table.Draws);
  for (int i = 0; i <= table.Last; ++i) {
    sample.Counted += sample.Counts[i];
    sample.Result += static_cast<float>(i * sample.Counts[i]) / draws;
  }
  // The table is centred on 10 whatever the mean: an average of 10.2 for a mean of 45 becomes
  // 45.2.
  if (table.Kind == Distribution::kNormal) sample.Result += table.Mean - kNormalCentre;
}

void CountTrueDraws(Sample& sample, RandomSource& random) {
  const OutcomeTable& table = sample.Table;
  double sum = 0;
  for (int k = 0; k < table.Draws; ++k) {
    const int draw = random.Poisson(table.Mean);
    // Sums the draws themselves, so the result depends neither on Step nor on whether a draw fits
    // the table.
    sum += draw;
    const int outcome = (draw - table.First) / table.Step;
    // The test against First is needed because integer division truncates towards zero: with First
    // 20 and Step 2, a draw of 19 would land in outcome 0.
    if (draw >= table.First && outcome <= table.Last) ++sample.Counts[outcome];
  }
  for (const int count : sample.Counts) sample.Counted += count;
  sample.Result = static_cast<float>(sum / table.Draws);
}

bool TakesTrueDraws(Distribution kind, float mean) {
  return kind == Distribution::kPoisson && mean > kLargestTabulatedPoissonMean;
}

}  // namespace

// Scales the engine's 32-bit integer by 2^-32. A double holds the quotient exactly, so the largest
// one stays below 1.
double RandomSource::Uniform() { return std::ldexp(static_cast<double>(engine_()), -32); }

int RandomSource::Poisson(double mean) {
  // The standard distribution requires a mean above 0.
  if (mean <= 0) return 0;
  return std::poisson_distribution<int>(mean)(engine_);
}

OutcomeTable TabulateDistribution(Distribution kind, float mean, float std_dev, int draws) {
  OutcomeTable table{.Kind = kind,
                     .Mean = mean,
                     .StdDev = kind == Distribution::kPoisson ? 0 : std_dev,
                     .Draws = std::max(draws, 1)};
  // Must precede the loop, since OutcomeProbability reads First and Step.
  if (TakesTrueDraws(kind, mean)) CentreOnLargeMean(table);
  float sum = 0;
  for (int i = 0; i < kOutcomes; ++i) {
    const float probability = OutcomeProbability(table, i);
    if (kind == Distribution::kPoisson && probability <= kTailProbability && i > 10) table.Last = i;
    table.Probability[i] = probability;
    sum += probability;
    table.Cumulative[i] = sum;
    table.Peak = std::max(table.Peak, probability);
    if (!MapOntoRange(table, i)) {
      table.Last = i;
      break;
    }
  }
  return table;
}

Sample MonteCarloSample(Distribution kind, float mean, float std_dev, int draws,
                        RandomSource& random) {
  Sample sample{.Table = TabulateDistribution(kind, mean, std_dev, draws)};
  if (sample.Table.TrueDraws() || TakesTrueDraws(kind, mean)) {
    CountTrueDraws(sample, random);
  } else {
    CountTableDraws(sample, random);
  }
  return sample;
}

float SampleValue(Distribution kind, float mean, float std_dev, int draws, RandomSource& random) {
  // Above the limit, the loop below makes the same draws as CountTrueDraws, so equal generator
  // states give equal results.
  if (!TakesTrueDraws(kind, mean))
    return MonteCarloSample(kind, mean, std_dev, draws, random).Result;
  double sum = 0;
  const int count = std::max(draws, 1);
  for (int k = 0; k < count; ++k) sum += random.Poisson(mean);
  return static_cast<float>(sum / count);
}

}  // namespace greenhouse::simulation
