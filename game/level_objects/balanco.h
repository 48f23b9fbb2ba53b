#pragma once
// The plank swing: turns by -speed per frame step, the mirror of the chair swing.
#include "game/level_objects/swing.h"

namespace game {

class Balanco : public Swing {
 public:
  static constexpr const char* kClassName = "Balanco";
  static void describe(eng::ClassBuilder<Balanco>& c) { describeSwing(c); }
  Balanco() : Swing(-1.0f, false) {}
};

}  // namespace game
