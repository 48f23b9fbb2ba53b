#pragma once
// The title's balloon, swelling and shrinking: its scale grows or shrinks by 0.01 each frame
// step (a fixed step, tuned for 60 frames a second), and turns every 0.2 seconds.
#include "engine/behaviour.h"

namespace game {

class BalaoMenu : public eng::Component {
 public:
  static constexpr const char* kClassName = "BalaoMenu";
  static void describe(eng::ClassBuilder<BalaoMenu>& c);

  void update() override;

  float speed = 0;         // kept for the level data; the swelling has a fixed step
  bool direction = false;  // true: swelling
  float interval = 0;      // seconds since the last turn
  float moveX = 0;         // the balloon's horizontal scale
  float moveY = 0;         // its vertical scale
};

}  // namespace game
