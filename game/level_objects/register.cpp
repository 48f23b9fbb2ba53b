#include "engine/core/class_registry.h"
#include "game/level_objects/cogumelo.h"
#include "game/level_objects/kill_hole.h"
#include "game/register_behaviours.h"

namespace game {

void registerLevelObjectBehaviours(eng::ClassRegistry& registry) {
  registry.add<KillHole>();
  registry.add<Cogumelo>();
}

}  // namespace game
