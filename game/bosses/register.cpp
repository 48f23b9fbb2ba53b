#include "engine/core/class_registry.h"
#include "game/bosses/boss_2.h"
#include "game/register_behaviours.h"

// One line per boss; each boss has its own file pair in this folder.
namespace game {

void registerBossBehaviours(eng::ClassRegistry& registry) {
  (void)registry;
  registry.add<Boss2>();
}

}  // namespace game
