/*
 * Moves an item and times its turns, with all state held by the caller.
 */
#include "game/player_objects/bobbing.h"

namespace game {

void bobMove(eng::GameObject& item, float speed, bool rising, float deltaTime) {
  const float step = speed * deltaTime;
  item.translate({0, rising ? step : -step, 0});
}

void countHalfPeriod(float& interval, bool& direction, float halfPeriod, float deltaTime) {
  interval += deltaTime;
  if (interval >= halfPeriod) {
    // The overshoot is dropped: 0.52 against 0.5 loses 0.02.
    interval = 0;
    direction = !direction;
  }
}

}  // namespace game
