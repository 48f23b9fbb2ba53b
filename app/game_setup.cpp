#include "app/game_setup.h"

#include <SDL.h>

#include <cstdio>
#include <optional>

#include "app/end_state.h"
#include "app/frame_stats.h"
#include "app/headless_runner.h"
#include "app/host_loop.h"
#include "app/map_scene.h"
#include "app/options.h"
#include "app/save_on_leave.h"
#include "app/window_loop.h"
#include "engine/audio/audio_system.h"
#include "engine/core/runtime.h"
#include "engine/core/services.h"
#include "engine/data/file_resources.h"
#include "engine/data/scene_library.h"
#include "engine/data/scene_provider.h"
#include "engine/input/recording.h"
#include "engine/render/raster_disk_cache.h"
#include "engine/render/screenshot.h"
#include "engine/render/text_cache.h"
#include "engine/register_components.h"
#include "engine/services/ad_settings.h"
#include "engine/services/preview_ads.h"
#include "engine/services/sdl_services.h"
#include "engine/settings/apply_settings.h"
#include "engine/store/store.h"
#include "game/register_behaviours.h"

namespace app {

namespace {

// Headless runs open no browser: they log what would have been opened.
class LoggingServices : public eng::Services {
 public:
  explicit LoggingServices(eng::Log& log) : log_(log) {}
  bool openUrl(const std::string& url) override {
    const bool web = url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
    if (web) log_.info("open web page (headless, not opened): " + url);
    else log_.warning("refused to open a non-web address: " + url);
    return web;
  }
  // Headless runs stand for the desktop game: the settings offer fullscreen, which is logged.
  bool canGoFullscreen() const override { return true; }
  void setFullscreen(bool on) override {
    if (on != fullscreen_) log_.info(on ? "fullscreen on (headless, no window)" : "fullscreen off (headless, no window)");
    fullscreen_ = on;
  }

