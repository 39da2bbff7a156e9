#include <benchmark/benchmark.h>

#include "heat_vent/main_menu.h"
#include "support/test_pc.h"

namespace greenhouse::heat_vent {
namespace {

// From the start through all nine pages of a Run, with its report and series files, to Quit.
void WholeRunWithItsFiles(benchmark::State& state) {
  for (auto _ : state) {
    TestPc pc;
    const auto status = pc.Run(
        RunThermvex, " 2\n{PgDn}{PgDn}{PgDn}{PgDn}\n\n\n\n{PgDn}{PgDn}{PgDn}{PgDn}{PgDn}7\n");
    if (status != 0) state.SkipWithError("The program did not end well");
  }
}
BENCHMARK(WholeRunWithItsFiles)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace greenhouse::heat_vent
