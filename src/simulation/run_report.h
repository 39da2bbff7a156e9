// The texts of a run: the status after each event, as a box on the screen or as a block for the
// printer and the trace file, and the results.
#pragma once

#include <string>
#include <vector>

#include "simulation/transport_model.h"

namespace greenhouse::simulation {

using ReportLines = std::vector<std::string>;

/// Workers 1 to 4, whatever the number in use; those beyond it show 0 unless they took part.
ReportLines StatusBox(const RunState& state, int workers);
ReportLines StatusBlock(const RunState& state, int workers);

/// The rows of result page 1 from its first row, blank lines included.
ReportLines ResultSummary(const RunResults& results);

ReportLines WorkerHeadings();
ReportLines WorkerLines(const RunResults& results);
ReportLines QueueTable(const RunResults& results);

/// "undefined" when there was no potting time.
std::string BalanceText(const RunResults& results, std::string_view mask);

/// Both pages, as the trace file keeps them.
ReportLines TraceResults(const RunResults& results);

}  // namespace greenhouse::simulation
