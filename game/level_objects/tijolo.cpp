#include "game/level_objects/tijolo.h"

#include "engine/core/runtime.h"
#include "engine/physics/collider.h"
#include "game/common/effects.h"
#include "game/common/vocabulary.h"

namespace game {

void Tijolo::start() { collider_ = ownPart<eng::Collider2D>("collider"); }

void Tijolo::onTriggerEnter(eng::GameObject& other) {
  if (!other.compareTag(tag::Pancada)) return;
  // No longer in the way for what is left of this frame.
  if (collider_ != nullptr) collider_->setTrigger(true);
  scene().destroy(object());
  tijoloPosition = object().position().xy();
  spawnAt(*this, tijolo, "tijolo template", tijoloPosition, object().eulerAngles());
}

}  // namespace game
