/*
 * Bobs the pickup on every update and passes it to takeItem when an object tagged Player touches
 * it.
 */
#include "game/player_objects/galinha.h"

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "game/common/vocabulary.h"
#include "game/player_objects/bobbing.h"
#include "game/player_objects/pickup.h"

namespace game {

namespace {
constexpr float kHalfPeriod = 0.5f;
}

void Galinha::describe(eng::ClassBuilder<Galinha>& c) { c.field("speed", &Galinha::speed); }

void Galinha::start() {
  animator = ownPart<eng::Animator>(object(), kClassName, "Animator");
  sound_ = ownPart<eng::AudioSource>(object(), kClassName, "AudioSource");
}

void Galinha::update() {
  bobMove(object(), speed, direction, time().deltaTime());
  FlyDirection();
}

// Both values belong to this object, so each pickup keeps its own rhythm.
void Galinha::FlyDirection() { countHalfPeriod(interval, direction, kHalfPeriod, time().deltaTime()); }

void Galinha::onTriggerEnter(eng::GameObject& other) {
  // No flag marks it as taken, so it bobs on until its removal.
  if (other.compareTag(tag::Player)) takeItem(object(), animator, "GalinhaTaked", sound_);
}

}  // namespace game
