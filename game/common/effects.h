#pragma once
// Effects and objects that one behaviour leaves in the scene: an explosion where an enemy
// bursts, an egg where the chicken throws. Created objects take the creator's rotation and
// sit at depth 0.
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/field.h"
#include "engine/core/math.h"

namespace game {

// Creates `effect` at (at.x, at.y, 0) turned by `euler`. A field left empty or pointing at a
// scene object (only templates can be copied) is reported once as `fieldName` and nothing
// is made. Returns the new object or nullptr.
eng::GameObject* spawnAt(eng::Component& owner, const eng::Prefab& effect, std::string_view fieldName,
                         eng::Vec2 at, eng::Vec3 euler);

// The same at the owner's own place and rotation.
eng::GameObject* spawnHere(eng::Component& owner, const eng::Prefab& effect, std::string_view fieldName);

}  // namespace game
