#pragma once
// Walking shooters patrol like walkers; when the girl comes within range they stop, turn to
// her and fire, then stand still through the pause. The members differ only in the
// ShooterRules constant (cachorro.h, cachorro_praia.h, vela.h).
#include <optional>

#include "game/enemies/shooter.h"

namespace game {

struct ShooterRules {
  bool turnsAtFloorEnd;          // its contact with a "Floor" ends
  bool turnsAtWall2;             // turning markers ("Wall2")
  std::optional<Death> stomped;  // a girl landing on it; none: she only turns it back
  Death hit;                     // an egg or a punch
};

class WalkingShooter : public Shooter {
 public:
  void update() override;
  void onCollisionEnter(eng::GameObject& other) override;
  void onCollisionExit(eng::GameObject& other) override;
  void onTriggerEnter(eng::GameObject& other) override;

 protected:
  explicit WalkingShooter(const ShooterRules& rules) : rules_(rules) {}
  // The fields of every walking shooter in their order; `withExplosion` adds the death effect.
  template <class T>
  static void describeShooter(eng::ClassBuilder<T>& c, bool withExplosion) {
    c.field("speed", &WalkingShooter::speed)
        .field("attackInterval", &WalkingShooter::attackInterval)
        .field("attackDistance", &WalkingShooter::attackDistance)
        .field("attack", &WalkingShooter::attack)
        .field("player", &WalkingShooter::player)
        .field("dead", &WalkingShooter::dead);
    if (withExplosion) c.field("explosion", &WalkingShooter::explosion);
  }

 private:
  const ShooterRules& rules_;
};

}  // namespace game
