/*
 * Launches the object once along its own up axis and books its timed removal in the same start(),
 * so update() only has to track the height.
 */
#include "game/level_objects/porco_espinho.h"

#include "engine/core/runtime.h"
#include "engine/physics/rigidbody.h"

namespace game {

void PorcoEspinho::describe(eng::ClassBuilder<PorcoEspinho>& c) {
  c.field("jumpPower", &PorcoEspinho::jumpPower).field("timeToKillObject", &PorcoEspinho::timeToKillObject);
}

void PorcoEspinho::start() {
  scene().destroy(object(), timeToKillObject);
  // The push follows the object's own rotation, so turning the object aims the throw. Without a
  // body it is not thrown, but its removal is already booked.
  if (auto* body = ownPart<eng::Rigidbody2D>("Rigidbody2D")) body->addForce(object().up() * jumpPower);
  positionY = object().position().y;
}

void PorcoEspinho::update() { positionY = object().position().y; }

}  // namespace game
