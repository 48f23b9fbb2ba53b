#pragma once
// The candle: a walking shooter that cannot be stomped (a landing only turns it back) and
// turns at markers. An egg or a punch puts it out; it stands there for 0.3 s.
#include "game/enemies/walking_shooter.h"

namespace game {

class Vela : public WalkingShooter {
 public:
  static constexpr const char* kClassName = "Vela";
  static void describe(eng::ClassBuilder<Vela>& c) { describeShooter(c, false); }

  static constexpr ShooterRules kRules{.turnsAtFloorEnd = false,
                                       .turnsAtWall2 = true,
                                       .stomped = std::nullopt,
                                       .hit = timedDeath(0.3f, DeathSound::Own)};
  Vela() : WalkingShooter(kRules) {}
};

}  // namespace game
