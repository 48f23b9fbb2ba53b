#include "game/register_behaviours.h"

namespace game {

void registerBehaviours(eng::ClassRegistry& registry) {
  registerPlayerBehaviours(registry);
  registerPlayerObjectBehaviours(registry);
  registerEnemyBehaviours(registry);
  registerLevelObjectBehaviours(registry);
  registerCameraBehaviours(registry);
  registerAdBehaviours(registry);
}

}  // namespace game
