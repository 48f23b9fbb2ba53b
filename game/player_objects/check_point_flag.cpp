#include "game/player_objects/check_point_flag.h"

#include "engine/behaviour.h"
#include "game/common/store_keys.h"
#include "game/common/vocabulary.h"

namespace game {

void CheckPointFlag::start() {
  animator_ = ownPart<eng::Animator>("Animator");
  sound_ = ownPart<eng::AudioSource>("AudioSource");
  // A reload at the checkpoint: she passed it in this attempt already.
  if (store().getInt(std::string(key::CheckPoint)) == 1) Raise();
}

void CheckPointFlag::onTriggerEnter(eng::GameObject& other) {
  if (raised || !other.compareTag(tag::Player)) return;
  Raise();
  if (sound_ != nullptr) sound_->play();
}

void CheckPointFlag::Raise() {
  raised = true;
  if (animator_ != nullptr) animator_->setBool(kRaisedParameter, true);
}

}  // namespace game
