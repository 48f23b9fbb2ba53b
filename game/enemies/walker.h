#pragma once
// Walkers only patrol: each frame step they face their `direction` and walk, and they turn
// back at what they meet. The members differ only in what turns them and how they die, given
// as one WalkerRules constant each (rato.h, rato_praia.h, siri.h, joaninha.h, ...).
#include <optional>

#include "game/enemies/ground_enemy.h"

namespace game {

struct WalkerRules {
  bool turnsAtFloorEnd;          // its contact with a "Floor" ends: the edge of a platform
  bool turnsAtWall;              // "Wall"
  bool turnsAtEnemyFly;          // "EnemyFly" (every walker turns at "Enemy" and "EnemySpike")
  std::optional<Death> stomped;  // a girl landing on it; none: she only turns it back
  Death hit;                     // an egg ("Ovo") or a punch ("Pancada")
};

class Walker : public GroundEnemy {
 public:
  void update() override;
  void onCollisionEnter(eng::GameObject& other) override;
  void onCollisionExit(eng::GameObject& other) override;
  void onTriggerEnter(eng::GameObject& other) override;

  // Designer field.
  bool direction = false;  // true: facing and walking right

 protected:
  explicit Walker(const WalkerRules& rules) : rules_(rules) {}
  // The fields every walker declares, in their order: speed, direction and, for those that
  // burst, explosion.
  template <class T>
  static void describeWalker(eng::ClassBuilder<T>& c, bool withExplosion) {
    c.field("speed", &Walker::speed).field("direction", &Walker::direction);
    if (withExplosion) c.field("explosion", &Walker::explosion);
  }
  // The new sense shows from the next frame step.
  void Reverse() { direction = !direction; }

 private:
  const WalkerRules& rules_;
};

}  // namespace game
