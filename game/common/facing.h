#pragma once
// Facing: an object faces right with no rotation and left with a half turn about the vertical
// axis, so moving along its own right axis carries it the way it faces.
#include "engine/core/game_object.h"
#include "engine/core/math.h"

namespace game {

inline constexpr eng::Vec3 kFacingRight{0, 0, 0};
inline constexpr eng::Vec3 kFacingLeft{0, 180, 0};

inline eng::Vec3 facing(bool right) { return right ? kFacingRight : kFacingLeft; }

// Turns `object` to face right (true) or left (false).
inline void face(eng::GameObject& object, bool right) { object.setEulerAngles(facing(right)); }

}  // namespace game
