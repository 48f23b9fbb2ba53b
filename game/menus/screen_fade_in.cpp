/*
 * Makes an overlay appear by raising `fade` from its default 0 each frame between the two time
 * limits; afterwards the last opacity stays.
 */
#include "game/menus/screen_fade_in.h"

namespace game {

namespace {
constexpr float kHoldSeconds = 1.0f, kEndSeconds = 3.0f;
constexpr float kStepPerFrame = 0.02f;
}  // namespace

void ScreenFadeIn::start() {
  FindCamera();
  SetOpacity(0);
}

void ScreenFadeIn::update() {
  KeepLevelWithCamera();
  interval += time().deltaTime();
  if (interval > kHoldSeconds && interval < kEndSeconds) {
    fade += kStepPerFrame;  // past 1 it still draws opaque
    SetOpacity(fade);
  }
}

}  // namespace game
