/*
 * Adds up frame time and spawns one copy whenever the sum reaches respawnTime, then starts again
 * from zero.
 */
#include "game/level_objects/respawn_object.h"

#include "engine/core/object_desc.h"
#include "engine/core/time.h"
#include "game/common/effects.h"

namespace game {

void RespawnObject::update() {
  elapsedTime += time().deltaTime();
  if (elapsedTime < respawnTime) return;
  // With no template set the turn falls back to zero, so the template is not read through a null
  // pointer.
  const eng::Vec3 turn = objeto.templ ? objeto.templ->euler : eng::Vec3{};
  spawnAt(*this, objeto, "objeto template", object().position().xy(), turn);
  // The overshoot is dropped: with respawnTime 2, a copy made at 2.01 is followed by a full 2
  // seconds more.
  elapsedTime = 0;
}

}  // namespace game
