/*
 * Turns the piece by a fixed step on every update and hands it to takeItem when an object tagged
 * Player touches it.
 */
#include "game/player_objects/puzzle.h"

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "game/common/vocabulary.h"
#include "game/player_objects/pickup.h"

namespace game {

void Puzzle::describe(eng::ClassBuilder<Puzzle>& c) { c.field("speed", &Puzzle::speed, {-360, 360}); }

void Puzzle::start() {
  animator = ownPart<eng::Animator>("Animator");
  sound_ = ownPart<eng::AudioSource>("AudioSource");
}

// A fixed step per frame step, not scaled by time.
void Puzzle::update() { object().rotate({0, -speed, 0}); }

void Puzzle::onTriggerEnter(eng::GameObject& other) {
  // Nothing stops the turning here, so it continues until the removal.
  if (other.compareTag(tag::Player)) takeItem(object(), animator, "PuzzleTaked", sound_);
}

}  // namespace game