 private:
  eng::Log& log_;
  bool fullscreen_ = false;
};

// settings.json beside the progress store file; in memory when the store is (a replay
// without --store), so replays and tests never touch the player's settings.
std::string settingsPath(const Options& options, const std::optional<eng::Recording>& replay, eng::Log& log) {
  std::string store = options.storePath;
  if (store.empty() && !replay) store = defaultStorePath(log);
  if (store.empty()) return {};
  const auto slash = store.rfind('/');
  return (slash == std::string::npos ? std::string() : store.substr(0, slash + 1)) + "settings.json";
}

// Loads the recording for --replay; empty when there is none.
bool loadReplay(const Options& options, eng::Log& log, std::optional<eng::Recording>& out) {
  if (options.replayPath.empty()) return true;
  eng::Recording recording;
  std::string error;
  if (!eng::readRecording(options.replayPath, recording, error)) {
    log.error(error);
    return false;
  }
  out = std::move(recording);
  return true;
}

// The store of this run: a replay's own store (in memory, or in --store), else the file.
std::unique_ptr<eng::Store> openStore(const Options& options, const std::optional<eng::Recording>& replay,
                                      eng::Log& log) {
  if (replay) {
    auto store = options.storePath.empty() ? std::make_unique<eng::Store>()
                                           : std::make_unique<eng::Store>(options.storePath, &log);
    if (!store->replaceAll(replay->store) || !store->save()) return nullptr;
    return store;
  }
  const std::string path = options.storePath.empty() ? defaultStorePath(log) : options.storePath;
  if (path.empty()) return std::make_unique<eng::Store>();
  auto store = std::make_unique<eng::Store>(path, &log);
  // A --store that names no store (a folder, a device, an unreadable file) ends the run, as
  // the person asked for that file; the player's own store, or one in use by another
  // instance, plays on in memory (the log said why).
  if (!options.storePath.empty() && !store->notSaved().empty() && !store->inUseElsewhere()) {
    log.error("stopping: --store must name a progress store file (or a file to make)");
    return nullptr;
  }
  return store;
}

int checkData(GameParts& parts) {
  std::vector<std::string> problems = parts.library->check();
  if (parts.map) {
    for (std::string& p : parts.map->check()) problems.push_back(std::move(p));
  }
  for (const std::string& p : problems) std::printf("%s\n", p.c_str());
  return problems.empty() ? 0 : 1;
}

}  // namespace

GameParts::GameParts() = default;
GameParts::~GameParts() {
  runtime.reset();  // the scene's objects go before the parts they use
}

void GameParts::buildData(const std::string& theDataDir) {
  dataDir = theDataDir;
  eng::registerEngineComponents(registry);
  game::registerBehaviours(registry);
  resources = std::make_unique<eng::FileResources>(dataDir, registry, log);
  library = std::make_unique<eng::SceneLibrary>(dataDir, *resources, registry);
}

void GameParts::useMap(const std::string& mapFile, int buildIndex) {
  map = std::make_unique<MapScene>(dataDir, mapFile, buildIndex, *resources, registry);
}

void GameParts::buildRuntime(std::unique_ptr<eng::Store> theStore, bool headless) {
  store = std::move(theStore);
  // Nothing is heard headless: no output is opened, so none has to be closed at the end. A
  // window opens its output once its first frame is up (WindowRun).
  audio = headless ? std::make_unique<eng::AudioSystem>(eng::AudioOutput::None, &log)
                   : std::make_unique<eng::AudioSystem>(eng::AudioOutput::Device, &log, true);
  if (headless) services = std::make_unique<LoggingServices>(log);
  else services = std::make_unique<eng::SdlServices>(&log);
  runtime = std::make_unique<eng::Runtime>(input, *store, *audio, *resources, *services, registry, log);
  eng::SceneProvider provider = eng::sceneProvider(*library);
  if (map) provider = withMapScene(*map, std::move(provider));
  runtime->setSceneProvider(recordingVisits(std::move(provider), visited));
}

bool GameParts::buildAds(const std::string& mode, std::uint32_t seed, const std::string& dataDir) {
  eng::AdSettings settings;
  std::string error;
  if (!eng::readAdSettings(dataDir + "/settings/ads.json", settings, error)) {
    log.error("advertising settings: " + error);
    return false;
  }
  if (mode == "preview") {
    previewAds = std::make_unique<eng::PreviewAds>(seed);
    previewAds->attach(*runtime);
    services->setAds(*previewAds, *previewAds, std::move(settings));
  } else {
    services->setAds(eng::nullAdManager(), eng::nullAdNetwork(), std::move(settings));
  }
  return true;
}

std::string defaultStorePath(eng::Log& log) {
  char* folder = SDL_GetPrefPath("Dreamhop", "dreamhop");
  if (folder == nullptr) {
    log.error(std::string("no user data folder (") + SDL_GetError() + "); progress is kept in memory only");
    return {};
  }
  std::string path = std::string(folder) + "progress.store";
  SDL_free(folder);
  return path;
}

int runGame(const Options& options) {
  // In a browser the game plays on after this returns (app/host_loop.h): its parts stay.
  auto owned = std::make_unique<GameParts>();
  GameParts& parts = *owned;
  // Errors and warnings by default, windowed and headless alike; the data check prints its
  // problems itself.
  parts.log.setLevel(options.logLevel.value_or(options.checkData ? eng::LogLevel::Error : eng::LogLevel::Warning));
  if (options.headless) {
    // No window and no sound device (the audio system opens no output at all); an explicit
    // SDL_VIDEODRIVER still wins.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  }
  parts.buildData(options.dataDir.empty() ? std::string(DREAMHOP_DATA_DIR) : options.dataDir);

  // Refused before the run, not after it.
  if (const std::string big = eng::screenshotSizeProblem(options.width, options.height);
      !options.screenshotPath.empty() && !big.empty()) {
    parts.log.error("--screenshot: " + big);
    return 1;
  }
  std::optional<eng::Recording> replay;
  if (!options.checkData && !loadReplay(options, parts.log, replay)) return 1;
  // --map plays its file as the scene of --scene, of the recording's start scene, or of the
  // build index whose map has the same file name.
  if (!options.mapPath.empty()) {
    const int index = options.scene ? *options.scene
                      : replay      ? replay->scene
                                    : defaultMapIndex(parts.dataDir, options.mapPath);
    parts.useMap(options.mapPath, index);
  }
  if (options.checkData) return checkData(parts);
  std::unique_ptr<eng::Store> store = openStore(options, replay, parts.log);
  if (!store) return 1;
  parts.buildRuntime(std::move(store), options.headless);
  eng::Runtime& runtime = *parts.runtime;
  const std::string dataDir = options.dataDir.empty() ? std::string(DREAMHOP_DATA_DIR) : options.dataDir;
  runtime.settings().open(settingsPath(options, replay, parts.log), &parts.log);
  runtime.translations().setLocaleDir(dataDir + "/locale");
  eng::applySettings(runtime, true);
  runtime.screen() = eng::Screen{options.width, options.height};

  const std::uint32_t seed = options.seed.value_or(replay ? replay->seed : 1u);
  const int startScene = parts.map ? parts.map->buildIndex() : options.scene.value_or(replay ? replay->scene : 0);
  runtime.random().reseed(seed);
  if (!parts.buildAds(options.ads, seed, options.dataDir.empty() ? std::string(DREAMHOP_DATA_DIR) : options.dataDir)) return 1;

  // What a recording of this run starts from: taken before the first frame step.
  eng::Recording header;
  header.seed = seed;
  header.scene = startScene;
  header.store = parts.store->values();

  std::string error;
  if (!runtime.loadSceneNow(startScene, error)) {
    parts.log.error("cannot start scene " + std::to_string(startScene) + ": " + error);
    return 1;
  }

  std::optional<eng::ReplaySource>& replaySource = parts.replay;
  if (replay) replaySource.emplace(std::move(replay->frames));
  int status = 0;
  eng::TextureMemory textures;  // of the last frame drawn, for the end state
  if (options.headless) {
    NoInput none;
    eng::InputSource& source = replaySource ? static_cast<eng::InputSource&>(*replaySource) : none;
    HeadlessLimits limits;
    limits.maxFrames = options.frames;
    limits.replay = replaySource ? &*replaySource : nullptr;
    if (!options.recordPath.empty()) limits.record = &header.frames;
    FrameStats stats;
    if (options.stats) {
      runtime.setStepTiming(true);
      limits.stats = &stats;
    }
    const HeadlessResult result = runHeadless(runtime, source, limits);
    if (options.stats) std::printf("%s\n", stats.summary().c_str());
    if (result.end == HeadlessEnd::SceneFailed) {
      parts.log.info("the run ends at scene " + std::to_string(*runtime.failedScene()) + ", which could not load");
    }
    // The run is over: what the game changed and did not save yet is kept, as when a
    // window is closed.
    if (!saveUnsaved(*parts.store)) status = 1;
    if (!options.recordPath.empty() && !eng::writeRecording(header, options.recordPath, error)) {
      parts.log.error(error);
      status = 1;
    }
    if (!options.screenshotPath.empty() &&
        !eng::renderScreenshot(runtime, options.screenshotPath, options.width, options.height, error,
                               eng::TextCache::defaultFontPath(options.dataDir), &textures)) {
      parts.log.error("--screenshot: " + error);
      status = 1;
    }
  } else {
    WindowConfig config;
    config.width = options.width;
    config.height = options.height;
    config.screenshotPath = options.screenshotPath;
    config.recordPath = options.recordPath;
    config.fontPath = eng::TextCache::defaultFontPath(options.dataDir);
    config.rasterCache = eng::RasterDiskCache::userFolder();
    config.stats = options.stats;
    // A replay in the window ends with its last frame, as it does headless.
    const long replayFrames = replaySource ? static_cast<long>(replaySource->size()) : -1;
    config.maxFrames = options.frames.value_or(replayFrames);
    status = runWindow(runtime, replaySource ? &*replaySource : nullptr, config, header, &textures);
    if (hostPacesFrames()) {
      owned.release();  // lives as long as the page
      return status;
    }
  }

  if (!options.statePath.empty() && !writeEndState(runtime, parts.visited, options.statePath, error, textures)) {
    parts.log.error(error);
    status = 1;
  }
  return status;
}

}  // namespace app
