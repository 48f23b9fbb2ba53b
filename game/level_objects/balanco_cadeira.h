#pragma once
// The chair swing: turns by +speed per frame step (counter-clockwise for a positive speed),
// and logs "pica2" when its regular swinging starts.
#include "game/level_objects/swing.h"

namespace game {

class BalancoCadeira : public Swing {
 public:
  static constexpr const char* kClassName = "BalancoCadeira";
  static void describe(eng::ClassBuilder<BalancoCadeira>& c) { describeSwing(c); }
  BalancoCadeira() : Swing(1.0f, true) {}
};

}  // namespace game
