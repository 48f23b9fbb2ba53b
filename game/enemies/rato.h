#pragma once
// The rat: walks its way and turns back at walls, turning markers, mushrooms, other enemies,
// the girl and the end of its floor. A stomp, an egg or a punch bursts it; a pit removes it.
#include "game/enemies/walker.h"

namespace game {

class Rato : public Walker {
 public:
  static constexpr const char* kClassName = "Rato";
  static void describe(eng::ClassBuilder<Rato>& c) { describeWalker(c, true); }

  static constexpr WalkerRules kRules{.turnsAtFloorEnd = true,
                                      .turnsAtWall = true,
                                      .turnsAtEnemyFly = false,
                                      .stomped = burstDeath(DeathSound::Own),
                                      .hit = burstDeath(DeathSound::Own)};
  Rato() : Walker(kRules) {}
};

}  // namespace game
