/*
 * Times a whole search for the optimum bench size, screen output included, with its keys typed
 * beforehand into a new console for each pass.
 */
#include <benchmark/benchmark.h>

#include "layout_sizing/bench_tool.h"
#include "support/scripted_console.h"

namespace greenhouse::layout_sizing {
namespace {

void BenchSearchWithDisplay(benchmark::State& state) {
  LayoutData data;
  SetLayoutDefaults(data);
  for (auto _ : state) {
    ScriptedConsole console("\n\n\n\n\n  1\n{Esc}");
    FindOptimumBenchSize(console, data);
  }
}
BENCHMARK(BenchSearchWithDisplay)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace greenhouse::layout_sizing
