/*
 * Runs a fade by two measures: `interval` counts seconds and decides when to step or destroy the
 * object, while `fade` drops once per frame.
 */
#include "game/menus/screen_fade.h"

namespace game {

namespace {
constexpr float kHoldSeconds = 1.0f, kEndSeconds = 3.0f;
constexpr float kStepPerFrame = 0.01f;
}  // namespace

void ScreenFade::start() {
  FindCamera();
  fade = 1;
}

void ScreenFade::update() {
  KeepLevelWithCamera();
  interval += time().deltaTime();
  if (interval <= kHoldSeconds) return;
  if (interval < kEndSeconds) {
    fade -= kStepPerFrame;
    SetOpacity(fade);
  } else {
    scene().destroy(object());
  }
}

}  // namespace game
