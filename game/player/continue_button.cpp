/*
 * Sends the girl the same "p" that the pause key gives PauseControls while the pause screen is
 * shown.
 */
#include "game/player/continue_button.h"

#include <string>

#include "engine/core/scene.h"
#include "game/common/vocabulary.h"

namespace game {

// Looked up only here, so she must exist by now.
void ContinueButton::start() { player = scene().find(objname::Player); }

void ContinueButton::onPress() {
  eng::GameObject* girl = player.get();
  if (girl == nullptr) {
    log("ContinueButton: no object named \"Player\"; press ignored");
    return;
  }
  girl->sendMessage(msg::PauseControls, std::string("p"));
  log("sendMessage");
}

}  // namespace game
