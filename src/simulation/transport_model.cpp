/*
 * Simulates benches arriving from potting and workers carrying them off, one event at a time. Go
 * picks the earlier of the next arrival and the next departure, moves the clock there with
 * Advance, and lets Arrive or Depart change the state. Advance must come first, because it charges
 * the elapsed time to the queue and the workers as they stood. Between events the observer sees
 * the state and may change the inputs, which are held by reference.
 */
#include "simulation/transport_model.h"

#include <algorithm>

#include "text/errors.h"

namespace greenhouse::simulation {
namespace {

/// Never below 0: a normal sample can fall under it.
float Drawn(float value) { return std::max(value, 0.0F); }

float PottingTime(const TransportInputs& inputs, RandomSource& random) {
  const PottingMachine& potting = inputs.Potting;
  const Sampling& switches = inputs.Switches;
  // Returns before a random number is drawn. Poisson has no such shortcut, even with a deviation
  // of 0.
  if (switches.Deterministic || (switches.Kind == Distribution::kNormal && potting.StdDev == 0))
    return potting.Mean;
  return Drawn(SampleValue(switches.Kind, potting.Mean, potting.StdDev, switches.Draws, random));
}

float RelocationTime(const TransportInputs& inputs, int j, RandomSource& random,
                     RunObserver& observer) {
  const float mean = inputs.Operation.RelocationMean[j];
  const float std_dev = inputs.Operation.RelocationStdDev[j];
  const Sampling& switches = inputs.Switches;
  if (switches.Deterministic || (switches.Kind == Distribution::kNormal && std_dev == 0))
    return mean;
  if (mean == 0) return 0;
  if (!switches.ShowsRelocationSamples)
    return Drawn(SampleValue(switches.Kind, mean, std_dev, switches.Draws, random));
  const Sample sample = MonteCarloSample(switches.Kind, mean, std_dev, switches.Draws, random);
  // The observer gets the sample as drawn; only the returned time is kept from falling below 0.
  observer.ShowSample(sample);
  return Drawn(sample.Result);
}

/// A run keeps the number of benches that it began with, so its reckoning survives any change.
class Run {
 public:
  Run(const TransportInputs& inputs, RandomSource& random, RunObserver& observer)
      : inputs_(inputs), random_(random), observer_(observer) {}

  std::optional<RunResults> Go();

 private:
  // Worked out on each call, since the count may change in mid-run. The clamp keeps it within the
  // workers array and leaves worker 1 always in use.
  int WorkersInUse() const { return std::clamp(inputs_.Work.Workers, 1, kMostWorkers); }
  void Potted();
  void Serve(int worker);
  void FollowClock();
  void TakeWaitingBenches();
  int NextDeparture() const;
  void Advance(float time);
  void Arrive();
  void Depart(int worker);
  RunResults Results() const;

