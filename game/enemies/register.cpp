#include "engine/core/class_registry.h"
#include "game/enemies/abelha.h"
#include "game/enemies/baiacu.h"
#include "game/enemies/balanco2.h"
#include "game/enemies/bomba.h"
#include "game/enemies/canhao.h"
#include "game/enemies/enemy_generator.h"
#include "game/enemies/morcego.h"
#include "game/enemies/mosquito.h"
#include "game/enemies/navio.h"
#include "game/enemies/peixe.h"
#include "game/enemies/rato.h"
#include "game/register_behaviours.h"

namespace game {

void registerEnemyBehaviours(eng::ClassRegistry& registry) {
  registry.add<Rato>();
  // Flying and swimming enemies, the ship and the generator.
  registry.add<Abelha>();
  registry.add<Morcego>();
  registry.add<Mosquito>();
  registry.add<Baiacu>();
  registry.add<Peixe>();
  registry.add<Balanco2>();
  registry.add<Bomba>();
  registry.add<Canhao>();
  registry.add<Navio>();
  registry.add<EnemyGenerator>();
}

}  // namespace game
