#pragma once
// The punch of the bear form on the ground: held one unit in front of the girl for half a
// second. Enemies and bricks react to its tag; it has no contact reaction of its own.
#include "game/player_objects/follow_girl.h"

namespace game {

class Pancada : public HeldInFrontOfGirl {
 public:
  static constexpr const char* kClassName = "Pancada";
};

}  // namespace game
