/*
 * Moves the player to the destination's position when she enters this door's trigger. Two doors
 * work together through arriving_: the sending door sets it on its partner, and the partner spends
 * it on her next entry instead of teleporting her again.
 */
#include "game/level_objects/portal_door.h"

#include "engine/audio/audio_source.h"
#include "engine/core/runtime.h"
#include "game/common/vocabulary.h"

namespace game {

void PortalDoor::describe(eng::ClassBuilder<PortalDoor>& c) { c.field("Destino", &PortalDoor::Destino).required(); }

void PortalDoor::start() {
  player = scene().findWithTag(tag::Player);
  sound_ = ownPart<eng::AudioSource>("AudioSource");
  if (!Destino) reportMissing("Destino");
}

void PortalDoor::onTriggerEnter(eng::GameObject& other) {
  if (!other.compareTag(tag::Player)) return;
  // Only a player's entry gets this far, so other objects passing through cannot use up the flag.
  if (arriving_) {
    arriving_ = false;
    return;
  }
  eng::GameObject* girl = player.get();
  eng::GameObject* destination = Destino.get();
  if (girl == nullptr || destination == nullptr) {
    reportMissing(girl == nullptr ? "girl (an object tagged \"Player\")" : "Destino");
    return;
  }
  girl->setPosition(destination->position());
  // A plain object can be the destination, in which case no flag is needed. A door that leads to
  // itself is left out, so it does not mark itself as receiving.
  if (auto* partner = destination->get<PortalDoor>(); partner != nullptr && partner != this) partner->Receive();
  if (sound_ != nullptr) sound_->play();
}

}  // namespace game
