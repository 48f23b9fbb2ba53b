#pragma once
// A timer in seconds, fed the frame delta time in the frame step. It fires when it has run
// for at least its period (or, with `Strict`, more than its period) and starts again from 0.
namespace game {

struct FloatTimer {
  float elapsed = 0;

  // Adds `deltaTime`; true once the period is reached, and then the timer is back at 0.
  bool tick(float deltaTime, float period) {
    elapsed += deltaTime;
    if (elapsed < period) return false;
    elapsed = 0;
    return true;
  }
  // As tick, but fires only once the period is exceeded.
  bool tickStrict(float deltaTime, float period) {
    elapsed += deltaTime;
    if (elapsed <= period) return false;
    elapsed = 0;
    return true;
  }
  void reset() { elapsed = 0; }
};

}  // namespace game
