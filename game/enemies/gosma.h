#pragma once
// The slime that snails, dogs and frogs spit: thrown with one of three strengths, drawn at
// creation; it shows its burst when it lands on the girl or a kill zone.
#include "game/enemies/projectile.h"

namespace game {

class Gosma : public ThrownProjectile {
 public:
  static constexpr const char* kClassName = "Gosma";
  static constexpr ProjectileRules kRules{.launches = true, .showsBurst = true, .hasAnimator = true};
  Gosma() : ThrownProjectile(kRules) {}

  void start() override {
    ThrownProjectile::start();
    const Throw& t = kThrows[Draw() - 1];
    speed = t.speed;
    altura = t.altura;
  }
};

}  // namespace game
