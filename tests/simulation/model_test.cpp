#include <gmock/gmock.h>

#include <numeric>
#include <vector>

#include "simulation/run_report.h"
#include "simulation/simulation_data.h"
#include "simulation/transport_model.h"
#include "text/errors.h"

namespace greenhouse::simulation {
namespace {

/// Keeps every status, and can change the inputs at a given one.
class Recorder : public RunObserver {
 public:
  bool ShowStatus(const RunState& state) override {
    States.push_back(state);
    if (OnStatus) OnStatus(static_cast<int>(States.size()));
    return States.size() != AbandonAt;
  }
  void ShowSample(const Sample& sample) override { Samples.push_back(sample); }

  std::vector<RunState> States;
  std::vector<Sample> Samples;
  std::size_t AbandonAt = 0;
  std::function<void(int count)> OnStatus;
};

TransportInputs BuiltIn() {
  SimulationData data;
  SetSimulationDefaults(data);
  RecomputeRowDefaults(data.Layout);
  data.Work.Sequence.fill(1);
  return data.ForRun();
}

/// Every leg at 1 m/cmin, so that a cycle is twice the distances plus the relocations.
TransportInputs UnitSpeeds() {
  TransportInputs inputs = BuiltIn();
  inputs.Switches.Deterministic = true;
  inputs.Operation.Speed.fill(1);
  inputs.Operation.RelocationMean = {0, 0};
  inputs.Layout.ShedDistance = 0;
  inputs.Layout.RowDistance.fill(0);
  return inputs;
}

RunResults Simulate(const TransportInputs& inputs, std::uint32_t seed = 1) {
  RandomSource random(seed);
  Recorder recorder;
  const std::optional<RunResults> results = RunSimulation(inputs, random, recorder);
  EXPECT_TRUE(results.has_value());
  return *results;
}

TEST(Simulation, AgreesWithAQueueWorkedByHand) {
  // Two rows of two benches at 1 m and 3 m, one worker, a bench every 2 cmin. The cycles are
  // 2 shed + 2 mainpath + 2 aisle + 1 relocation: 7, 5, 11 and 9. Benches arrive at 2, 4, 6 and
  // 8; the worker finishes at 9, 14, 25 and 34, so the queue holds 1, 2, 3, 3, 2 and 1 benches
  // over 2, 2, 1, 5 and 11 cmin.
  TransportInputs inputs = UnitSpeeds();
  inputs.Layout = {.ShedDistance = 1, .BenchWidth = 1, .BenchesPerRow = 2, .RowCount = 2};
  inputs.Layout.RowDistance = {1, 3};
  inputs.Operation.RelocationMean = {1, 0};
  inputs.Potting.Mean = 2;
  inputs.Work = {.Workers = 1, .RowsToHandle = 2, .Sequence = {1, 2}};

  const RunResults results = Simulate(inputs);
  EXPECT_FLOAT_EQ(results.Final.Clock, 34);
  EXPECT_EQ(results.Final.MostQueued, 3);
  EXPECT_EQ(results.Final.TakenAtOnce, 1);
  EXPECT_FLOAT_EQ(results.Final.QueueArea, 30);
  EXPECT_FLOAT_EQ(results.PerWorker[0].AverageOperation, 8);
  EXPECT_NEAR(results.PerWorker[0].Utilisation, 3200.0 / 34, 1e-4);
  EXPECT_FLOAT_EQ(results.NoWaitPercent, 25);
  EXPECT_FLOAT_EQ(results.AverageWait, 7.5);
  EXPECT_FLOAT_EQ(results.AverageWaitQueued, 10);
  EXPECT_NEAR(results.AverageQueue, 30.0 / 34, 1e-6);
  EXPECT_FLOAT_EQ(results.MeanPotting, 2);
  EXPECT_FLOAT_EQ(results.MeanCycle, 8);
  EXPECT_FLOAT_EQ(results.Balance.value_or(0), 4);
}

TEST(Simulation, ABenchFromTheQueueTravelsToItsOwnPlace) {
  // Eight rows of ten benches, half of them at 3.2 m and half at 9.6 m: the mean cycle is
  // (40 + 2 x 6.4 + 2 x 7.2) / .5263 + 138 whether the benches wait or not.
  TransportInputs inputs = BuiltIn();
  inputs.Switches.Deterministic = true;
  inputs.Potting.Mean = 50;
  inputs.Work.RowsToHandle = 8;
  for (int step = 0; step < 8; ++step) inputs.Work.Sequence[step] = step + 1;
  for (const int workers : {1, 8}) {
    inputs.Work.Workers = workers;
    EXPECT_NEAR(Simulate(inputs).MeanCycle, 67.2 / 0.5263 + 138, 0.01) << workers;
  }
}

TEST(Simulation, WorkerOneDoesEveryBenchWhenTheMachineIsSlower) {
  TransportInputs inputs = BuiltIn();
  inputs.Switches.Deterministic = true;
  const RunResults results = Simulate(inputs);
  EXPECT_EQ(results.Final.Workers[0].Done, 10);
  EXPECT_EQ(results.Final.Workers[1].Done, 0);
  EXPECT_EQ(results.PerWorker[1].Utilisation, 0);
  EXPECT_FLOAT_EQ(results.NoWaitPercent, 100);
  EXPECT_EQ(results.AverageWait, 0);
  // The tenth bench arrives at 3000 and has no aisle to travel.
  EXPECT_NEAR(results.Final.Clock, 3000 + 46.4 / 0.5263 + 138, 0.01);
  EXPECT_NEAR(results.MeanCycle, 60.8 / 0.5263 + 138, 0.01);
}

TEST(Simulation, ADepartureGoesFirstAndTheHigherWorkerFirstOfTwo) {
  // Benches every 5 cmin; the first takes 10 + 2 x 2.5 cmin, the second 10, so both workers are
  // free at 20, when the fourth bench arrives.
  TransportInputs inputs = UnitSpeeds();
  inputs.Layout.BenchesPerRow = 2;
  inputs.Layout.BenchWidth = 2.5F;
  inputs.Operation.RelocationMean = {10, 0};
  inputs.Potting.Mean = 5;
  inputs.Work = {.Workers = 2, .RowsToHandle = 2, .Sequence = {1, 1}};
  RandomSource random(1);
  Recorder recorder;
  ASSERT_TRUE(RunSimulation(inputs, random, recorder));

  const auto first_departure = std::ranges::find_if(
      recorder.States, [](const RunState& state) { return state.Departed == 1; });
  ASSERT_NE(first_departure, recorder.States.end());
  EXPECT_FLOAT_EQ(first_departure->Clock, 20);
  EXPECT_EQ(first_departure->Workers[1].Done, 1);
  EXPECT_EQ(first_departure->Arrived, 3);
  const RunState& next = *(first_departure + 1);
  EXPECT_FLOAT_EQ(next.Clock, 20);
  EXPECT_EQ(next.Workers[0].Done, 1);
  EXPECT_EQ(next.Arrived, 3);
  EXPECT_EQ(recorder.States.back().MostQueued, 1);
  EXPECT_EQ(recorder.States.back().TakenAtOnce, 3);
}

TEST(Simulation, EveryBenchDepartsOnceWhateverTheDraws) {
  TransportInputs inputs = BuiltIn();
  inputs.Layout.BenchesPerRow = 25;
  inputs.Work.RowsToHandle = 4;
  inputs.Potting = {.Mean = 60, .StdDev = 30};
  for (const Distribution kind : {Distribution::kPoisson, Distribution::kNormal}) {
    for (int workers = 1; workers <= kMostWorkers; workers += 3) {
      inputs.Switches.Kind = kind;
      inputs.Work.Workers = workers;
      const RunResults results = Simulate(inputs, 7 + workers);
      const RunState& s = results.Final;
      int done = 0;
      float busy = 0;
      for (const WorkerState& worker : s.Workers) {
        done += worker.Done;
        busy += worker.BusyTime;
      }
      EXPECT_EQ(done, 100);
      EXPECT_EQ(s.Departed, 100);
      EXPECT_EQ(s.Queued, 0);
      EXPECT_NEAR(busy, s.CycleSum, s.CycleSum * 1e-5);
    }
  }
}

TEST(Simulation, GoesOnWithDataChangedInMidRun) {
  TransportInputs inputs = BuiltIn();
  inputs.Potting.Mean = 20;
  inputs.Work.Workers = 10;
  inputs.Layout.BenchesPerRow = 30;
  RandomSource random(3);
  Recorder recorder;
  recorder.OnStatus = [&](int count) {
    if (count == 15) inputs.Work.Workers = 1;
    if (count == 40) inputs.Layout.BenchesPerRow = 2;
    if (count == 45) inputs.Work.Workers = 6;
  };
  const std::optional<RunResults> results = RunSimulation(inputs, random, recorder);
  ASSERT_TRUE(results);
  EXPECT_EQ(results->Final.Total, 30);
  EXPECT_EQ(results->Final.Departed, 30);
  EXPECT_EQ(results->Workers, 6);
}

TEST(Simulation, AWorkerTakenOutWhileCarryingFinishesHisBenchAndIsCounted) {
  // Four benches, one every 4 cmin, each taking 10; two workers, and worker 2 is taken out at the
  // second status (clock 8), while he carries bench 2 until 18. Bench 3 (12) waits for worker 1
  // (free at 14), bench 4 (16) for worker 1 again (free at 24): he ends at 34. The queue holds one
  // bench over 12-14 and 16-24.
  TransportInputs inputs = UnitSpeeds();
  inputs.Layout.BenchesPerRow = 1;
  inputs.Operation.RelocationMean = {10, 0};
  inputs.Potting.Mean = 4;
  inputs.Work = {.Workers = 2, .RowsToHandle = 4, .Sequence = {1, 1, 1, 1}};
  RandomSource random(1);
  Recorder recorder;
  recorder.OnStatus = [&](int count) {
    if (count == 2) inputs.Work.Workers = 1;
  };
  const std::optional<RunResults> results = RunSimulation(inputs, random, recorder);
  ASSERT_TRUE(results);

  const RunState& at_12 = recorder.States[2];
  ASSERT_FLOAT_EQ(at_12.Clock, 12);
  EXPECT_EQ(StatusBox(at_12, 1)[11],
            "║ STATUS of the worker           ║      1          1          0         0   ║");
  const RunState& at_18 = recorder.States[5];
  ASSERT_FLOAT_EQ(at_18.Clock, 18);
  EXPECT_EQ(StatusBox(at_18, 1)[13],
            "║ No. of bch done by worker      ║      1          1          0         0   ║");

  EXPECT_EQ(results->Final.Workers[0].Done, 3);
  EXPECT_EQ(results->Final.Workers[1].Done, 1);
  EXPECT_FLOAT_EQ(results->Final.Clock, 34);
  EXPECT_FLOAT_EQ(results->Final.QueueArea, 10);
  EXPECT_FLOAT_EQ(results->AverageWaitQueued, 5);
  EXPECT_FLOAT_EQ(results->MeanCycle, 10);
  EXPECT_FLOAT_EQ(results->Balance.value_or(0), 2.5);  // 10 / (1 worker x 4)
  EXPECT_EQ(WorkerLines(*results),
            (ReportLines{"    1                3           88.235          10.000         ",
                         "    2                1           29.412          10.000         "}));
}

TEST(Simulation, AbandonedRunHasNoResults) {
  RandomSource random(1);
  Recorder recorder;
  recorder.AbandonAt = 3;
  EXPECT_FALSE(RunSimulation(BuiltIn(), random, recorder));
  EXPECT_EQ(recorder.States.size(), 3);
}

TEST(Simulation, ShowsEachRelocationSampleWhenAsked) {
  TransportInputs inputs = BuiltIn();
  inputs.Switches.ShowsRelocationSamples = true;
  inputs.Operation.RelocationStdDev = {10, 0};
  RandomSource random(1);
  Recorder recorder;
  ASSERT_TRUE(RunSimulation(inputs, random, recorder));
  EXPECT_EQ(recorder.Samples.size(), 10);  // The second relocation has a fixed time.
}

TEST(Simulation, NoSampledTimeIsBelowZero) {
  // A normal table with a wide spread counts few draws, and its sample falls far below the mean.
  TransportInputs inputs = UnitSpeeds();
  inputs.Switches.Deterministic = false;
  inputs.Layout.BenchesPerRow = 1;
  inputs.Operation.RelocationMean = {1, 0};
  inputs.Operation.RelocationStdDev = {20, 0};
  RandomSource random(5);
  Recorder recorder;
  int zeros = 0;
  for (int bench = 1; bench <= 200; ++bench) {
    const float cycle = CycleTime(inputs, bench, random, recorder);
    EXPECT_GE(cycle, 0);
    zeros += cycle == 0 ? 1 : 0;
  }
  EXPECT_GT(zeros, 0);
}

TEST(Simulation, RefusesMoreBenchesThanARunCanCount) {
  TransportInputs inputs = BuiltIn();
  inputs.Layout.BenchesPerRow = 410;
  inputs.Work.RowsToHandle = 80;
  EXPECT_THROW(BenchesToHandle(inputs), ValueError);
  inputs.Layout.BenchesPerRow = 409;
  EXPECT_EQ(BenchesToHandle(inputs), 32720);
}

TEST(SimulationData, RowsLieInTheMiddleOfTheirGroupOfFour) {
  SimulationData data;
  SetSimulationDefaults(data);
  RecomputeRowDefaults(data.Layout);
  const SectionLayout& layout = data.Layout;
  EXPECT_FLOAT_EQ(layout.RowDistance[0], 3.2F);
  EXPECT_FLOAT_EQ(layout.RowDistance[3], 3.2F);
  EXPECT_FLOAT_EQ(layout.RowDistance[4], 9.6F);
  EXPECT_FLOAT_EQ(layout.RowDistance[39], 60.8F);
  EXPECT_EQ(layout.RowBenches[39], 10);
}

TEST(SimulationData, AddedRowsGetTheirDefaultsAndOthersKeepTheirs) {
  SimulationData data;
  SetSimulationDefaults(data);
  data.Layout.RowCount = 2;
  data.Layout.RowDistance = {7, 8};
  SetRowCount(data.Layout, 5);
  EXPECT_EQ(data.Layout.RowDistance[1], 8);
  EXPECT_FLOAT_EQ(data.Layout.RowDistance[2], 3.2F);
  EXPECT_FLOAT_EQ(data.Layout.RowDistance[4], 9.6F);
  EXPECT_EQ(data.Layout.RowBenches[4], 10);
}

}  // namespace
}  // namespace greenhouse::simulation
