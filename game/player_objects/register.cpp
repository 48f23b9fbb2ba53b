/*
 * Enters the seventeen classes of this folder in a class registry, one add call for each.
 * registerBehaviours passes in the same registry that the other folders fill, so the classes end
 * up side by side with theirs.
 */
#include "engine/core/class_registry.h"
#include "game/player_objects/bala.h"
#include "game/player_objects/bala_noite.h"
#include "game/player_objects/boneca.h"
#include "game/player_objects/check_point_flag.h"
#include "game/player_objects/dash.h"
#include "game/player_objects/explosion.h"
#include "game/player_objects/explosion_bomba.h"
#include "game/player_objects/galinha.h"
#include "game/player_objects/gato.h"
#include "game/player_objects/health.h"
#include "game/player_objects/life_gain.h"
#include "game/player_objects/ovo.h"
#include "game/player_objects/pancada.h"
#include "game/player_objects/pancada_voadora.h"
#include "game/player_objects/puzzle.h"
#include "game/player_objects/star.h"
#include "game/player_objects/urso.h"
#include "game/register_behaviours.h"

namespace game {

// A class is named here only as a template argument, so its header has to be included above. A new
// player object needs both the include and an add line to be registered by this function.
void registerPlayerObjectBehaviours(eng::ClassRegistry& registry) {
  registry.add<Ovo>();
  registry.add<Pancada>();
  registry.add<PancadaVoadora>();
  registry.add<Dash>();
  registry.add<Explosion>();
  registry.add<ExplosionBomba>();
  registry.add<Health>();
  registry.add<Star>();
  registry.add<Bala>();
  registry.add<BalaNoite>();
  registry.add<Boneca>();
  registry.add<Puzzle>();
  registry.add<Galinha>();
  registry.add<Gato>();
  registry.add<Urso>();
  registry.add<LifeGain>();
  registry.add<CheckPointFlag>();
}

}  // namespace game
