#pragma once
// A candy that takes one of four tints at random when it is made.
#include "game/player_objects/candy.h"

namespace game {

class Bala : public Candy<Bala> {
 public:
  static constexpr const char* kClassName = "Bala";
  void start() override;
};

}  // namespace game
