#pragma once
// The stone of the second boss: launched up once and flying sideways at a set speed, along
// its own right axis (`isEsquerda`) or against it, so two templates throw to both sides.
#include "game/enemies/projectile.h"

namespace game {

class PedraBoss2 : public ThrownProjectile {
 public:
  static constexpr const char* kClassName = "PedraBoss2";
  static void describe(eng::ClassBuilder<PedraBoss2>& c) {
    c.field("speed", &PedraBoss2::speed).field("altura", &PedraBoss2::altura).field("isEsquerda", &PedraBoss2::isEsquerda);
  }
  static constexpr ProjectileRules kRules{.launches = true, .showsBurst = false, .hasAnimator = true};
  PedraBoss2() : ThrownProjectile(kRules) {}

  void start() override {
    ThrownProjectile::start();
    sense_ = isEsquerda ? 1.0f : -1.0f;
  }

  // Designer field.
  bool isEsquerda = false;  // true: along its own right axis; false: the opposite way
};

}  // namespace game
