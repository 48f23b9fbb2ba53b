#pragma once
// The spinning platform: turns by `speed` degrees per frame step, always the same way.
#include "game/level_objects/turning_platform.h"

namespace game {

class StarPlatform : public TurningPlatform {
 public:
  static constexpr const char* kClassName = "StarPlatform";
  static void describe(eng::ClassBuilder<StarPlatform>& c) {
    c.field("speed", &StarPlatform::speed).field("mudaGiro", &StarPlatform::mudaGiro);
    describePause(c);
  }

  void update() override {
    if (!inPause) Turn(mudaGiro ? speed : -speed);
  }

  // Designer fields.
  float speed = 0;        // degrees per frame step
  bool mudaGiro = false;  // true: counter-clockwise
};

}  // namespace game
