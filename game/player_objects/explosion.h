#pragma once
// An explosion effect: shows its animation and removes itself after 0.7 seconds.
#include "game/player_objects/self_removing.h"

namespace game {

class Explosion : public SelfRemoving<Explosion> {
 public:
  static constexpr const char* kClassName = "Explosion";
  static constexpr float kLifetime = 0.7f;
};

}  // namespace game
