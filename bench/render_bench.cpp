// Rendering cost of the fixture scene with the software renderer at 1280 x 720: a frame
// with warm caches (what each frame of play costs) and a first frame (rasterising the SVGs).
#include <benchmark/benchmark.h>

#include <SDL.h>

#include "engine/audio/audio_system.h"
#include "engine/core/class_registry.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/services.h"
#include "engine/data/file_resources.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/render/screenshot.h"
#include "engine/store/store.h"
#include "tests/engine/render_fixture.h"

namespace {

// Stands in for the services the runtime is built with; it refuses every URL, so a run opens
// nothing outside.
class NoServices : public eng::Services {
 public:
  bool openUrl(const std::string&) override { return false; }
};

// Members are built in the order written, so the runtime comes last, after everything it is
// handed, and is destroyed first. The constructor body runs once all of them exist, which is why
// it can fill the scene there.
struct FixtureGame {
  FixtureGame() { render_fixture::build(runtime.scene(), resources, testData); }
  eng::Log log;
  eng::ClassRegistry registry;
  eng::Input input;
  eng::Store store;
  eng::AudioSystem audio{true};
  eng::FileResources resources{DREAMHOP_DATA_DIR, registry, log};
  eng::FileResources testData{render_fixture::fixtureDataDir(), registry, log};
  NoServices services;
  eng::Runtime runtime{input, store, audio, resources, services, registry, log};
};

void BM_RenderFixture(benchmark::State& state) {
  FixtureGame game;
  eng::SoftwareCanvas canvas(1280, 720);
  if (!canvas.ok()) {
    state.SkipWithError(canvas.error().c_str());
    return;
  }
  canvas.draw(game.runtime.scene());  // rasterise once
  for (auto _ : state) {
    canvas.draw(game.runtime.scene());
    // Keeps the compiler from dropping the drawing as work whose result nobody reads.
    benchmark::DoNotOptimize(canvas.surface()->pixels);
  }
  state.counters["sprites"] = canvas.renderer().stats().sprites;
  state.counters["gui"] = canvas.renderer().stats().gui;
}
BENCHMARK(BM_RenderFixture)->Unit(benchmark::kMillisecond);

void BM_RenderFixtureFirstFrame(benchmark::State& state) {
  FixtureGame game;
  for (auto _ : state) {
    // A new canvas in each pass starts without the pictures an earlier pass rasterised. Its
    // construction and destruction lie inside the timed loop, so they count towards the result.
    eng::SoftwareCanvas canvas(1280, 720);
    canvas.draw(game.runtime.scene());
    benchmark::DoNotOptimize(canvas.surface()->pixels);
  }
}
BENCHMARK(BM_RenderFixtureFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace
