#pragma once
// The main menu's play button. It tests touches itself (not the press callback) and takes
// the "Jump" button too (unless it comes with a menu key: the Up arrow, the gamepad's
// Submit); half a second after the press (with its sound) it clears the
// attempt keys, writes the level keys of a fresh game on the very first play, and opens the
// dream world selection. Presses during that half second only replay the sound.
#include "engine/behaviour.h"

namespace game {

class PlayButton : public eng::Component {
 public:
  static constexpr const char* kClassName = "PlayButton";

  void start() override;
  void update() override;

  float interval = 0;          // seconds since the press
  bool buttonPressed = false;  // never cleared

 private:
  void Press();

  eng::AudioSource* sound_ = nullptr;
  bool loading_ = false;
};

}  // namespace game
