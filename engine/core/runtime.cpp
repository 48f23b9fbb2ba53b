/*
 * Runs the frame step and swaps scenes. A step goes through creation callbacks, presses, time,
 * physics, contacts, behaviours and removals, and changes the scene last. loadScene() only records
 * a request, so callbacks keep their scene until the step ends. A requested load that fails is
 * logged and makes the run quit.
 */
#include "engine/core/runtime.h"

#include <chrono>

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
    // The provider may have filled part of the scene before it refused, so a new empty one takes
    // its place.
    scene_ = std::make_unique<Scene>(*this, buildIndex);
    return false;
  }
  return true;
}

void Runtime::step() {
  // Clock reads only while the overlay wants the split.
  using Clock = std::chrono::steady_clock;
  const auto now = [this] { return stepTiming_ ? Clock::now() : Clock::time_point{}; };
  const Clock::time_point begin = now();
  scene_->start();
  dispatchPresses(*scene_, input_, screen_);
  time_.advance();
  PhysicsWorld& physics = scene_->physics();
  const Clock::time_point beforePhysics = now();
  if (time_.timeScale() > 0) physics.step(time_.deltaTime());
  const Clock::time_point afterPhysics = now();
  physics.dispatchContacts();
  const Clock::time_point afterContacts = now();
  scene_->updateComponents();
  scene_->processRemovals();
  applyPendingScene();
  if (stepTiming_) {
    const auto seconds = [](Clock::duration d) { return std::chrono::duration<double>(d).count(); };
    stepTimes_.physics = seconds(afterPhysics - beforePhysics);
    stepTimes_.contacts = seconds(afterContacts - afterPhysics);
    // Two spans are added: from the start of the step to physics, and from the end of contacts to
    // now, scene load included.
    stepTimes_.behaviours = seconds((beforePhysics - begin) + (now() - afterContacts));
  }
}

void Runtime::applyPendingScene() {
  if (!pendingScene_) return;
  const int index = *pendingScene_;
  // Cleared before the load, so a scene requested while the new one is built stays pending.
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
