/*
 * Enters the level-object behaviours in the class registry that the caller passes in, one add for
 * each concrete class. A new behaviour needs both its include and its add here.
 */
#include "engine/core/class_registry.h"
#include "game/level_objects/balanco.h"
#include "game/level_objects/balanco_cadeira.h"
#include "game/level_objects/balloon_pop.h"
#include "game/level_objects/barco.h"
#include "game/level_objects/bloco_espinho.h"
#include "game/level_objects/cogumelo.h"
#include "game/level_objects/exit_door.h"
#include "game/level_objects/fall_platformer.h"
#include "game/level_objects/generic_motion.h"
#include "game/level_objects/generic_motion2.h"
#include "game/level_objects/kill_hole.h"
#include "game/level_objects/porco_espinho.h"
#include "game/level_objects/portal_door.h"
#include "game/level_objects/respawn_object.h"
#include "game/level_objects/star_platform.h"
#include "game/level_objects/tijolo.h"
#include "game/level_objects/tijolo_explosion.h"
#include "game/register_behaviours.h"

namespace game {

// The shared bases Swing and TurningPlatform are not entered: neither has a kClassName of its own,
// and Swing's constructor is protected, so it exists only as part of a derived class.
void registerLevelObjectBehaviours(eng::ClassRegistry& registry) {
  registry.add<KillHole>();
  registry.add<Cogumelo>();
  registry.add<GenericMotion>();
  registry.add<GenericMotion2>();
  registry.add<FallPlatformer>();
  registry.add<Balanco>();
  registry.add<BalancoCadeira>();
  registry.add<Barco>();
  // The pause message comes along through describePause, which StarPlatform calls in its own
  // describe.
  registry.add<StarPlatform>();
  registry.add<BlocoEspinho>();
  registry.add<PorcoEspinho>();
  registry.add<Tijolo>();
  // This class declares no describe, as it has no designer fields: its lifetime is fixed in its
  // code.
  registry.add<TijoloExplosion>();
  registry.add<PortalDoor>();
  registry.add<ExitDoor>();
  registry.add<RespawnObject>();
  registry.add<BalloonPop>();
}

}  // namespace game
