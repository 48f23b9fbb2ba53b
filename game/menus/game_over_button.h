#pragma once
// A button of the game-over screen: a press opens its scene, the world selection (2) or
// the main menu (1); any other scene is refused with a line in the log.
#include "engine/behaviour.h"

namespace game {

class GameOverButton : public eng::Component {
 public:
  static constexpr const char* kClassName = "GameOverButton";
  static void describe(eng::ClassBuilder<GameOverButton>& c);

  void onPress() override;

  int toScene = 2;  // build index to open
};

}  // namespace game
