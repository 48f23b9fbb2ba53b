#include "app/window_loop.h"

#include <SDL.h>

#include <atomic>
#include <cstdio>
#include <memory>
#include <optional>

#include "app/frame_stats.h"
#include "app/host_loop.h"
#include "app/page_bridge.h"
#include "app/save_on_leave.h"

#include "engine/audio/audio_system.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/input/sdl_input.h"
#include "engine/render/raster_workers.h"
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

// The first frame's drawings, asked for before SDL's video, the window and the renderer are
// made (a tenth of a second or more), so that they are rasterised or read from the cache
// on worker threads meanwhile.
std::unique_ptr<eng::RasterWorkers> startFirstRasters(eng::Runtime& runtime, const WindowConfig& config) {
  auto workers = std::make_unique<eng::RasterWorkers>(eng::RasterDiskCache(config.rasterCache));
  eng::Renderer::requestRasters(runtime.scene(), runtime.screen(), *workers);
  return workers;
}

double seconds(Uint64 ticks) { return static_cast<double>(ticks) / static_cast<double>(SDL_GetPerformanceFrequency()); }

// Everything one run of the window holds, on the heap: in a browser it outlives the call
// that made it, as the page calls its frames after that call has returned. Members are
// made in the order they depend on each other and go in the reverse one.
class WindowRun {
 public:
  WindowRun(eng::Runtime& runtime, eng::InputSource* replay, const WindowConfig& config,
            const eng::Recording& recordingHeader, eng::TextureMemory* textures)
      : runtime_(runtime), replay_(replay), config_(config), recording_(recordingHeader), textures_(textures),
        firstRasters_(startFirstRasters(runtime, config)) {
    recording_.frames.clear();
  }

