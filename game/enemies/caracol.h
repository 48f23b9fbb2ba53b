#pragma once
// The snail: a shooter that never moves. It turns only to fire, one unit in front of itself.
// A stomp bursts it without its dying animation; an egg or a punch bursts it with it.
#include "game/enemies/shooter.h"

namespace game {

class Caracol : public Shooter {
 public:
  static constexpr const char* kClassName = "Caracol";
  static void describe(eng::ClassBuilder<Caracol>& c);

  void update() override;
  void onCollisionEnter(eng::GameObject& other) override;
  void onTriggerEnter(eng::GameObject& other) override;
};

}  // namespace game
