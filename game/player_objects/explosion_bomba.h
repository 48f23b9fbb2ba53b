#pragma once
// The bomb's explosion effect: shows its animation and removes itself after 0.6 seconds.
#include "game/player_objects/self_removing.h"

namespace game {

class ExplosionBomba : public SelfRemoving<ExplosionBomba> {
 public:
  static constexpr const char* kClassName = "ExplosionBomba";
  static constexpr float kLifetime = 0.6f;
};

}  // namespace game
