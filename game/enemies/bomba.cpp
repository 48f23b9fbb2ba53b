/*
 * The first collision records the place, leaves the effect there with the bomb's rotation and
 * destroys the bomb; a flag set beforehand makes later collisions return at once.
 */
#include "game/enemies/bomba.h"

#include "game/common/effects.h"

namespace game {

void Bomba::describe(eng::ClassBuilder<Bomba>& c) { c.field("explosion", &Bomba::explosion); }

void Bomba::onCollisionEnter(eng::GameObject& /*other*/) {
  if (exploded_) return;
  exploded_ = true;
  explosionPosition = object().position().xy();
  spawnAt(*this, explosion, "explosion template", explosionPosition, object().eulerAngles());
  scene().destroy(object());
}

}  // namespace game
