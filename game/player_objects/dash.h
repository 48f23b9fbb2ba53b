#pragma once
// The cat form's dash: held one unit in front of the girl for half a second. What it does
// to enemies is its template's tag; it has no contact reaction of its own.
#include "game/player_objects/follow_girl.h"

namespace game {

class Dash : public HeldInFrontOfGirl {
 public:
  static constexpr const char* kClassName = "Dash";
};

}  // namespace game
