/*
 * Moves the letter up or down by speed times frame time and flips the direction on a timer.
 */
#include "game/menus/letras_menu.h"

namespace game {

namespace {
constexpr float kTurnSeconds = 0.3f;
}

void LetrasMenu::describe(eng::ClassBuilder<LetrasMenu>& c) {
  c.field("speed", &LetrasMenu::speed).field("direction", &LetrasMenu::direction);
}

void LetrasMenu::update() {
  // Scaled by frame time, so the travel hardly depends on the frame rate: at speed 1 each leg
  // covers about 0.3 units.
  const float step = speed * time().deltaTime();
  object().translate({0, direction ? step : -step, 0});
  interval += time().deltaTime();
  if (interval >= kTurnSeconds) {
    interval = 0;
    direction = !direction;
  }
}

}  // namespace game
