#pragma once
// The mosquito: hovers up and down on the spot, always facing the girl. Only a stomp, an egg
// or a punch touches it; a bump from the side changes nothing.
#include "game/enemies/flyer.h"

namespace game {

class Mosquito : public BurstingFlyer {
 public:
  static constexpr const char* kClassName = "Mosquito";
  static void describe(eng::ClassBuilder<Mosquito>& c);

  void update() override;
  // The reversal timer; the frame step counts it itself and nothing else calls this.
  void FlyDirection();

  // Designer fields (speed is the vertical speed; explosion: see BurstingFlyer).
  bool direction = false;  // true: rising
  eng::ObjectRef player;   // the girl, whom it faces
  float tempo = 0;         // seconds between rising and sinking

  // Internal state.
  float interval = 0;  // seconds since the last reversal
};

}  // namespace game
