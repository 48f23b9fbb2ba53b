#pragma once
// The cancel button of the pause screen: a press leaves the level for the world selection.
#include "game/player/pause_screen_button.h"

namespace game {

class CancelButton : public PauseScreenButton<CancelButton> {
 public:
  static constexpr const char* kClassName = "CancelButton";
  static constexpr const char* kCommand = "q";
};

}  // namespace game
