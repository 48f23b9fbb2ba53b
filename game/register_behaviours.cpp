/*
 * Fills one registry by passing it to each folder's registration function in turn; a new folder
 * needs its call here.
 */
#include "game/register_behaviours.h"

namespace game {

void registerBehaviours(eng::ClassRegistry& registry) {
  registerPlayerBehaviours(registry);
  registerPlayerObjectBehaviours(registry);
  registerEnemyBehaviours(registry);
  registerLevelObjectBehaviours(registry);
  registerCameraBehaviours(registry);
  registerMenuBehaviours(registry);
  registerAdBehaviours(registry);
  registerBossBehaviours(registry);
}

}  // namespace game