  // The window, its renderer and the devices; false (said on stderr) when one cannot be had.
  bool open() {
    if (!video_.ok) {
      fail("cannot start the video system");
      return false;
    }
    vsync_ = SDL_getenv("DREAMHOP_NO_VSYNC") == nullptr;
    Uint32 windowFlags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (config_.fullscreen) windowFlags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_.reset(SDL_CreateWindow("Dreamhop", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, config_.width,
                                   config_.height, windowFlags));
    if (!window_) {
      fail("cannot open the window");
      return false;
    }
    SDL_SetWindowMinimumSize(window_.get(), 320, 180);
    sdl_.reset(SDL_CreateRenderer(window_.get(), -1,
                                  SDL_RENDERER_ACCELERATED | (vsync_ ? SDL_RENDERER_PRESENTVSYNC : 0)));
    if (!sdl_) sdl_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!sdl_) {
      fail("cannot make a renderer for the window");
      return false;
    }
    attachment_.emplace(runtime_, window_.get());
    renderer_.emplace(sdl_.get(), &runtime_.log(), config_.fontPath);
    renderer_->textures().adoptWorkers(std::move(firstRasters_));
    devices_.emplace(window_.get(), sdl_.get());
    source_ = replay_ != nullptr ? replay_ : &*devices_;
    recordingOn_ = !config_.recordPath.empty();
    last_ = SDL_GetPerformanceCounter();
    leaving_.emplace();
    page_.emplace(runtime_.store());
    updateScreen(sdl_.get(), runtime_);
    statsOn_ = config_.stats;
    runtime_.setStepTiming(statsOn_);
    return true;
  }

  // One pass: the events, the frame steps that are due, and a frame drawn. False once the
  // game is over (quit, the frames run, a scene that failed).
  bool onePass() {
    eng::Runtime& runtime = runtime_;
    if (runtime.quitRequested() || (config_.maxFrames >= 0 && frames_ >= config_.maxFrames)) return false;
    devices_->pollEvents();  // also while replaying: closing the window still quits
    if (devices_->quitRequested()) return false;
    if (devices_->takeFullscreenToggle()) toggleFullscreen(window_.get(), runtime);
    if (devices_->takeStatsToggle()) {
      statsOn_ = !statsOn_;
      runtime.setStepTiming(statsOn_);
      frameStats_ = FrameStats{};
    }
    updateScreen(sdl_.get(), runtime);

    const double step = eng::Time::kFrameSeconds;
    const Uint64 now = SDL_GetPerformanceCounter();
    accumulator_ += seconds(now - last_);
    last_ = now;
    int steps = 0;
    bool running = true;
    while (accumulator_ >= step && steps < kMaxStepsPerFrame) {
      const eng::InputFrame frame = source_->next();
      if (recordingOn_) recording_.frames.push_back(frame);
      runtime.input().beginStep(frame);
      runtime.step();
      if (statsOn_) frameStats_.addStep(runtime.stepTimes());
      accumulator_ -= step;
      ++steps;
      ++frames_;
      if (runtime.quitRequested() || (config_.maxFrames >= 0 && frames_ >= config_.maxFrames)) {
        running = false;
        break;
      }
    }
    // Too slow to keep up: let the game slow down instead of piling up steps.
    if (steps == kMaxStepsPerFrame && accumulator_ > step) accumulator_ = step;
    // After the steps, so that a step that saw the focus go (and paused) is saved too.
    if (leaving_->take()) saveUnsaved(runtime.store());
    if (!running) return false;

    // The game's target frame rate caps how often a frame is drawn (steps stay at 60 Hz).
    const int target = runtime.time().targetFrameRate();
    const double renderInterval = target > 0 ? 1.0 / target : 0.0;
    const Uint64 beforeRender = SDL_GetPerformanceCounter();
    if (lastRender_ == 0 || seconds(beforeRender - lastRender_) >= renderInterval - 0.002) {
      renderer_->draw(runtime.scene(), runtime.screen());
      if (statsOn_) {
        frameStats_.addFrame(seconds(SDL_GetPerformanceCounter() - beforeRender), seconds(beforeRender));
        renderer_->drawOverlay(frameStats_.text(), runtime.screen());
      }
      SDL_RenderPresent(sdl_.get());
      tellPageFrameDrawn(runtime.scene().buildIndex(), runtime.time().timeScale() == 0);
      if (lastRender_ == 0) {
        runtime.log().info("first frame presented");
        // Kept under its size bound, once the first frame no longer waits for it; the sound
        // output likewise opens now (its music starts where the first frame asked for it).
        renderer_->textures().pruneDiskCache();
        runtime.audio().openOutput();
        // The effects the scene may play are decoded on a worker, before their first play.
        runtime.audio().decodeAhead();
      }
      lastRender_ = beforeRender;
    }
    // Without working vsync, sleep until the next step is due rather than spin (a browser
    // paces the frames itself and must never be kept waiting).
    const double presentTook = seconds(SDL_GetPerformanceCounter() - beforeRender);
    if (!hostPacesFrames() && (!vsync_ || presentTook < 0.001)) {
      const double wait = step - (accumulator_ + seconds(SDL_GetPerformanceCounter() - last_));
      if (wait > 0.001) SDL_Delay(static_cast<Uint32>(wait * 1000.0));
    }
    return true;
  }

  // The end of the run: the screenshot, the last save, the recording, the textures held.
  void finish() {
    eng::Runtime& runtime = runtime_;
    // A scene that could not be loaded ends the game; the runtime's log line says why (as in
    // a headless run, where the end state names the scene that was asked for).
    if (!config_.screenshotPath.empty()) {
      // The last frame, drawn once more so that it shows the state after the last step.
      updateScreen(sdl_.get(), runtime);
      renderer_->draw(runtime.scene(), runtime.screen());
      if (statsOn_) renderer_->drawOverlay(frameStats_.text(), runtime.screen());
      std::string error;
      if (!eng::saveRendererFrame(sdl_.get(), config_.screenshotPath, error)) {
        std::fprintf(stderr, "dreamhop: --screenshot: %s\n", error.c_str());
        status_ = 1;
      }
      SDL_RenderPresent(sdl_.get());
    }
    // The game is over, the window closed or the frames are run: keep what is pending.
    if (!saveUnsaved(runtime.store())) status_ = 1;
    if (recordingOn_) {
      std::string error;
      if (!eng::writeRecording(recording_, config_.recordPath, error)) {
        std::fprintf(stderr, "dreamhop: --record: %s\n", error.c_str());
        status_ = 1;
      }
    }
    if (textures_ != nullptr) *textures_ = renderer_->textureMemory();
  }

  int status() const { return status_; }

 private:
  eng::Runtime& runtime_;
  eng::InputSource* replay_;
  const WindowConfig config_;
  eng::Recording recording_;
  eng::TextureMemory* textures_;

  std::unique_ptr<eng::RasterWorkers> firstRasters_;  // made before the video system
  SdlVideo video_;
  std::unique_ptr<SDL_Window, WindowDeleter> window_;
  std::unique_ptr<SDL_Renderer, RendererDeleter> sdl_;
  std::optional<WindowAttachment> attachment_;
  std::optional<eng::Renderer> renderer_;
  std::optional<eng::SdlInputSource> devices_;
  eng::InputSource* source_ = nullptr;
  std::optional<LeaveWatch> leaving_;
  std::optional<PageLifecycle> page_;

  bool vsync_ = true;
  bool recordingOn_ = false;
  bool statsOn_ = false;
  FrameStats frameStats_;
  double accumulator_ = 0;
  Uint64 last_ = 0;
  Uint64 lastRender_ = 0;
  long frames_ = 0;
  int status_ = 0;
};

}  // namespace

int runWindow(eng::Runtime& runtime, eng::InputSource* replay, const WindowConfig& config,
              const eng::Recording& recordingHeader, eng::TextureMemory* textures) {
  // In a browser the run outlives this call, and the caller's textures with it are gone.
  auto run = std::make_unique<WindowRun>(runtime, replay, config, recordingHeader,
                                         hostPacesFrames() ? nullptr : textures);
  if (!run->open()) return 1;
  WindowRun* live = run.get();
  runFrames([live] { return live->onePass(); }, [live] { live->finish(); });
  if (hostPacesFrames()) {
    // The page calls the frames from now on: the run lives as long as the page.
    run.release();
    return 0;
  }
  return run->status();
}

}  // namespace app
