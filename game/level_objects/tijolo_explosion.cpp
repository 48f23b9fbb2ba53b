/*
 * Books the object's removal as it starts, so no update or timer is needed.
 */
#include "game/level_objects/tijolo_explosion.h"

#include "engine/core/runtime.h"

namespace game {

namespace {
constexpr float kLifetime = 0.5f;
}

void TijoloExplosion::start() { scene().destroy(object(), kLifetime); }

}  // namespace game
