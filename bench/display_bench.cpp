/*
 * Times how a filled screen becomes terminal output: coloured text painted as a frame, and layout
 * pictures turned into a string by each of three encoders that share one signature. The screen is
 * filled once, before the timed loop, so only composing, rendering and encoding count.
 */
#include <benchmark/benchmark.h>

#include "common/layout_pictures.h"
#include "platform/terminal/frame_painter.h"
#include "platform/terminal/picture_protocols.h"
#include "support/scripted_console.h"

namespace greenhouse {
namespace {

void FullTextRepaint(benchmark::State& state) {
  Screen screen;
  for (int i = 0; i < 200; ++i) {
    screen.SetColour(i % 16, i % 8);
    screen.Print("text ═══█ ");
  }
  for (auto _ : state) {
    // A new painter in each pass carries nothing over from the pass before, so no pass gains from
    // an earlier one.
    benchmark::DoNotOptimize(FramePainter(ColourDepth::kTrue).Paint(ComposeFrame(screen, 80, 25)));
  }
}
BENCHMARK(FullTextRepaint)->Unit(benchmark::kMillisecond);

void FullPicture(benchmark::State& state, std::string (*encode)(const Screen&)) {
  ScriptedConsole console;
  DrawLayoutTypePictures(console, {.Monochrome = true});
  for (auto _ : state) benchmark::DoNotOptimize(encode(console));
}

std::string Kitty(const Screen& screen) { return EncodeKitty(RenderPicture(screen, 1440)); }
std::string Sixel(const Screen& screen) { return EncodeSixel(RenderPicture(screen, 1000)); }
std::string Braille(const Screen& screen) {
  return FramePainter(ColourDepth::kTrue).Paint(ComposeFrame(screen, 200, 50));
}
BENCHMARK_CAPTURE(FullPicture, kitty, Kitty)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FullPicture, sixel, Sixel)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FullPicture, braille, Braille)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace greenhouse
