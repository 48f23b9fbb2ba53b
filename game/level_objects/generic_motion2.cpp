/*
 * Flips the travel sense on entering a marker; the next Move follows it.
 */
#include "game/level_objects/generic_motion2.h"

#include "game/common/vocabulary.h"

namespace game {

void GenericMotion2::onTriggerEnter(eng::GameObject& other) {
  if (other.compareTag(tag::WallPlataforma)) position = !position;
}

}  // namespace game
