#pragma once
// The runtime: time, randomness, input, the progress store, audio, assets and the current
// scene, and the frame step that ties them together. One per run; behaviours reach it
// through their object's scene.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/class_registry.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/i18n/translations.h"
#include "engine/settings/settings.h"

namespace eng {

class Input;
class Store;
class AudioSystem;
class Resources;
class Services;

// The size of the screen (or window) in pixels; GUI and touches are laid out on it.
struct Screen {
  int width = 1280;
  int height = 720;
};

// Where the last frame step's time went, in seconds (all 0 while timing is off): the
// physics step, the contact callbacks, and the behaviours (start, presses, frame steps,
// removals and a scene change).
struct StepTimes {
  double physics = 0;
  double contacts = 0;
  double behaviours = 0;
};

// Fills a new scene for a build index. Returns false with a clear message when the index
// has no scene or its data is bad.
using SceneProvider = std::function<bool(int buildIndex, Scene& scene, std::string& error)>;

class Runtime {
 public:
  // Everything it is given must outlive it. The registry is filled before the first scene.
  Runtime(Input& input, Store& store, AudioSystem& audio, Resources& resources, Services& services,
          ClassRegistry& registry, Log& log);
  ~Runtime();

  Time& time() { return time_; }
  Random& random() { return random_; }
  Input& input() { return input_; }
  Store& store() { return store_; }
  AudioSystem& audio() { return audio_; }
  Resources& resources() { return resources_; }
  Services& services() { return services_; }
  Log& log() { return log_; }
  ClassRegistry& registry() { return registry_; }
  Screen& screen() { return screen_; }
  // The texts of the player's language, and the player's own settings (in memory until the
  // app points them at their files).
  Translations& translations() { return translations_; }
  Settings& settings() { return settings_; }

  void setSceneProvider(SceneProvider provider) { provider_ = std::move(provider); }
  // Replaces the current scene with the one of `buildIndex` now (used at start-up).
  // Returns false and keeps an empty scene when the provider refuses it.
  bool loadSceneNow(int buildIndex, std::string& error);
  // Asks for a scene; it replaces the current one at the end of this frame step.
  void loadScene(int buildIndex) { pendingScene_ = buildIndex; }
  void reloadScene() { pendingScene_ = scene_->buildIndex(); }
  Scene& scene() { return *scene_; }

  // One frame step (the caller has given Input its frame): creation callbacks still due,
  // presses on colliders, time, physics (not at time scale 0), contact callbacks, the frame
  // step of every active component, due removals, then a requested scene change.
  void step();

  // Times the parts of every frame step (the frame-time overlay); off by default, when a
  // step reads no clock.
  void setStepTiming(bool on) {
    stepTiming_ = on;
    stepTimes_ = {};
  }
  const StepTimes& stepTimes() const { return stepTimes_; }

  // The game asked to quit, or for a scene that could not be loaded.
  void quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }
  // The last scene request that failed, with the reason.
  std::optional<int> failedScene() const { return failedScene_; }
  const std::string& failedSceneError() const { return failedSceneError_; }

 private:
  void applyPendingScene();

  Input& input_;
  Store& store_;
  AudioSystem& audio_;
  Resources& resources_;
  Services& services_;
  Time time_;
  Random random_;
  ClassRegistry& registry_;
  Log& log_;
  Screen screen_;
  Translations translations_;
  Settings settings_;
  SceneProvider provider_;
  std::unique_ptr<Scene> scene_;
  std::optional<int> pendingScene_;
  std::optional<int> failedScene_;
  std::string failedSceneError_;
  bool quitRequested_ = false;
  bool stepTiming_ = false;
  StepTimes stepTimes_;
};

}  // namespace eng
