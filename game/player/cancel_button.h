#pragma once
// The cancel button of the pause screen: a press leaves the level for the world selection.
#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace game {

class CancelButton : public eng::Component {
 public:
  static constexpr const char* kClassName = "CancelButton";

  void start() override;
  void onPress() override;

 private:
  eng::ObjectRef player;  // the object named "Player"
};

}  // namespace game
