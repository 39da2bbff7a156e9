// The analysis as the user runs it: the search with its progress screen, the tables at its stops
// and the result report.
#pragma once

#include "economics/evaluation.h"
#include "platform/pc.h"

namespace greenhouse::economics {

/// Writes the report when the search ends, is stopped by a key, or left at a table. A value that
/// prevents the analysis is named before anything is written.
void RunEconomicAnalysis(Pc& pc, const Evaluation& evaluation);

}  // namespace greenhouse::economics
