#pragma once
// The ladybird: cannot be stomped, turns at walls. An egg or a punch kills it with its own
// sound; it lies there for 0.3 s.
#include "game/enemies/walker.h"

namespace game {

class Joaninha : public Walker {
 public:
  static constexpr const char* kClassName = "Joaninha";
  static void describe(eng::ClassBuilder<Joaninha>& c) { describeWalker(c, false); }

  static constexpr WalkerRules kRules{.turnsAtFloorEnd = false,
                                      .turnsAtWall = true,
                                      .turnsAtEnemyFly = false,
                                      .stomped = std::nullopt,
                                      .hit = timedDeath(0.3f, DeathSound::Own)};
  Joaninha() : Walker(kRules) {}
};

}  // namespace game
