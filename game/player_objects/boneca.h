#pragma once
// The level's doll: a bobbing pickup (see bobbing_pickup.h).
#include "game/player_objects/bobbing_pickup.h"

namespace game {

class Boneca : public BobbingPickup<Boneca> {
 public:
  static constexpr const char* kClassName = "Boneca";
  static constexpr const char* kTakenParameter = "BonecaTaked";
};

}  // namespace game
