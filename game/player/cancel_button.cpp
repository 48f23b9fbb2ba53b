/*
 * Finds the girl by name at start and passes a press on to her PauseControls as the command "q".
 */
#include "game/player/cancel_button.h"

#include <string>

#include "engine/core/scene.h"
#include "game/common/vocabulary.h"

namespace game {

void CancelButton::start() { player = scene().find(objname::Player); }

void CancelButton::onPress() {
  eng::GameObject* girl = player.get();
  if (girl == nullptr) {
    log("CancelButton: no object named \"Player\"; press ignored");
    return;
  }
  // PauseControls takes a std::string, hence the wrapped literal.
  girl->sendMessage(msg::PauseControls, std::string("q"));
  log("sendMessage");
}

}  // namespace game