  const TransportInputs& inputs_;
  RandomSource& random_;
  RunObserver& observer_;
  RunState state_;
};

void Run::Potted() {
  state_.LastPotting = PottingTime(inputs_, random_);
  state_.PottingSum += state_.LastPotting;
}

void Run::Serve(int worker) {
  WorkerState& w = state_.Workers[worker];
  w.Busy = true;
  // Benches are numbered from 1 in the order of service, and CycleTime derives row and place from
  // that number. The time is fixed here, so a later change of the inputs does not touch a bench
  // under way.
  state_.LastCycle = CycleTime(inputs_, ++state_.Served, random_, observer_);
  state_.CycleSum += state_.LastCycle;
  w.FreeAt = state_.Clock + state_.LastCycle;
}

void Run::FollowClock() {
  for (WorkerState& w : state_.Workers) {
    // Keeps an idle worker's next available time from lying in the past on the status display. A
    // busy worker's FreeAt is his departure time and must not move.
    if (!w.Busy) w.FreeAt = std::max(w.FreeAt, state_.Clock);
  }
}

/// Idle workers that came into use during the run.
void Run::TakeWaitingBenches() {
  // Arrive and Depart leave benches queued only while the workers in use are busy, so this acts
  // once the user has raised their number. These benches did wait, so TakenAtOnce is not raised.
  for (int w = 0; w < WorkersInUse() && state_.Queued > 0; ++w) {
    if (state_.Workers[w].Busy) continue;
    --state_.Queued;
    Serve(w);
  }
}

/// The busy worker who is free first, or -1 when the next bench arrives first. Of workers free at
/// the same moment, the highest-numbered goes first while benches still arrive, and the
/// lowest-numbered after that; a departure goes before an arrival at the same moment.
int Run::NextDeparture() const {
  const bool arriving = state_.Arrived < state_.Total;
  int chosen = -1;
  float earliest = arriving ? state_.NextArrival : 0;
  // Goes past the workers in use, so that one taken out in mid-run still finishes his bench.
  for (int w = 0; w < kMostWorkers; ++w) {
    const WorkerState& worker = state_.Workers[w];
    if (!worker.Busy) continue;
    const bool first = chosen < 0 && !arriving;
    // With the arrival and workers 1 and 2 all at 600, <= takes worker 1 and then worker 2. After
    // the last arrival the first busy worker is taken without a comparison, so the starting 0
    // never counts, and < keeps worker 1 on a tie.
    if (first || (arriving ? worker.FreeAt <= earliest : worker.FreeAt < earliest)) {
      chosen = w;
      earliest = worker.FreeAt;
    }
  }
  return chosen;
}

void Run::Advance(float time) {
  const float interval = std::max(time - state_.Clock, 0.0F);
  state_.Clock = std::max(time, state_.Clock);
  // Two benches waiting for 50 add 100, so the sum is the total waiting time of all benches.
  state_.QueueArea += static_cast<float>(state_.Queued) * interval;
  for (WorkerState& w : state_.Workers) {
    if (w.Busy) w.BusyTime += interval;
  }
}

void Run::Arrive() {
  ++state_.Arrived;
  // Draws a time with the last bench too. Together with the draw in Go that makes one per bench,
  // which is why Results divides the sum by Total.
  Potted();
  state_.NextArrival = state_.Clock + state_.LastPotting;
  for (int w = 0; w < WorkersInUse(); ++w) {
    if (state_.Workers[w].Busy) continue;
    ++state_.TakenAtOnce;
    Serve(w);
    return;
  }
  ++state_.Queued;
  state_.MostQueued = std::max(state_.MostQueued, state_.Queued);
}

void Run::Depart(int worker) {
  WorkerState& w = state_.Workers[worker];
  w.Busy = false;
  ++w.Done;
  ++state_.Departed;
  // A worker beyond the number in use takes no new bench; it stays queued for one who is in use.
  if (state_.Queued == 0 || worker >= WorkersInUse()) return;
  --state_.Queued;
  Serve(worker);
}

std::optional<RunResults> Run::Go() {
  state_.Total = BenchesToHandle(inputs_);
  state_.Arrived = 1;
  Potted();
  state_.Clock = state_.LastPotting;
  // The first draw serves twice: 300 puts the first bench at 300 and the second at 600.
  state_.NextArrival = state_.Clock + state_.LastPotting;
  state_.TakenAtOnce = 1;
  Serve(0);
  while (true) {
    FollowClock();
    if (!observer_.ShowStatus(state_)) return std::nullopt;
    TakeWaitingBenches();
    const int worker = NextDeparture();
    if (worker < 0 && state_.Arrived >= state_.Total) break;  // Every bench has departed.
    if (worker < 0) {
      Advance(state_.NextArrival);
      Arrive();
    } else {
      Advance(state_.Workers[worker].FreeAt);
      Depart(worker);
      // Leaving here keeps the final state from being shown twice, at the top of the loop and
      // again after it.
      if (state_.Queued == 0 && state_.Departed >= state_.Total) break;
    }
  }
  if (!observer_.ShowStatus(state_)) return std::nullopt;
  return Results();
}

float Ratio(float part, float whole) { return whole == 0 ? 0 : part / whole; }

RunResults Run::Results() const {
  const RunState& s = state_;
  RunResults results{.Final = s, .Workers = WorkersInUse(), .Listed = WorkersInUse()};
  for (int w = 0; w < kMostWorkers; ++w) {
    const WorkerState& worker = s.Workers[w];
    if (worker.Done == 0) continue;
    results.Listed = std::max(results.Listed, w + 1);
    results.PerWorker[w] = {.AverageOperation = worker.BusyTime / static_cast<float>(worker.Done),
                            .Utilisation = Ratio(worker.BusyTime * 100, s.Clock)};
  }
  const auto arrived = static_cast<float>(s.Arrived);
  results.NoWaitPercent = 100 * static_cast<float>(s.TakenAtOnce) / arrived;
  results.AverageWait = s.QueueArea / arrived;
  // A queue area of 600 with 10 arrived and 4 taken at once gives 60 per bench and 100 per bench
  // that queued. The test avoids a division by 0 when none queued.
  results.AverageWaitQueued =
      s.TakenAtOnce == s.Arrived ? 0 : s.QueueArea / static_cast<float>(s.Arrived - s.TakenAtOnce);
  results.AverageQueue = Ratio(s.QueueArea, s.Clock);
  results.MeanPotting = s.PottingSum / static_cast<float>(s.Total);
  results.MeanCycle = s.CycleSum / static_cast<float>(s.Total);
  if (results.MeanPotting > 0) {
    results.Balance =
        results.MeanCycle / (static_cast<float>(results.Workers) * results.MeanPotting);
  }
  return results;
}

}  // namespace

float CycleTime(const TransportInputs& inputs, int bench, RandomSource& random,
                RunObserver& observer) {
  std::array<float, kRelocations> relocation{};
  for (int j = 0; j < kRelocations; ++j)
    relocation[j] = RelocationTime(inputs, j, random, observer);

  const SectionLayout& layout = inputs.Layout;
  const WorkPlan& work = inputs.Work;
  const int per_row = std::max(layout.BenchesPerRow, 1);
  // With 10 per row and a width of 1.6, bench 1 has 9 x 1.6 = 14.4 of aisle, and bench 10 gives
  // place 0.
  const int place = bench % per_row;  // The last bench of a row has no aisle to travel.
  const float aisle = place > 0 ? static_cast<float>(per_row - place) * layout.BenchWidth : 0.0F;
  // At 10 per row, benches 1 to 10 belong to step 1 and 11 to 20 to step 2. The total stays fixed,
  // so a smaller row set in mid-run could lead past the last step; the clamp then holds the last
  // one.
  const int step = std::clamp((bench + per_row - 1) / per_row, 1, std::max(work.RowsToHandle, 1));
  const int row = std::clamp(work.Sequence[step - 1], 1, kMostRows);
  const float mainpath = layout.RowDistance[row - 1];

  const auto& speed = inputs.Operation.Speed;
  // The speeds are divisors and must not be 0. With the default data and relocations at their
  // means, bench 1 in row 1 takes about 281: 76.0 for the shed, 12.2 for the main path, 54.7 for
  // the aisle and 138 for relocation.
  return layout.ShedDistance / speed[kShedLoaded] + layout.ShedDistance / speed[kShedUnloaded] +
         mainpath / speed[kMainpathLoaded] + mainpath / speed[kMainpathUnloaded] +
         aisle / speed[kAisleLoaded] + aisle / speed[kAisleEmpty] + relocation[0] + relocation[1];
}

int BenchesToHandle(const TransportInputs& inputs) {
  const long benches = static_cast<long>(inputs.Layout.BenchesPerRow) * inputs.Work.RowsToHandle;
  if (benches > kMostBenches) {
    throw ValueError("Benches per row x rows to handle is above 32767: too many benches for a run");
  }
  if (benches < 1) throw ValueError("There is no bench to handle");
  return static_cast<int>(benches);
}

std::optional<RunResults> RunSimulation(const TransportInputs& inputs, RandomSource& random,
                                        RunObserver& observer) {
  return Run(inputs, random, observer).Go();
}

}  // namespace greenhouse::simulation
