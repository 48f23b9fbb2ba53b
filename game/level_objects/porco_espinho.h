#pragma once
// The spiked hedgehog: thrown up once when it is created (by a spawner, usually), it falls
// back and is gone after `timeToKillObject` seconds.
#include "engine/core/component.h"

namespace game {

class PorcoEspinho : public eng::Component {
 public:
  static constexpr const char* kClassName = "PorcoEspinho";
  static void describe(eng::ClassBuilder<PorcoEspinho>& c);

  void start() override;
  void update() override;

  // Designer fields.
  float jumpPower = 0;         // the upward force given once at creation
  float timeToKillObject = 0;  // lifetime in seconds

  // Internal state.
  float positionY = 0;  // its height, refreshed every frame step
};

}  // namespace game
