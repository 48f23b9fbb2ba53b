/*
 * Keeps this step's and the last step's input frames and derives presses and releases by comparing
 * them. beginStep() must run once per frame step before the queries. A second pair of frames holds
 * the unblocked device state for rawButtonDown().
 */
#include "engine/input/input.h"

#include <cmath>

namespace eng {

namespace {
constexpr float kAxisSensitivity = 3.0f;  // units per second towards the raw value
constexpr float kFrame = 1.0f / 60.0f;
}  // namespace

void Input::beginStep(const InputFrame& frame) {
  previous_ = current_;
  rawPrevious_ = raw_;
  raw_ = frame;
  // Blocking empties only this frame, so a button held at that moment reads as released in the
  // next step.
  current_ = blocked_ ? InputFrame{} : frame;
  const float raw = current_.horizontal;
  if (raw != 0 && smoothed_ != 0 && (raw > 0) != (smoothed_ > 0)) smoothed_ = 0;  // snap on reversal
  // 3 units per second over 1/60 second is 0.05 a step, so going from 0 to 1 takes about 20 steps.
  const float stepSize = kAxisSensitivity * kFrame;
  if (std::fabs(raw - smoothed_) <= stepSize) smoothed_ = raw;
  else smoothed_ += raw > smoothed_ ? stepSize : -stepSize;
}

float Input::axisRaw(std::string_view name) const {
  if (name == "Horizontal") return current_.horizontal;
  if (name == "Vertical") return current_.vertical;
  return 0.0f;
}

float Input::axis(std::string_view name) const { return name == "Horizontal" ? smoothed_ : 0.0f; }

namespace {
bool held(const InputFrame& f, std::string_view name) {
  if (name == "Jump") return f.jump;
  if (name == "Fire1") return f.fire1;
  if (name == "Submit") return f.submit;
  if (name == "Cancel") return f.cancel;
  if (name == "Pause") return f.pause;
  return false;
}
}  // namespace

bool Input::button(std::string_view name) const { return held(current_, name); }
bool Input::buttonDown(std::string_view name) const { return held(current_, name) && !held(previous_, name); }
bool Input::buttonUp(std::string_view name) const { return !held(current_, name) && held(previous_, name); }
bool Input::rawButtonDown(std::string_view name) const { return held(raw_, name) && !held(rawPrevious_, name); }

}  // namespace eng
