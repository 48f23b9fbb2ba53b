#pragma once
// The continue button of the pause screen: a press resumes the level.
#include "game/player/pause_screen_button.h"

namespace game {

class ContinueButton : public PauseScreenButton<ContinueButton> {
 public:
  static constexpr const char* kClassName = "ContinueButton";
  static constexpr const char* kCommand = "p";
};

}  // namespace game
