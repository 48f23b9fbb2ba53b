#pragma once
// The crab: cannot be stomped (the girl's landing only turns it back) and walks through
// walls. An egg or a punch kills it silently; it lies there for 0.2 s.
#include "game/enemies/walker.h"

namespace game {

class Siri : public Walker {
 public:
  static constexpr const char* kClassName = "Siri";
  static void describe(eng::ClassBuilder<Siri>& c) { describeWalker(c, false); }

  static constexpr WalkerRules kRules{.turnsAtFloorEnd = false,
                                      .turnsAtWall = false,
                                      .turnsAtEnemyFly = false,
                                      .stomped = std::nullopt,
                                      .hit = timedDeath(0.2f, DeathSound::None)};
  Siri() : Walker(kRules) {}
};

}  // namespace game
