#pragma once
// The beach rat: a rat that walks off the ends of its floor and through walls, but turns at
// flying enemies too. Bursts like the rat.
#include "game/enemies/walker.h"

namespace game {

class RatoPraia : public Walker {
 public:
  static constexpr const char* kClassName = "RatoPraia";
  static void describe(eng::ClassBuilder<RatoPraia>& c) { describeWalker(c, true); }

  static constexpr WalkerRules kRules{.turnsAtFloorEnd = false,
                                      .turnsAtWall = false,
                                      .turnsAtEnemyFly = true,
                                      .stomped = burstDeath(DeathSound::Own),
                                      .hit = burstDeath(DeathSound::Own)};
  RatoPraia() : Walker(kRules) {}
};

}  // namespace game
