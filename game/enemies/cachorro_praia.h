#pragma once
// The beach dog: a walking shooter that turns at markers and walks off the ends of its
// floor. A stomp, an egg or a punch bursts it, leaving the explosion.
#include "game/enemies/walking_shooter.h"

namespace game {

class CachorroPraia : public WalkingShooter {
 public:
  static constexpr const char* kClassName = "CachorroPraia";
  static void describe(eng::ClassBuilder<CachorroPraia>& c) { describeShooter(c, true); }

  static constexpr ShooterRules kRules{.turnsAtFloorEnd = false,
                                       .turnsAtWall2 = true,
                                       .stomped = burstDeath(DeathSound::Dead),
                                       .hit = burstDeath(DeathSound::Own)};
  CachorroPraia() : WalkingShooter(kRules) {}
};

}  // namespace game
