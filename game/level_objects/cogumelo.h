#pragma once
// A bouncing mushroom. It does nothing itself: the girl bounces on its tag with a force of
// her own, and walkers turn back at it.
#include "engine/core/component.h"

namespace game {

class Cogumelo : public eng::Component {
 public:
  static constexpr const char* kClassName = "Cogumelo";
  static void describe(eng::ClassBuilder<Cogumelo>& c);

  // Designer field, kept for the level data; the girl's bounce does not read it.
  float jumpPower = 0;
};

}  // namespace game
