#pragma once
// A button of the pause screen: at creation it finds the object named "Player"; a press sends
// it "PauseControls" with the button's command ("p" resumes, "q" leaves the level).
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "game/common/vocabulary.h"

namespace game {

// `Self` names the class (kClassName) and its command (kCommand).
template <class Self>
class PauseScreenButton : public eng::Component {
 public:
  void start() override { player = scene().find(objname::Player); }

  void onPress() override {
    eng::GameObject* girl = player.get();
    if (girl == nullptr) {
      log(std::string(Self::kClassName) + ": no object named \"Player\"; press ignored");
      return;
    }
    girl->sendMessage(msg::PauseControls, std::string(Self::kCommand));
    log("sendMessage");
  }

 private:
  eng::ObjectRef player;  // the object named "Player"
};

}  // namespace game
