#include "engine/core/class_registry.h"
#include "game/bosses/boss_1.h"
#include "game/bosses/boss_2.h"
#include "game/bosses/boss_3.h"
#include "game/bosses/boss_4.h"
#include "game/register_behaviours.h"

// One line per boss; each boss has its own file pair in this folder.
namespace game {

void registerBossBehaviours(eng::ClassRegistry& registry) {
  registry.add<Boss1>();
  registry.add<Boss2>();
  registry.add<Boss3>();
  registry.add<Boss4>();
}

}  // namespace game
