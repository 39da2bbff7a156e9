// How soon a program shows its first screen on a terminal that answers no query, and how much
// memory it holds by then.
#include <benchmark/benchmark.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "support/scratch_folder.h"

namespace greenhouse {
namespace {

/// Reads what the program sends until `text` has come, or a second has passed.
bool AwaitText(int terminal, const std::string& text) {
  std::string received;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
  while (std::chrono::steady_clock::now() < deadline) {
    pollfd ready{.fd = terminal, .events = POLLIN};
    // One poll lasts ten milliseconds at the most, so the deadline is looked at again even while
    // the program is silent.
    if (poll(&ready, 1, 10) <= 0) continue;
    char buffer[4096];
    const ssize_t count = read(terminal, buffer, sizeof buffer);
    // Once the child has ended and its side of the terminal is closed, read fails or gives
    // nothing, and the wait ends here instead of lasting out the second.
    if (count <= 0) return false;
    received.append(buffer, static_cast<size_t>(count));
    // The search covers all that has come so far, because one read may end in the middle of the
    // text.
    if (received.find(text) != std::string::npos) return true;
  }
  return false;
}

/// Starts `program` in a folder of the starter files, on an 80 x 25 terminal.
void FirstScreen(benchmark::State& state, const char* program, const char* text) {
  const ScratchFolder folder;
  std::filesystem::copy(STARTER_FOLDER, folder.Path());
  const std::string path = std::string(PROGRAM_FOLDER) + "/" + program;
  long most_resident_kb = 0;
  for (auto _ : state) {
    int terminal = -1;
    winsize size{.ws_row = 25, .ws_col = 80};
    // Both processes go on from here: the child, where the result is 0, has the new terminal as
    // its input and output, and the parent holds the other end.
    const pid_t child = forkpty(&terminal, nullptr, nullptr, &size);
    if (child == 0) {
      if (chdir(folder.Path().c_str()) == 0) {
        setenv("TERM", "xterm-256color", 1);
        execl(path.c_str(), program, nullptr);
      }
      // Reached only where chdir or execl fails. _exit ends the child without running the exit
      // handlers or flushing the buffers copied from the benchmark.
      _exit(127);
    }
    if (!AwaitText(terminal, text)) state.SkipWithError("The first screen did not come");
    state.PauseTiming();
    kill(child, SIGKILL);
    rusage usage{};
    // The kill comes first, as this call blocks until the child ends. It reaps the child and gives
    // the peak memory of that child alone.
    wait4(child, nullptr, 0, &usage);
    most_resident_kb = std::max(most_resident_kb, usage.ru_maxrss);
    close(terminal);
    state.ResumeTiming();
  }
  // Linux gives ru_maxrss in kilobytes, so a peak of 20480 shows as 20.
  state.counters["resident_MB"] = static_cast<double>(most_resident_kb) / 1024;
}
// Real time, because the work is done in the child, and the benchmark's own processor time does
// not include it.
BENCHMARK_CAPTURE(FirstScreen, varn_l1, "varn_l1", "LAYOUT")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(FirstScreen, varn_d2, "varn_d2", "DEVICE")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(FirstScreen, varn_l2, "varn_l2", "LAYOUT")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(FirstScreen, varn_s2, "varn_s2", "SIMULATION")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(FirstScreen, varn_o, "varn_o", "OPTIMIZATION")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(FirstScreen, thermvex, "thermvex", "THERMVEX")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(FirstScreen, lumagrow, "lumagrow", "YIELDING")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(FirstScreen, odre, "odre", "Odrevia")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(FirstScreen, palix, "palix", "P  A  L  I  X")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(FirstScreen, spl_d1, "spl_d1", "DEVICE")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(FirstScreen, odrecpy, "odrecpy", "Odrevia")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(FirstScreen, greenhouse, "greenhouse", "greenhouse>")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace greenhouse
