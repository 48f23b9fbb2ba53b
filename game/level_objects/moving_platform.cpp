#include "game/level_objects/moving_platform.h"

#include "engine/core/time.h"
#include "game/common/vocabulary.h"

namespace game {

bool MovingPlatform::isRider(const eng::GameObject& o) {
  return o.name() == objname::Player || o.name() == objname::Rato;
}

void MovingPlatform::Move() {
  const float step = speed * eng::Component::time().deltaTime() * (position ? 1.0f : -1.0f);
  object().translate(vertical ? eng::Vec3{0, step, 0} : eng::Vec3{step, 0, 0});
}

void MovingPlatform::onCollisionStay(eng::GameObject& other) {
  // Every step while it touches: a rider that another platform took over comes back here.
  if (isRider(other)) other.setParent(&object());
}

void MovingPlatform::onCollisionExit(eng::GameObject& other) {
  // Only its own riders: one that stepped straight onto the next platform stays with that one.
  if (isRider(other) && other.parent() == &object()) other.setParent(nullptr);
}

}  // namespace game
