/*
 * Finds the girl once on start, then keeps the punch in front of her.
 */
#include "game/player_objects/pancada.h"

#include "engine/core/runtime.h"
#include "game/player_objects/follow_girl.h"

namespace game {

namespace {
constexpr float kLifetime = 0.5f;
}

void Pancada::start() {
  player = findGirlFor(object(), kClassName);
  scene().destroy(object(), kLifetime);
}

void Pancada::update() {
  // Without a girl it stays put until removed.
  if (const eng::GameObject* girl = player.get()) holdInFront(object(), *girl);
}

}  // namespace game
