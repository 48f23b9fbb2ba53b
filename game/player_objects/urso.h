#pragma once
// The bear-form pickup: a bobbing pickup (see bobbing_pickup.h).
#include "game/player_objects/bobbing_pickup.h"

namespace game {

class Urso : public BobbingPickup<Urso> {
 public:
  static constexpr const char* kClassName = "Urso";
  static constexpr const char* kTakenParameter = "UrsoTaked";
};

}  // namespace game
