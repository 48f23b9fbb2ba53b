/*
 * Moves flyers by a displacement per frame step and ends the burstable ones. The movers and the
 * reversal timer keep no state of their own: the subclass passes in its speed, sense and interval
 * and chooses the order of calls. For a BurstingFlyer, start fetches the parts, and both contact
 * handlers lead to BurstDeath, which takes effect once.
 */
#include "game/enemies/flyer.h"

#include <cmath>

#include "game/common/effects.h"
#include "game/common/facing.h"
#include "game/common/stomp.h"
#include "game/common/vocabulary.h"

namespace game {

void Flyer::MoveUpDown(float speed, bool rising) {
  const float step = speed * time().deltaTime();
  object().translate({0, rising ? step : -step, 0});
}

void Flyer::MoveForward(float speed) { object().translate({speed * time().deltaTime(), 0, 0}); }

void Flyer::MoveUpDownAndForward(float upDownSpeed, bool rising, float forwardSpeed) {
  const eng::Vec2 r = object().right(), u = object().up();
  // The comparison with 0 is exact, so even a slight tilt takes the two-step path.
  if (r.y != 0 || u.x != 0 || object().parent() != nullptr) {
    // Turned about the depth axis, or carried: two steps, whose sum may round otherwise.
    MoveUpDown(upDownSpeed, rising);
    MoveForward(forwardSpeed);
    return;
  }
  const float dt = time().deltaTime();
  const float step = upDownSpeed * dt;
  object().translate({forwardSpeed * dt, rising ? step : -step, 0});
}

void Flyer::CountReversal(float& interval, bool& sense, float period) {
  interval += time().deltaTime();
  // The overshoot is dropped: with period 5, 4.99 s plus a 0.02 s step gives 5.01, which flips the
  // sense and restarts at 0, not at 0.01.
  if (interval >= period) {
    interval = 0;
    sense = !sense;
  }
}

void Flyer::FaceGirl(const eng::ObjectRef& girl) {
  if (!girl) {
    reportMissing("player (the girl it faces)");
    return;
  }
  face(object(), girl->position().x - object().position().x > 0);
}

void BurstingFlyer::start() {
  animator = ownPart<eng::Animator>("Animator");
  sound_ = ownPart<eng::AudioSource>("AudioSource");
  collider_ = ownPart<eng::Collider2D>("collider");
}

void BurstingFlyer::onCollisionEnter(eng::GameObject& other) {
  if (!other.compareTag(tag::Player)) return;
  if (isStomp(other, object())) BurstDeath();
  else TouchedWithoutStomp();
}

void BurstingFlyer::onTriggerEnter(eng::GameObject& other) {
  if (other.compareTag(tag::Ovo) || other.compareTag(tag::Pancada)) BurstDeath();
}

void BurstingFlyer::BurstDeath() {
  if (burst_) return;
  burst_ = true;
  if (animator != nullptr) animator->setBool(param::morreu, true);
  // The bat and the mosquito hand speed to the movers on each update, so 0 stops their flight.
  speed = 0;
  if (collider_ != nullptr) collider_->setTrigger(true);
  if (sound_ != nullptr) sound_->play();
  // The object lasts until the end of the frame step, so its position and angles can still be read
  // below for the explosion.
  scene().destroy(object());
  explosionLocal = object().position().xy();
  spawnAt(*this, explosion, "explosion template", explosionLocal, object().eulerAngles());
}

}  // namespace game
