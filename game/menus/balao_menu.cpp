/*
 * Adds a signed step to both scale axes every frame and flips the sign on a timer, so the balloon
 * pulses.
 */
#include "game/menus/balao_menu.h"

namespace game {

namespace {
// The step counts frames while the turn counts seconds: at 60 frames a second, 0.2 seconds is
// about 12 steps, or 0.12 of scale.
constexpr float kScaleStep = 0.01f;  // per frame step
constexpr float kTurnSeconds = 0.2f;
}  // namespace

void BalaoMenu::describe(eng::ClassBuilder<BalaoMenu>& c) {
  c.field("speed", &BalaoMenu::speed)
      .field("direction", &BalaoMenu::direction)
      .field("moveX", &BalaoMenu::moveX)
      .field("moveY", &BalaoMenu::moveY);
}

void BalaoMenu::update() {
  const float step = direction ? kScaleStep : -kScaleStep;
  moveX += step;
  moveY += step;
  // The scale is replaced, not multiplied, so moveX and moveY must hold the starting size.
  object().setLocalScale({moveX, moveY, 0});
  interval += time().deltaTime();
  if (interval >= kTurnSeconds) {
    interval = 0;
    direction = !direction;
  }
}

}  // namespace game
