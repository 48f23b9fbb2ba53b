#pragma once
// The bat: flies back and forth, turning round every 5 seconds. Only a stomp, an egg or a
// punch touches it; a bump from the side changes nothing.
#include "game/enemies/flyer.h"

namespace game {

class Morcego : public BurstingFlyer {
 public:
  static constexpr const char* kClassName = "Morcego";
  static void describe(eng::ClassBuilder<Morcego>& c);

  void update() override;
  // The turn timer; the frame step counts it itself and nothing else calls this.
  void FlyDirection();

  // Designer fields (speed, explosion: see BurstingFlyer).
  bool direction = false;  // true: facing and flying right

  // Internal state.
  float interval = 0;  // seconds since the last turn

 private:
  static constexpr float kTurnPeriod = 5.0f;
};

}  // namespace game
