#pragma once
// A mover that turns back on a timer: every `positionDuration` seconds it reverses.
#include "game/level_objects/moving_platform.h"

namespace game {

class GenericMotion : public MovingPlatform {
 public:
  static constexpr const char* kClassName = "GenericMotion";
  static void describe(eng::ClassBuilder<GenericMotion>& c) { describeMover(c); }

  void update() override;
};

}  // namespace game
