#pragma once
// Builds the parts of a run in the order they depend on each other (log, classes, input,
// store, audio, assets, services, runtime, scenes) and runs it, windowed or headless.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/class_registry.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/input/recording.h"

namespace eng {
class Store;
class AudioSystem;
class FileResources;
class Services;
class SceneLibrary;
class Runtime;
class PreviewAds;
}  // namespace eng

namespace app {

struct Options;
class MapScene;

struct GameParts {
  GameParts();
  ~GameParts();
  // Fills the class registry with the engine's components and the game's behaviours, and
  // makes the assets and the scene library of `dataDir`.
  void buildData(const std::string& dataDir);
  // Plays the map file `mapFile` as the scene of `buildIndex` (--map); after buildData.
  void useMap(const std::string& mapFile, int buildIndex);
  // The rest: audio, services and the runtime with its scene provider, around `store`.
  void buildRuntime(std::unique_ptr<eng::Store> store, bool headless);
  // Installs the advertising services ("null" or "preview") with the settings of the data
  // folder; returns false with the reason logged when the settings file is bad.
  bool buildAds(const std::string& mode, std::uint32_t seed, const std::string& dataDir);

  eng::Log log;
  std::string dataDir;
  eng::ClassRegistry registry;
  eng::Input input;
  std::unique_ptr<eng::FileResources> resources;
  std::unique_ptr<eng::SceneLibrary> library;
  std::unique_ptr<MapScene> map;  // --map, or null
  std::vector<int> visited;       // every scene loaded, in order (the end state's "visited")
  std::optional<eng::ReplaySource> replay;  // --replay's frames, fed to the loop
  std::unique_ptr<eng::Store> store;
  std::unique_ptr<eng::AudioSystem> audio;
  std::unique_ptr<eng::Services> services;
  std::unique_ptr<eng::PreviewAds> previewAds;
  std::unique_ptr<eng::Runtime> runtime;  // declared last: it goes first
};

// progress.store in the user's data folder, or empty (with an error logged) when the
// system has none.
std::string defaultStorePath(eng::Log& log);

// The whole run for parsed options; returns the process exit status.
int runGame(const Options& options);

}  // namespace app
