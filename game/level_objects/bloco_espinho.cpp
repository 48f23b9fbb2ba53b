/*
 * Moves the block at separate rising and sinking speeds and flips `direction` on contact, whether
 * the floor or wall piece is solid or a trigger. FlyDirection flips the same flag by time.
 */
#include "game/level_objects/bloco_espinho.h"

#include "engine/anim/animator.h"
#include "engine/core/time.h"
#include "game/common/vocabulary.h"

namespace game {

void BlocoEspinho::describe(eng::ClassBuilder<BlocoEspinho>& c) {
  c.field("speedUp", &BlocoEspinho::speedUp)
      .field("speedDown", &BlocoEspinho::speedDown)
      .field("direction", &BlocoEspinho::direction)
      .field("tempoUp", &BlocoEspinho::tempoUp)
      .field("tempoDown", &BlocoEspinho::tempoDown)
      .message("FlyDirection", &BlocoEspinho::FlyDirection);
}

void BlocoEspinho::start() { animator = object().get<eng::Animator>(); }

void BlocoEspinho::update() {
  const float dt = time().deltaTime();
  object().translate({0, direction ? speedUp * dt : -speedDown * dt, 0});
}

void BlocoEspinho::TurnBackAt(const eng::GameObject& other) {
  if (!other.compareTag(tag::Floor) && !other.compareTag(tag::Wall)) return;
  log("colidiu");
  direction = !direction;
}

// Each call adds one frame's time, so it measures seconds only if called once per frame. The limit
// follows the current sense: with tempoUp 2, a rising block turns after 2 seconds.
void BlocoEspinho::FlyDirection() {
  interval += time().deltaTime();
  tempo = direction ? tempoUp : tempoDown;
  if (interval >= tempo) {
    direction = !direction;
    interval = 0;
  }
}

}  // namespace game
