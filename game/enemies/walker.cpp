#include "game/enemies/walker.h"

#include "game/common/facing.h"
#include "game/common/stomp.h"
#include "game/common/vocabulary.h"

namespace game {

void Walker::update() {
  face(object(), direction);
  Walk();
}

void Walker::onCollisionExit(eng::GameObject& other) {
  // Also when it steps from one floor piece onto the next: then it turns back there.
  if (rules_.turnsAtFloorEnd && other.compareTag(tag::Floor)) Reverse();
}

void Walker::onCollisionEnter(eng::GameObject& other) {
  if (other.compareTag(tag::Player)) {
    if (rules_.stomped && isStomp(other, object())) Die(*rules_.stomped);
    Reverse();
  }
  if (rules_.turnsAtWall && other.compareTag(tag::Wall)) Reverse();
  if (other.compareTag(tag::Cogumelo)) Reverse();
  if (other.compareTag(tag::Enemy) || other.compareTag(tag::EnemySpike)) Reverse();
  if (rules_.turnsAtEnemyFly && other.compareTag(tag::EnemyFly)) Reverse();
  if (other.compareTag(tag::Killhole)) FallIntoPit();
}

void Walker::onTriggerEnter(eng::GameObject& other) {
  if (other.compareTag(tag::Ovo) || other.compareTag(tag::Pancada)) Die(rules_.hit);
  if (other.compareTag(tag::Wall2)) Reverse();
  // Pits are triggers: a walker falling into one must go, not fall on below the level.
  if (other.compareTag(tag::Killhole)) FallIntoPit();
}

}  // namespace game
