#pragma once
// The chicken-form pickup: a bobbing pickup (see bobbing_pickup.h).
#include "game/player_objects/bobbing_pickup.h"

namespace game {

class Galinha : public BobbingPickup<Galinha> {
 public:
  static constexpr const char* kClassName = "Galinha";
  static constexpr const char* kTakenParameter = "GalinhaTaked";
};

}  // namespace game
