#include "game/enemies/walking_shooter.h"

#include <cmath>

#include "game/common/facing.h"
#include "game/common/stomp.h"
#include "game/common/vocabulary.h"

namespace game {

namespace {
// The shot appears this far in front of it, clear of its own collider.
constexpr float kShotOffset = 2;
}  // namespace

void WalkingShooter::update() {
  const std::optional<float> dx = GirlDx();
  if (!atacou && dx && std::abs(*dx) <= attackDistance) {
    Fire(*dx, kShotOffset, param::atirou);
  } else if (!atacou) {
    face(object(), direction);
    Walk();
    setAnim(param::atirou, false);
    return;
  }
  // The pause counts the frame step of the shot too.
  if (Pause()) setAnim(param::atirou, false);
}

void WalkingShooter::onCollisionExit(eng::GameObject& other) {
  if (rules_.turnsAtFloorEnd && other.compareTag(tag::Floor)) Reverse();
}

void WalkingShooter::onCollisionEnter(eng::GameObject& other) {
  if (other.compareTag(tag::Player)) {
    if (rules_.stomped && isStomp(other, object())) Die(*rules_.stomped);
    Reverse();
  }
  if (other.compareTag(tag::Killhole)) FallIntoPit();
  if (other.compareTag(tag::Enemy) || other.compareTag(tag::EnemySpike)) Reverse();
}

void WalkingShooter::onTriggerEnter(eng::GameObject& other) {
  if (other.compareTag(tag::Ovo) || other.compareTag(tag::Pancada)) Die(rules_.hit);
  if (rules_.turnsAtWall2 && other.compareTag(tag::Wall2)) Reverse();
  // Pits are triggers: a shooter falling into one must go, not fall on below the level.
  if (other.compareTag(tag::Killhole)) FallIntoPit();
}

}  // namespace game
