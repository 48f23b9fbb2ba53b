/*
 * Schedules the effect's own removal 0.7 seconds after it starts.
 */
#include "game/player_objects/explosion.h"

#include "engine/core/runtime.h"

namespace game {

namespace {
constexpr float kLifetime = 0.7f;
}

void Explosion::start() { scene().destroy(object(), kLifetime); }

}  // namespace game
