/*
 * Reads one progress key when the object starts and hides the padlock if it is set. A later change
 * of the key does not show until the object is created anew.
 */
#include "game/menus/dream_choose.h"

namespace game {

void DreamChoose::describe(eng::ClassBuilder<DreamChoose>& c) {
  c.field("cadeado", &DreamChoose::cadeado).field("firstLevel", &DreamChoose::firstLevel);
}

void DreamChoose::start() {
  saved = store().getInt(firstLevel);
  if (saved == 0) return;
  eng::GameObject* padlock = cadeado.get();
  eng::SpriteRenderer* sprite = padlock != nullptr ? padlock->get<eng::SpriteRenderer>() : nullptr;
  if (sprite == nullptr) {
    reportMissing("cadeado (a padlock with a sprite)");
    return;
  }
  // Alpha 0 only makes the sprite invisible; the padlock object itself stays in the scene.
  sprite->color = eng::Color{0, 0, 0, 0};
}

}  // namespace game
