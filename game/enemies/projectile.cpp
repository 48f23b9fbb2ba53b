/*
 * Flies a projectile forward from its first update and removes it shortly after a hit. The rules
 * given by the subclass switch the launch, the burst animation and the animator lookup on or off.
 */
#include "game/enemies/projectile.h"

#include "game/common/vocabulary.h"

namespace game {

namespace {
constexpr float kBurstDelay = 0.2f;
}

void ThrownProjectile::start() {
  if (rules_.hasAnimator) animator = ownPart<eng::Animator>("Animator");
}

int ThrownProjectile::Draw() {
  ramdom = random().range(1, 3);
  return ramdom;
}

void ThrownProjectile::update() {
  // altura is read on the first update only, so a subclass must set it by the end of start.
  if (rules_.launches && !atacou) {
    // A force, integrated by the next physics step: an arc, not a jump.
    if (auto* body = ownPart<eng::Rigidbody2D>("Rigidbody2D")) body->addForce(object().up() * altura);
    atacou = true;
  }
  object().translate({sense_ * speed * time().deltaTime(), 0, 0});
}

void ThrownProjectile::onTriggerEnter(eng::GameObject& other) {
  if (!other.compareTag(tag::Player) && !other.compareTag(tag::KillHole)) return;
  if (rules_.showsBurst && animator != nullptr) animator->setBool(param::explodiu, true);
  scene().destroy(object(), kBurstDelay);
}

}  // namespace game
