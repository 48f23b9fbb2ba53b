#pragma once
// The cat-form pickup: a bobbing pickup (see bobbing_pickup.h).
#include "game/player_objects/bobbing_pickup.h"

namespace game {

class Gato : public BobbingPickup<Gato> {
 public:
  static constexpr const char* kClassName = "Gato";
  static constexpr const char* kTakenParameter = "GatoTaked";
};

}  // namespace game
