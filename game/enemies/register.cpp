#include "engine/core/class_registry.h"
#include "game/enemies/abelha.h"
#include "game/enemies/morcego.h"
#include "game/enemies/rato.h"
#include "game/register_behaviours.h"

namespace game {

void registerEnemyBehaviours(eng::ClassRegistry& registry) {
  registry.add<Rato>();
  // Flying and swimming enemies.
  registry.add<Abelha>();
  registry.add<Morcego>();
}

}  // namespace game
