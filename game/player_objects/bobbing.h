#pragma once
// The bobbing of hearts, dolls and animal pickups: a steady move along the item's own up
// axis whose sense flips every half-period.
#include "engine/core/game_object.h"

namespace game {

// Moves `item` by speed x deltaTime along its own up axis, upward while `rising`.
void bobMove(eng::GameObject& item, float speed, bool rising, float deltaTime);

// Adds deltaTime to `interval`; once it reaches `halfPeriod` it restarts at 0 and
// `direction` flips.
void countHalfPeriod(float& interval, bool& direction, float halfPeriod, float deltaTime);

}  // namespace game
