#include "app/window_loop.h"

#include <SDL.h>

#include <atomic>
#include <cstdio>
#include <memory>

#include "app/frame_stats.h"
#include "app/save_on_leave.h"

#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/input/sdl_input.h"
#include "engine/render/renderer.h"
#include "engine/render/screenshot.h"
#include "engine/services/sdl_services.h"

namespace app {

namespace {

constexpr int kMaxStepsPerFrame = 4;

struct SdlVideo {
  bool ok = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER) == 0;
  ~SdlVideo() {
    if (ok) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
  }
};

struct WindowDeleter {
  void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};
struct RendererDeleter {
  void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};

void fail(const char* what) { std::fprintf(stderr, "dreamhop: %s: %s\n", what, SDL_GetError()); }

void updateScreen(SDL_Renderer* renderer, eng::Runtime& runtime) {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer, &w, &h) == 0 && w > 0 && h > 0) runtime.screen() = eng::Screen{w, h};
}

// F11 or Alt+Enter: the settings follow, so the next start keeps the choice.
void toggleFullscreen(SDL_Window* window, eng::Runtime& runtime) {
  const bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  runtime.settings().values().fullscreen = !full;
  runtime.settings().save();
}

// The settings screen asks the services for fullscreen; they need the window for it.
struct WindowAttachment {
  eng::SdlServices* services;
  WindowAttachment(eng::Runtime& runtime, SDL_Window* window)
      : services(dynamic_cast<eng::SdlServices*>(&runtime.services())) {
    if (services != nullptr) services->attachWindow(window);
  }
  ~WindowAttachment() {
    if (services != nullptr) services->attachWindow(nullptr);
  }
};

// Notes the moments the player leaves the game: the window loses the focus or is
// minimised, the app goes to the background or is being ended, or quit is asked. SDL calls
// the watch as each event arrives (on a phone possibly from another thread, hence the
// atomic flag); the loop saves on its own thread.
class LeaveWatch {
 public:
  LeaveWatch() { SDL_AddEventWatch(&LeaveWatch::onEvent, this); }
  ~LeaveWatch() { SDL_DelEventWatch(&LeaveWatch::onEvent, this); }
  LeaveWatch(const LeaveWatch&) = delete;
  LeaveWatch& operator=(const LeaveWatch&) = delete;
  // True once after such an event.
  bool take() { return left_.exchange(false); }

 private:
  static int onEvent(void* self, SDL_Event* e) {
    bool leaving = false;
    switch (e->type) {
      case SDL_QUIT:
      case SDL_APP_TERMINATING:
      case SDL_APP_WILLENTERBACKGROUND:
      case SDL_APP_DIDENTERBACKGROUND:
        leaving = true;
        break;
      case SDL_WINDOWEVENT:
        leaving = e->window.event == SDL_WINDOWEVENT_FOCUS_LOST || e->window.event == SDL_WINDOWEVENT_MINIMIZED;
        break;
      default:
        break;
    }
    if (leaving) static_cast<LeaveWatch*>(self)->left_ = true;
    return 1;
  }

  std::atomic<bool> left_{false};
};

double seconds(Uint64 ticks) { return static_cast<double>(ticks) / static_cast<double>(SDL_GetPerformanceFrequency()); }

}  // namespace

