/*
 * Bobs the heart until the girl's object touches it, then holds it still while takeItem's
 * animation, sound and delayed removal run.
 */
#include "game/player_objects/health.h"

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "game/common/vocabulary.h"
#include "game/player_objects/bobbing.h"
#include "game/player_objects/pickup.h"

namespace game {

namespace {
// At speed 2 the heart travels about two units each way.
constexpr float kHalfPeriod = 1.0f;
}

void Health::describe(eng::ClassBuilder<Health>& c) { c.field("speed", &Health::speed, {-100, 100}); }

void Health::start() {
  animator = ownPart<eng::Animator>("Animator");
  sound_ = ownPart<eng::AudioSource>("AudioSource");
  taked = false;
}

void Health::update() {
  // Only the movement stops once taken; the timer below runs on without visible effect.
  if (!taked) bobMove(object(), speed, direction, time().deltaTime());
  Motion();
}

void Health::Motion() { countHalfPeriod(interval, direction, kHalfPeriod, time().deltaTime()); }

void Health::onTriggerEnter(eng::GameObject& other) {
  // By name: a heart only reacts to the girl's own object.
  if (other.name() != objname::Player) return;
  // Stops the bobbing from the next update.
  taked = true;
  takeItem(object(), animator, "healthTaked", sound_);
}

}  // namespace game
