/*
 * Moves the bear pickup by its speed and direction on each update and hands it to takeItem, with
 * its animator and sound, when a Player-tagged object enters its trigger.
 */
#include "game/player_objects/urso.h"

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "game/common/vocabulary.h"
#include "game/player_objects/bobbing.h"
#include "game/player_objects/pickup.h"

namespace game {

namespace {
constexpr float kHalfPeriod = 0.5f;
}

void Urso::describe(eng::ClassBuilder<Urso>& c) { c.field("speed", &Urso::speed); }

void Urso::start() {
  animator = ownPart<eng::Animator>(object(), kClassName, "Animator");
  sound_ = ownPart<eng::AudioSource>(object(), kClassName, "AudioSource");
}

void Urso::update() {
  bobMove(object(), speed, direction, time().deltaTime());
  // The move comes first, so whatever this does to direction counts from the next update.
  FlyDirection();
}

void Urso::FlyDirection() { countHalfPeriod(interval, direction, kHalfPeriod, time().deltaTime()); }

void Urso::onTriggerEnter(eng::GameObject& other) {
  if (other.compareTag(tag::Player)) takeItem(object(), animator, "UrsoTaked", sound_);
}

}  // namespace game
