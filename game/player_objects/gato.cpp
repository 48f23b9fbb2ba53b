/*
 * Drives the pickup's bobbing from update and leaves the taking to takeItem once an object tagged
 * Player touches it.
 */
#include "game/player_objects/gato.h"

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "game/common/vocabulary.h"
#include "game/player_objects/bobbing.h"
#include "game/player_objects/pickup.h"

namespace game {

namespace {
constexpr float kHalfPeriod = 0.5f;
}

void Gato::describe(eng::ClassBuilder<Gato>& c) { c.field("speed", &Gato::speed); }

void Gato::start() {
  // Either pointer may be null later on, because takeItem checks both before using them.
  animator = ownPart<eng::Animator>(object(), kClassName, "Animator");
  sound_ = ownPart<eng::AudioSource>(object(), kClassName, "AudioSource");
}

void Gato::update() {
  // Uses the current sense; FlyDirection may then reverse it for the next update.
  bobMove(object(), speed, direction, time().deltaTime());
  FlyDirection();
}

void Gato::FlyDirection() { countHalfPeriod(interval, direction, kHalfPeriod, time().deltaTime()); }

void Gato::onTriggerEnter(eng::GameObject& other) {
  if (other.compareTag(tag::Player)) takeItem(object(), animator, "GatoTaked", sound_);
}

}  // namespace game
