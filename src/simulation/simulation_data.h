// Everything that the transport simulation remembers while it runs.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "platform/graphics.h"
#include "simulation/transport_model.h"
#include "text/limits.h"

namespace greenhouse::simulation {

inline constexpr std::string_view kLayoutFileName = "sim_lay.dft";
inline constexpr std::string_view kTimeDataFileName = "sim_dev.dft";
inline constexpr std::string_view kSequenceFileName = "sim_seq.dft";

// Typed and read alike, but that a count is typed whole, while the files round it.
inline constexpr Limits kBenchLength = WholeNumber(0, kMostBenches);
inline constexpr Limits kBenchCount = WholeNumber(1, kMostBenches);
inline constexpr Limits kRowBenchCount = WholeNumber(0, kMostBenches);
inline constexpr Limits kRowCount = WholeNumber(1, kMostRows);
inline constexpr Limits kRowNumber = WholeNumber(1, kMostRows);
inline constexpr Limits kWorkerCount = WholeNumber(1, kMostWorkers);
inline constexpr Limits kChance = Between(0, 1000);
inline constexpr Limits kDrawCount = WholeNumber(1, kMostBenches);
inline constexpr Limits kDistributionSwitch = WholeNumber(1, 2);

/// The data file keeps four decimals, so a slower speed would come back from it as 0.
inline constexpr Limits kSpeed = Between(0.0001F, kLargestValue);

/// The four switches of the utility menu, as typed.
struct RunSwitches {
  float Mode = 1;          ///< 2 deterministic, any other value stochastic
  float Output = 1;        ///< 1 screen, 2 printer, 3 file; any other value shows nothing
  float Distribution = 2;  ///< 1 Poisson, 2 normal
  float Stepping = 2;      ///< 1 step by step, any other value non-stop

  bool Deterministic() const { return Mode == 2; }
  bool StepByStep() const { return Stepping == 1; }
};

enum class OutputTarget { kScreen, kPrinter, kFile, kNone };

struct SimulationData {
  SectionLayout Layout;
  PottingMachine Potting;
  OperationTimes Operation;
  WorkPlan Work;
  RunSwitches Switches;
  int Trials = 10;            ///< Draws for each random time.
  bool ShowsSamples = false;  ///< Set by the generator test: every relocation time is shown.
  GraphicsMode GraphMode = GraphicsMode::kSixteenColour;

  OutputTarget OutputTo() const;
  TransportInputs ForRun() const;
};

/// Leaves the per-row data and the work sequence as they are.
void SetSimulationDefaults(SimulationData& data);

/// Every row from `first_row` on holds the layout's benches per row, and lies in the middle of its
/// group of four rows.
void RecomputeRowDefaults(SectionLayout& layout, int first_row = 1);

/// Rows that it adds get their defaults.
void SetRowCount(SectionLayout& layout, int count);

/// A step that it adds handles the row of its own number.
void SetStepCount(WorkPlan& work, int count);

}  // namespace greenhouse::simulation
