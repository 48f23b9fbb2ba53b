/*
 * Each update compares the girl's horizontal offset with attackDistance until Spawn succeeds;
 * Spawn then sets spawned_, which stops further checks, and destroys the generator's own object.
 */
#include "game/enemies/enemy_generator.h"

#include <cmath>

#include "game/common/effects.h"
#include "game/common/vocabulary.h"

namespace game {

void EnemyGenerator::describe(eng::ClassBuilder<EnemyGenerator>& c) {
  c.field("objeto", &EnemyGenerator::objeto).field("attackDistance", &EnemyGenerator::attackDistance);
}

void EnemyGenerator::start() { player = scene().findWithTag(tag::Player); }

void EnemyGenerator::update() {
  if (spawned_) return;
  if (!player) {
    reportMissing("the girl (an object tagged \"Player\")");
    return;
  }
  const float dx = player->position().x - object().position().x;
  // With attackDistance 10, dx -8 spawns and -12 waits, while 12 spawns and 8 waits; at dx 0
  // neither branch runs.
  if (dx < 0 && std::fabs(dx) <= attackDistance) Spawn();
  else if (dx > 0 && std::fabs(dx) >= attackDistance) Spawn();
}

// The enemy keeps the rotation its own template gives it, not the generator's.
void EnemyGenerator::Spawn() {
  const eng::Vec3 euler = objeto.templ ? objeto.templ->euler : eng::Vec3{};
  // A failed spawn leaves spawned_ false and the generator in place, so the next update tries
  // again.
  if (spawnAt(*this, objeto, "objeto template", object().position().xy(), euler) == nullptr) return;
  spawned_ = true;
  scene().destroy(object());
}

}  // namespace game
