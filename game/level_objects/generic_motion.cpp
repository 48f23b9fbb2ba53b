#include "game/level_objects/generic_motion.h"

#include "engine/core/time.h"

namespace game {

void GenericMotion::update() {
  time += eng::Component::time().deltaTime();
  if (time >= positionDuration) {
    time = 0;
    position = !position;
  }
  // The reversal takes effect in the same frame.
  Move();
}

}  // namespace game
