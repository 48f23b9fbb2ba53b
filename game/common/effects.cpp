/*
 * Both functions end in one instantiate call in the owner's scene; spawnHere only supplies the
 * owner's place and rotation, so the template check sits in spawnAt alone.
 */
#include "game/common/effects.h"

#include "engine/core/scene.h"

namespace game {

eng::GameObject* spawnAt(eng::Component& owner, const eng::Prefab& effect, std::string_view fieldName,
                         eng::Vec2 at, eng::Vec3 euler) {
  if (!effect.templ) {
    owner.reportMissing(fieldName);
    return nullptr;
  }
  return owner.object().scene().instantiate(effect, {at.x, at.y, 0}, euler);
}

eng::GameObject* spawnHere(eng::Component& owner, const eng::Prefab& effect, std::string_view fieldName) {
  const eng::GameObject& self = owner.object();
  // Only x and y are passed on, so an owner at depth 5 still leaves its effect at depth 0.
  return spawnAt(owner, effect, fieldName, self.position().xy(), self.eulerAngles());
}

}  // namespace game
