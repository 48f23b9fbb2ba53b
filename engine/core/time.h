#pragma once
// Game time. One frame step is 1/60 s of game time times the time scale (0 while paused).
#include <cstdint>

namespace eng {

class Time {
 public:
  static constexpr float kFrameSeconds = 1.0f / 60.0f;

  // Seconds of game time that the current frame step covers.
  float deltaTime() const { return kFrameSeconds * timeScale_; }
  float timeScale() const { return timeScale_; }
  void setTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
  // Scaled seconds since the game started (stands still while paused).
  double time() const { return time_; }
  // Frame steps run since the game started.
  std::int64_t frameCount() const { return frames_; }
  // Frames per second the game asked for; the window loop honours it, headless ignores it.
  int targetFrameRate() const { return targetFrameRate_; }
  void setTargetFrameRate(int fps) { targetFrameRate_ = fps; }

  // Called by the runtime at the start of each frame step.
  void advance() {
    time_ += deltaTime();
    ++frames_;
  }

 private:
  float timeScale_ = 1;
  double time_ = 0;
  std::int64_t frames_ = 0;
  int targetFrameRate_ = 60;
};

}  // namespace eng
