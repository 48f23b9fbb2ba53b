#pragma once
// The banana: thrown like the slime, with one of its three strengths; it has no burst
// animation and simply goes 0.2 s after it hits.
#include "game/enemies/projectile.h"

namespace game {

class Banana : public ThrownProjectile {
 public:
  static constexpr const char* kClassName = "Banana";
  static constexpr ProjectileRules kRules{.launches = true, .showsBurst = false, .hasAnimator = false};
  Banana() : ThrownProjectile(kRules) {}

  void start() override {
    ThrownProjectile::start();
    const Throw& t = kThrows[Draw() - 1];
    speed = t.speed;
    altura = t.altura;
  }
};

}  // namespace game