int runWindow(eng::Runtime& runtime, eng::InputSource* replay, const WindowConfig& config,
              const eng::Recording& recordingHeader, eng::TextureMemory* textures) {
  SdlVideo video;
  if (!video.ok) {
    fail("cannot start the video system");
    return 1;
  }
  const bool vsync = SDL_getenv("DREAMHOP_NO_VSYNC") == nullptr;
  Uint32 windowFlags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (config.fullscreen) windowFlags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  std::unique_ptr<SDL_Window, WindowDeleter> window(SDL_CreateWindow(
      "Dreamhop", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, config.width, config.height, windowFlags));
  if (!window) {
    fail("cannot open the window");
    return 1;
  }
  SDL_SetWindowMinimumSize(window.get(), 320, 180);
  std::unique_ptr<SDL_Renderer, RendererDeleter> sdl(SDL_CreateRenderer(
      window.get(), -1, SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0)));
  if (!sdl) sdl.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
  if (!sdl) {
    fail("cannot make a renderer for the window");
    return 1;
  }

  int status = 0;
  {
    const WindowAttachment attachment(runtime, window.get());
    eng::Renderer renderer(sdl.get(), &runtime.log(), config.fontPath);
    renderer.textures().setDiskCache(config.rasterCache);
    eng::SdlInputSource devices(window.get(), sdl.get());
    eng::InputSource& source = replay != nullptr ? *replay : devices;
    eng::Recording recording = recordingHeader;
    recording.frames.clear();
    const bool recording_on = !config.recordPath.empty();

    const double step = eng::Time::kFrameSeconds;
    double accumulator = 0;
    Uint64 last = SDL_GetPerformanceCounter();
    Uint64 lastRender = 0;
    long frames = 0;
    bool running = true;
    LeaveWatch leaving;
    updateScreen(sdl.get(), runtime);
    bool statsOn = config.stats;
    FrameStats frameStats;
    runtime.setStepTiming(statsOn);

    while (running) {
      if (runtime.quitRequested() || (config.maxFrames >= 0 && frames >= config.maxFrames)) break;
      devices.pollEvents();  // also while replaying: closing the window still quits
      if (devices.quitRequested()) break;
      if (devices.takeFullscreenToggle()) toggleFullscreen(window.get(), runtime);
      if (devices.takeStatsToggle()) {
        statsOn = !statsOn;
        runtime.setStepTiming(statsOn);
        frameStats = FrameStats{};
      }
      updateScreen(sdl.get(), runtime);

      const Uint64 now = SDL_GetPerformanceCounter();
      accumulator += seconds(now - last);
      last = now;
      int steps = 0;
      while (accumulator >= step && steps < kMaxStepsPerFrame) {
        const eng::InputFrame frame = source.next();
        if (recording_on) recording.frames.push_back(frame);
        runtime.input().beginStep(frame);
        runtime.step();
        if (statsOn) frameStats.addStep(runtime.stepTimes());
        accumulator -= step;
        ++steps;
        ++frames;
        if (runtime.quitRequested() || (config.maxFrames >= 0 && frames >= config.maxFrames)) {
          running = false;
          break;
        }
      }
      // Too slow to keep up: let the game slow down instead of piling up steps.
      if (steps == kMaxStepsPerFrame && accumulator > step) accumulator = step;
      // After the steps, so that a step that saw the focus go (and paused) is saved too.
      if (leaving.take()) saveUnsaved(runtime.store());
      if (!running) break;

      // The game's target frame rate caps how often a frame is drawn (steps stay at 60 Hz).
      const int target = runtime.time().targetFrameRate();
      const double renderInterval = target > 0 ? 1.0 / target : 0.0;
      const Uint64 beforeRender = SDL_GetPerformanceCounter();
      if (lastRender == 0 || seconds(beforeRender - lastRender) >= renderInterval - 0.002) {
        renderer.draw(runtime.scene(), runtime.screen());
        if (statsOn) {
          frameStats.addFrame(seconds(SDL_GetPerformanceCounter() - beforeRender), seconds(beforeRender));
          renderer.drawOverlay(frameStats.text(), runtime.screen());
        }
        SDL_RenderPresent(sdl.get());
        if (lastRender == 0) runtime.log().info("first frame presented");
        lastRender = beforeRender;
      }
      // Without working vsync, sleep until the next step is due rather than spin.
      const double presentTook = seconds(SDL_GetPerformanceCounter() - beforeRender);
      if (!vsync || presentTook < 0.001) {
        const double wait = step - (accumulator + seconds(SDL_GetPerformanceCounter() - last));
        if (wait > 0.001) SDL_Delay(static_cast<Uint32>(wait * 1000.0));
      }
    }

    // A scene that could not be loaded ends the game; the runtime's log line says why (as in
    // a headless run, where the end state names the scene that was asked for).
    if (!config.screenshotPath.empty()) {
      // The last frame, drawn once more so that it shows the state after the last step.
      updateScreen(sdl.get(), runtime);
      renderer.draw(runtime.scene(), runtime.screen());
      if (statsOn) renderer.drawOverlay(frameStats.text(), runtime.screen());
      std::string error;
      if (!eng::saveRendererFrame(sdl.get(), config.screenshotPath, error)) {
        std::fprintf(stderr, "dreamhop: --screenshot: %s\n", error.c_str());
        status = 1;
      }
      SDL_RenderPresent(sdl.get());
    }
    // The game is over, the window closed or the frames are run: keep what is pending.
    if (!saveUnsaved(runtime.store())) status = 1;
    if (recording_on) {
      std::string error;
      if (!eng::writeRecording(recording, config.recordPath, error)) {
        std::fprintf(stderr, "dreamhop: --record: %s\n", error.c_str());
        status = 1;
      }
    }
    if (textures != nullptr) *textures = renderer.textureMemory();
  }
  return status;
}

}  // namespace app
