// The transport of benches from the potting machine to their rows, as a next-event simulation with
// one first-come queue and up to ten workers. Times are in cmin (hundredths of a minute),
// distances in m and speeds in m/cmin.
#pragma once

#include <array>
#include <optional>

#include "simulation/monte_carlo.h"

namespace greenhouse::simulation {

inline constexpr int kMostRows = 80;
inline constexpr int kMostWorkers = 10;
inline constexpr int kMostBenches = 32767;

struct SectionLayout {
  float ShedDistance = 0;  ///< m
  int BenchLength = 0;     ///< m
  float BenchWidth = 0;    ///< m
  float AisleWidth = 0;    ///< m, between two rows
  int BenchesPerRow = 1;
  int RowCount = 1;
  std::array<float, kMostRows> RowDistance{};  ///< m, from the entrance of the main path
  std::array<int, kMostRows> RowBenches{};     ///< Kept and edited, but no part of a run.
};

struct PottingMachine {
  float Mean = 0;           ///< cmin between two benches
  float StdDev = 0;         ///< cmin
  float FailureChance = 0;  ///< Out of 1000. This and the repair times are no part of a run.
  float RepairMean = 0;     ///< cmin
  float RepairStdDev = 0;   ///< cmin
};

enum Leg {
  kShedLoaded,
  kShedUnloaded,
  kMainpathLoaded,
  kMainpathUnloaded,
  kAisleLoaded,
  kAisleEmpty
};

inline constexpr int kLegs = 6;
inline constexpr int kRelocations = 2;

struct OperationTimes {
  std::array<float, kLegs> Speed{};                    ///< m/cmin, by Leg
  std::array<float, kRelocations> RelocationMean{};    ///< cmin
  std::array<float, kRelocations> RelocationStdDev{};  ///< cmin
};

struct WorkPlan {
  int Workers = 1;
  int RowsToHandle = 1;
  std::array<int, kMostRows> Sequence{};  ///< The row handled at each step.
};

/// The switches that the model reads.
struct Sampling {
  bool Deterministic = false;
  Distribution Kind = Distribution::kNormal;
  int Draws = 1;  ///< For each random time.
  bool ShowsRelocationSamples = false;
};

/// What a run reads. The caller may change it at every status; the run goes on with what it holds
/// then, but for the number of benches.
struct TransportInputs {
  SectionLayout Layout;
  PottingMachine Potting;
  OperationTimes Operation;
  WorkPlan Work;
  Sampling Switches;
};

struct WorkerState {
  float FreeAt = 0;  ///< cmin: when the bench in hand is done, or the clock while idle
  bool Busy = false;
  int Done = 0;
  float BusyTime = 0;  ///< cmin

  /// Whether the worker has carried a bench in this run, or is carrying one.
  bool TookPart() const { return Busy || Done > 0; }
};

struct RunState {
  int Total = 0;  ///< Benches to handle.
  float Clock = 0;
  float NextArrival = 0;
  float LastPotting = 0;
  float LastCycle = 0;
  int Arrived = 0;
  int Served = 0;  ///< Benches taken by a worker.
  int Departed = 0;
  int Queued = 0;
  int MostQueued = 0;
  int TakenAtOnce = 0;  ///< Benches that a worker took on arrival.
  float QueueArea = 0;  ///< Bench cmin: the time integral of the queue length
  float PottingSum = 0;
  float CycleSum = 0;
  std::array<WorkerState, kMostWorkers> Workers{};
};

struct WorkerResult {
  float AverageOperation = 0;  ///< cmin per bench: travel, relocation and waiting
  float Utilisation = 0;       ///< % of the elapsed time
};

struct RunResults {
  RunState Final;
  int Workers = 0;  ///< In use at the end.
  /// Workers 1 to this have results: those in use at the end, and any taken out of use in mid-run
  /// after carrying a bench.
  int Listed = 0;
  std::array<WorkerResult, kMostWorkers> PerWorker{};
  float NoWaitPercent = 0;
  float AverageWait = 0;        ///< cmin, over all benches
  float AverageWaitQueued = 0;  ///< cmin, over the benches that entered the queue
  float AverageQueue = 0;       ///< benches
  float MeanPotting = 0;        ///< cmin
  float MeanCycle = 0;          ///< cmin
  std::optional<float>
      Balance;  ///< Mean cycle / workers / mean potting; none without potting time.
};

/// What a run shows as it goes, and the user's say in it.
class RunObserver {
 public:
  virtual ~RunObserver() = default;

  /// After every event and once at the end. False abandons the run.
  virtual bool ShowStatus(const RunState& state) = 0;

  /// A relocation time drawn while the switches ask to see each one.
  virtual void ShowSample(const Sample& sample) = 0;
};

/// The cycle of the bench that is `bench`-th to be served: shed, main path and aisle, each once
/// loaded and once unloaded, and both relocations.
float CycleTime(const TransportInputs& inputs, int bench, RandomSource& random,
                RunObserver& observer);

/// Throws a ValueError when the inputs give more benches than a run can count.
int BenchesToHandle(const TransportInputs& inputs);

/// Nothing when the user abandons the run.
std::optional<RunResults> RunSimulation(const TransportInputs& inputs, RandomSource& random,
                                        RunObserver& observer);

}  // namespace greenhouse::simulation
