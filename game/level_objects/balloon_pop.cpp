#include "game/level_objects/balloon_pop.h"

#include "engine/core/game_object.h"
#include "game/common/effects.h"

namespace game {

void BalloonPop::update() {
  if (popped) return;
  if (eng::GameObject* b = balloon.get()) {
    lastSeen = b->position().xy();
    watching = true;
    return;
  }
  if (!watching) {  // a balloon that never was: nothing to pop
    reportMissing("balloon");
    popped = true;
    return;
  }
  spawnAt(*this, burst, "burst template", lastSeen, {0, 0, 0});
  popped = true;
}

}  // namespace game
