#pragma once
// The continue button of the pause screen: a press resumes the level.
#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace game {

class ContinueButton : public eng::Component {
 public:
  static constexpr const char* kClassName = "ContinueButton";

  void start() override;
  void onPress() override;

 private:
  eng::ObjectRef player;  // the object named "Player"
};

}  // namespace game
