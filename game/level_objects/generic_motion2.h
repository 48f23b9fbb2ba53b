#pragma once
// A mover that turns back at markers: the designer places trigger objects tagged
// "WallPlataforma" at the two ends of its track. Without them it travels on forever.
#include "game/level_objects/moving_platform.h"

namespace game {

class GenericMotion2 : public MovingPlatform {
 public:
  static constexpr const char* kClassName = "GenericMotion2";
  static void describe(eng::ClassBuilder<GenericMotion2>& c) { describeMover(c); }

  void update() override { Move(); }
  void onTriggerEnter(eng::GameObject& other) override;
};

}  // namespace game
