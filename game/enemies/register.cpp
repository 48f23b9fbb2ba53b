#include "engine/core/class_registry.h"
#include "game/enemies/rato.h"
#include "game/register_behaviours.h"

namespace game {

void registerEnemyBehaviours(eng::ClassRegistry& registry) { registry.add<Rato>(); }

}  // namespace game
