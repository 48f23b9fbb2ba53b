/*
 * Schedules the bomb effect's own removal 0.6 seconds after it starts.
 */
#include "game/player_objects/explosion_bomba.h"

#include "engine/core/runtime.h"

namespace game {

namespace {
constexpr float kLifetime = 0.6f;
}

void ExplosionBomba::start() { scene().destroy(object(), kLifetime); }

}  // namespace game
