/*
 * Spins a star once a Player-tagged object has touched it; the taked flag carries that from the
 * trigger to update.
 */
#include "game/player_objects/star.h"

#include "engine/audio/audio_source.h"
#include "game/common/vocabulary.h"
#include "game/player_objects/pickup.h"

namespace game {

namespace {
constexpr float kTakenSpin = 20.0f;  // degrees per frame step, not scaled by time
}

void Star::start() { sound_ = ownPart<eng::AudioSource>("AudioSource"); }

void Star::update() {
  if (taked) object().rotate({0, 0, kTakenSpin});
}

void Star::onTriggerEnter(eng::GameObject& other) {
  if (!other.compareTag(tag::Player)) return;
  taked = true;
  // The star has no animator to hand over: the spin in update is its animation.
  takeItem(object(), nullptr, {}, sound_);
}

}  // namespace game
