/*
 * Bobs the doll on every update and hands it to takeItem when an object tagged Player touches it.
 */
#include "game/player_objects/boneca.h"

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "game/common/vocabulary.h"
#include "game/player_objects/bobbing.h"
#include "game/player_objects/pickup.h"

namespace game {

namespace {
// At speed 1 the doll travels about half a unit each way.
constexpr float kHalfPeriod = 0.5f;
}

void Boneca::describe(eng::ClassBuilder<Boneca>& c) { c.field("speed", &Boneca::speed); }

void Boneca::start() {
  animator = ownPart<eng::Animator>(object(), kClassName, "Animator");
  sound_ = ownPart<eng::AudioSource>(object(), kClassName, "AudioSource");
}

void Boneca::update() {
  // Moves before counting, so a flip first shows in the next update.
  bobMove(object(), speed, direction, time().deltaTime());
  FlyDirection();
}

void Boneca::FlyDirection() { countHalfPeriod(interval, direction, kHalfPeriod, time().deltaTime()); }

void Boneca::onTriggerEnter(eng::GameObject& other) {
  if (other.compareTag(tag::Player)) takeItem(object(), animator, "BonecaTaked", sound_);
}

}  // namespace game
