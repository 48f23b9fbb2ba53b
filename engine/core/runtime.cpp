#include "engine/core/runtime.h"

#include "engine/input/press_dispatch.h"
#include "engine/physics/physics_world.h"

namespace eng {

Runtime::Runtime(Input& input, Store& store, AudioSystem& audio, Resources& resources, Services& services,
                 ClassRegistry& registry, Log& log)
    : input_(input), store_(store), audio_(audio), resources_(resources), services_(services),
      registry_(registry), log_(log),
      scene_(std::make_unique<Scene>(*this, -1)) {}

Runtime::~Runtime() = default;

bool Runtime::loadSceneNow(int buildIndex, std::string& error) {
  // The old scene goes first: nothing of it outlives the load.
  scene_.reset();
  scene_ = std::make_unique<Scene>(*this, buildIndex);
  if (!provider_) {
    error = "no scene provider";
    return false;
  }
  if (!provider_(buildIndex, *scene_, error)) {
    scene_ = std::make_unique<Scene>(*this, buildIndex);
    return false;
  }
  return true;
}

void Runtime::step() {
  scene_->start();
  dispatchPresses(*scene_, input_, screen_);
  time_.advance();
  PhysicsWorld& physics = scene_->physics();
  if (time_.timeScale() > 0) physics.step(time_.deltaTime());
  physics.dispatchContacts();
  scene_->updateComponents();
  scene_->processRemovals();
  applyPendingScene();
}

void Runtime::applyPendingScene() {
  if (!pendingScene_) return;
  const int index = *pendingScene_;
  pendingScene_.reset();
  std::string error;
  if (!loadSceneNow(index, error)) {
    failedScene_ = index;
    failedSceneError_ = error;
    log_.error(error);
    quit();
  }
}

}  // namespace eng
