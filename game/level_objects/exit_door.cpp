/*
 * Bobs the door by moving it first and then advancing the reversal timer, so a flip shows from the
 * next frame. The sound source is looked up once in start and may be absent; the door then opens
 * silently.
 */
#include "game/level_objects/exit_door.h"

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "game/common/vocabulary.h"

namespace game {

namespace {
constexpr float kHalfPeriod = 1.0f;  // seconds between reversals
}

void ExitDoor::describe(eng::ClassBuilder<ExitDoor>& c) {
  c.field("speed", &ExitDoor::speed)
      .field("direction", &ExitDoor::direction)
      .field("player", &ExitDoor::player)
      .message("FlyDirection", &ExitDoor::FlyDirection);
}

void ExitDoor::start() {
  animator = object().get<eng::Animator>();
  sound_ = object().get<eng::AudioSource>();
}

void ExitDoor::update() {
  const float dt = time().deltaTime();
  object().translate({0, direction ? speed * dt : -speed * dt, 0});
  FlyDirection();
}

void ExitDoor::FlyDirection() {
  interval += time().deltaTime();
  if (interval >= kHalfPeriod) {
    // Restarting at zero drops the overshoot. At speed 0.5 the door travels about half a unit each
    // way.
    interval = 0;
    direction = !direction;
  }
}

void ExitDoor::onTriggerEnter(eng::GameObject& other) {
  if (other.compareTag(tag::Player) && sound_ != nullptr) sound_->play();
}

}  // namespace game
