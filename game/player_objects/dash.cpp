/*
 * Finds the girl once on start, then follows her until the timed removal.
 */
#include "game/player_objects/dash.h"

#include "engine/core/runtime.h"
#include "game/player_objects/follow_girl.h"

namespace game {

namespace {
constexpr float kLifetime = 0.5f;
}

void Dash::start() {
  player = findGirlFor(object(), kClassName);
  scene().destroy(object(), kLifetime);
}

void Dash::update() {
  // With an empty ref the dash stays put.
  if (const eng::GameObject* girl = player.get()) holdInFront(object(), *girl);
}

}  // namespace game
