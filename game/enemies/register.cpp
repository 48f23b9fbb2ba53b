/*
 * Hands the engine's class registry the sixteen concrete enemy classes as template arguments,
 * which is why their full headers are included; no enemy is created here. The shared bases Walker,
 * Shooter and WalkingShooter are left out: they supply behaviour, while the classes built on them
 * supply the rules. A new enemy class needs its own line in registerEnemyBehaviours.
 */
#include "engine/core/class_registry.h"
#include "game/enemies/banana.h"
#include "game/enemies/cachorro.h"
#include "game/enemies/cachorro_praia.h"
#include "game/enemies/caracol.h"
#include "game/enemies/gosma.h"
#include "game/enemies/gosma_boss1.h"
#include "game/enemies/joaninha.h"
#include "game/enemies/lingua.h"
#include "game/enemies/osso.h"
#include "game/enemies/pedra_boss2.h"
#include "game/enemies/rato.h"
#include "game/enemies/rato_muda_contoller.h"
#include "game/enemies/rato_praia.h"
#include "game/enemies/sapo.h"
#include "game/enemies/siri.h"
#include "game/enemies/vela.h"
#include "game/register_behaviours.h"

namespace game {

void registerEnemyBehaviours(eng::ClassRegistry& registry) {
  registry.add<Rato>();
  registry.add<RatoPraia>();
  registry.add<RatoMudaContoller>();
  registry.add<Siri>();
  registry.add<Joaninha>();
  registry.add<Cachorro>();
  registry.add<CachorroPraia>();
  registry.add<Vela>();
  registry.add<Caracol>();
  registry.add<Sapo>();
  registry.add<Gosma>();
  registry.add<Banana>();
  registry.add<GosmaBoss1>();
  registry.add<PedraBoss2>();
  registry.add<Osso>();
  registry.add<Lingua>();
}

}  // namespace game
