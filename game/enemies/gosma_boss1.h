#pragma once
// The boss slime: flies straight (no launch) at one of three speeds drawn at creation; the
// third boss's variant (`isBoss3`) is slower on the fastest draw.
#include "game/enemies/projectile.h"

namespace game {

class GosmaBoss1 : public ThrownProjectile {
 public:
  static constexpr const char* kClassName = "GosmaBoss1";
  static void describe(eng::ClassBuilder<GosmaBoss1>& c) { c.field("isBoss3", &GosmaBoss1::isBoss3); }
  static constexpr ProjectileRules kRules{.launches = false, .showsBurst = true, .hasAnimator = true};
  GosmaBoss1() : ThrownProjectile(kRules) {}

  void start() override {
    ThrownProjectile::start();
    const int draw = Draw();
    speed = draw == 1 ? (isBoss3 ? 4.0f : 12.0f) : draw == 2 ? 6.0f : 3.0f;
    altura = draw == 2 ? 0.0f : -50.0f;  // kept with the draw; never applied
  }

  // Designer field.
  bool isBoss3 = false;
};

}  // namespace game
