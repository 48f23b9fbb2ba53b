// Drawing level 1-2 with warm textures, headless (SDL's software renderer at 1280 x 720):
// its time and its heap allocations per frame.
//
//   BM_Draw_Level12             a frame in the middle of the level (the girl on the recorded
//                               route of tests/e2e/replays/1-2.replay, 600 steps in).
//   BM_Draw_Level12_WinScreens  a frame of the win sequence, the win screens up (step 1900
//                               of the route, after she reached the exit at 1677): it must
//                               cost what a frame of play costs, not a stack of screens.
//
// "allocs" is heap allocations per drawn frame (0 is the goal: drawing a steady frame
// allocates nothing); "sprites" the sprites drawn.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/game_setup.h"
#include "bench/alloc_count.h"
#include "engine/core/runtime.h"
#include "engine/input/recording.h"
#include "engine/render/renderer.h"
#include "engine/render/screenshot.h"
#include "engine/store/store.h"

namespace {

constexpr int kLevel = 6;  // level 1-2
const char* const kRoute = DREAMHOP_DATA_DIR "/../tests/e2e/replays/1-2.replay";

[[noreturn]] void fail(const std::string& why) {
  std::fprintf(stderr, "draw bench: %s\n", why.c_str());
  std::exit(1);
}

// Level 1-2 played along the route for `steps` frame steps.
struct PlayedLevel {
  explicit PlayedLevel(std::size_t steps) {
    eng::Recording route;
    std::string error;
    if (!eng::readRecording(kRoute, route, error)) fail(error);
    parts.log.setQuiet(true);
    parts.buildData(DREAMHOP_DATA_DIR);
    parts.buildRuntime(std::make_unique<eng::Store>(), true);
    parts.runtime->screen() = eng::Screen{1280, 720};
    if (!parts.store->replaceAll(route.store)) fail("the route's store does not load");
    parts.runtime->random().reseed(route.seed);
    if (!parts.runtime->loadSceneNow(kLevel, error)) fail(error);
    if (steps > route.frames.size()) fail("the route is shorter than that");
    for (std::size_t i = 0; i < steps; ++i) {
      parts.runtime->input().beginStep(route.frames[i]);
      parts.runtime->step();
    }
    if (parts.runtime->scene().buildIndex() != kLevel) fail("the route left the level before the frame drawn");
  }
  app::GameParts parts;
};

void drawFrames(benchmark::State& state, std::size_t steps) {
  PlayedLevel level(steps);
  eng::SoftwareCanvas canvas(1280, 720, &level.parts.log);
  if (!canvas.ok()) {
    state.SkipWithError(canvas.error().c_str());
    return;
  }
  // Warm: every texture rasterised, every buffer grown.
  for (int i = 0; i < 3; ++i) canvas.draw(level.parts.runtime->scene());
  const std::uint64_t before = bench::allocations();
  for (auto _ : state) canvas.draw(level.parts.runtime->scene());
  const double allocs = static_cast<double>(bench::allocations() - before);
  state.counters["allocs"] = benchmark::Counter(allocs, benchmark::Counter::kAvgIterations);
  state.counters["sprites"] = canvas.renderer().stats().sprites;
}

void BM_Draw_Level12(benchmark::State& state) { drawFrames(state, 600); }
BENCHMARK(BM_Draw_Level12)->Unit(benchmark::kMillisecond);

void BM_Draw_Level12_WinScreens(benchmark::State& state) { drawFrames(state, 1900); }
BENCHMARK(BM_Draw_Level12_WinScreens)->Unit(benchmark::kMillisecond);

}  // namespace
