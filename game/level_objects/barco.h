#pragma once
// The rocking boat: turns by `speed` degrees per frame step, one way for `tempoGiro` seconds,
// then (after one frame step without turning) the other way.
#include "game/level_objects/turning_platform.h"

namespace game {

class Barco : public TurningPlatform {
 public:
  static constexpr const char* kClassName = "Barco";
  static void describe(eng::ClassBuilder<Barco>& c);

  void update() override;

  // Designer fields.
  float speed = 0;         // degrees per frame step, unsigned
  float tempoGiro = 0;     // seconds of turning one way
  bool mudaGiro = false;   // true: turns by +speed (counter-clockwise); flips at each reversal

  // Internal state.
  float intervalCount = 0;  // seconds in the current sense
};

}  // namespace game
