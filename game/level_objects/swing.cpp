#include "game/level_objects/swing.h"

#include "engine/core/time.h"

namespace game {

namespace {
constexpr float kOpeningSeconds = 1.0f;
constexpr float kHalfSwingSeconds = 2.0f;
constexpr float kSwingSpeed = 0.5f;  // degrees per frame step
}  // namespace

void Swing::Reverse() {
  speed = direction ? -kSwingSpeed : kSwingSpeed;
  direction = !direction;
  intervalCount = 0;
}

void Swing::update() {
  if (inPause) return;
  const float dt = eng::Component::time().deltaTime();
  if (first) {
    intervalCount += dt;
    if (intervalCount >= kOpeningSeconds) {
      intervalCount = 0;
      speed = -kSwingSpeed;
      direction = true;
      first = false;
    }
  } else if (!second) {
    // The frame after the opening: the first reversal starts the regular swinging.
    if (logsSettling_ && direction) log("pica2");
    Reverse();
    second = true;
  } else {
    intervalCount += dt;
    if (intervalCount >= kHalfSwingSeconds) Reverse();
  }
  Turn(turnSign_ * speed);
}

}  // namespace game
