#pragma once
// The night candy: spins like a candy but keeps its sprite's own colour.
#include "game/player_objects/candy.h"

namespace game {

class BalaNoite : public Candy<BalaNoite> {
 public:
  static constexpr const char* kClassName = "BalaNoite";
};

}  // namespace game
