#pragma once
// The dog: a walking shooter that turns back at the ends of its floor and ignores turning
// markers. A stomp, an egg or a punch kills it; it lies there for 0.3 s.
#include "game/enemies/walking_shooter.h"

namespace game {

class Cachorro : public WalkingShooter {
 public:
  static constexpr const char* kClassName = "Cachorro";
  static void describe(eng::ClassBuilder<Cachorro>& c) { describeShooter(c, false); }

  static constexpr ShooterRules kRules{.turnsAtFloorEnd = true,
                                       .turnsAtWall2 = false,
                                       .stomped = timedDeath(0.3f, DeathSound::Dead),
                                       .hit = timedDeath(0.3f, DeathSound::Own)};
  Cachorro() : WalkingShooter(kRules) {}
};

}  // namespace game
