// The linear model that the production scheduling program hands to its solver, "aft_sort.dat",
// and the solver's answer, "aft_ilp.dat".
#pragma once

#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "platform/folder.h"
#include "text/decimal.h"
#include "text/limits.h"

namespace greenhouse {

inline constexpr std::string_view kReducedModelFile = "aft_sort.dat";
inline constexpr std::string_view kSolutionFile = "aft_ilp.dat";
inline constexpr int kMostVariables = 10;

/// Any single-precision figure: a capacity or a return may pass the largest value typed.
inline constexpr Limits kModelFigure =
    Between(-std::numeric_limits<float>::max(), std::numeric_limits<float>::max());

enum class Technique { kLinear, kInteger };
enum class RowSense { kAtMost, kAtLeast, kEqual };

/// Numbers as the file writes them, in double precision.
struct ModelRow {
  std::vector<double> Coefficients;
  double Limit = 0;  ///< The right-hand side.
  RowSense Sense = RowSense::kAtMost;
};

/// Every variable is at least 0. The rows come in the order of their senses: at most, at least,
/// equal.
struct ReducedModel {
  Technique Method = Technique::kLinear;
  bool Maximise = true;
  int VariableCount = 0;
  std::vector<ModelRow> Rows;
  std::vector<double> Objective;
  /// The figures exactly as the file writes them, where the model was read from one: each row's
  /// coefficients and limit in turn, then the objective. Empty for a model made in memory, whose
  /// doubles then stand for their shortest decimals.
  std::vector<Decimal> Figures;
};

std::string ReducedModelText(const ReducedModel& model);

/// Refuses a model whose head lines disagree with its rows, or that has more than ten variables.
ReducedModel ReadReducedModel(const Folder& folder);

/// Either quantities, or the reason why there are none.
struct SolverAnswer {
  std::vector<double> Values;
  std::string Failure;  ///< Holds "NOT" when there is no solution.

  bool Solved() const { return Failure.empty(); }
};

std::string SolutionText(const SolverAnswer& answer);
SolverAnswer ReadSolution(const Folder& folder);

}  // namespace greenhouse
